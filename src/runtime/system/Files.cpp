#include "runtime/system/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace rt {
namespace {

[[noreturn]] void ThrowErrno(const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), path.string());
}

class OpenFile {
public:
    OpenFile(fs::path path, int flags)
        : m_path(std::move(path)), m_descriptor(open(m_path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (m_descriptor < 0) ThrowErrno(m_path);
    }
    ~OpenFile() { close(m_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(m_descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) ThrowErrno(m_path);
            if (written > 0) bytes.remove_prefix(written);
        }
    }
    void Sync() const {
        if (fsync(m_descriptor) != 0) ThrowErrno(m_path);
    }

private:
    fs::path m_path;
    int m_descriptor;
};

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    const fs::path temporary = path.string() + ".new";
    {
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(bytes);
        file.Sync();
    }
    fs::rename(temporary, path);
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) found.push_back(entry.path());
    }
    std::ranges::sort(found);
    return found;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "scratch-XXXXXX";
    if (!mkdtemp(pattern.data())) ThrowErrno(pattern);
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

}  // namespace rt
