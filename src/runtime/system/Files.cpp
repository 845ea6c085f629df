#include "runtime/system/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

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

/// A file just put in place and the folder that names it, kept open until the disk has both: the bytes are synced
/// even if the file has gone or been replaced meanwhile.
struct Arrival {
    Arrival(const fs::path& path, const fs::path& itsFolder)
        : file(path, O_RDONLY), folder(itsFolder, O_RDONLY | O_DIRECTORY) {}

    OpenFile file;
    OpenFile folder;
};

/// The threads that wait for the disk behind the writers. Each write has one, as writes are few and far between.
class DiskWaits {
public:
    ~DiskWaits() {
        for (int running = m_running; running > 0; running = m_running) m_running.wait(running);
    }

    void Start(const fs::path& path, const fs::path& folder) {
        const auto arrival = std::make_shared<const Arrival>(path, folder);
        ++m_running;
        try {
            std::thread([this, arrival] { Finish(*arrival); }).detach();
        } catch (const std::system_error&) {
            Finish(*arrival);
        }
    }

    /// What went wrong behind since the last call.
    void ThrowFailure(const fs::path& path) {
        if (const int failure = m_failure.exchange(0)) throw std::system_error(failure, std::generic_category(), path);
    }

private:
    void Finish(const Arrival& arrival) {
        try {
            arrival.file.Sync();
            arrival.folder.Sync();
        } catch (const std::system_error& error) {
            m_failure = error.code().value();
        }
        --m_running;
        m_running.notify_all();
    }

    std::atomic<int> m_running = 0;
    std::atomic<int> m_failure = 0;
};

DiskWaits g_diskWaits;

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

void WriteFileAtomically(const fs::path& path, std::string_view bytes, DiskWait wait) {
    if (wait == DiskWait::Behind) g_diskWaits.ThrowFailure(path);
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    const fs::path temporary = path.string() + ".new";
    {
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(bytes);
        if (wait == DiskWait::Now) file.Sync();
    }
    fs::rename(temporary, path);
    if (wait == DiskWait::Now) {
        OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
    } else {
        g_diskWaits.Start(path, folder);
    }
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
