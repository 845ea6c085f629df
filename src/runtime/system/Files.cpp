#include "runtime/system/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

#include "runtime/system/Log.h"

namespace fs = std::filesystem;

namespace rt {
namespace {

[[noreturn]] void ThrowErrno(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

class OpenFile {
public:
    OpenFile(fs::path path, int flags)
        : m_path(std::move(path)), m_descriptor(open(m_path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (m_descriptor < 0) ThrowErrno(m_path);
    }
    ~OpenFile() {
        if (m_descriptor >= 0) close(m_descriptor);
    }
    OpenFile(OpenFile&& other) noexcept
        : m_path(std::move(other.m_path)), m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const fs::path& Path() const { return m_path; }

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
    /// Of a file that is no folder, pipe or device.
    std::string ReadAll() const {
        struct stat status {};
        if (fstat(m_descriptor, &status) != 0) ThrowErrno(m_path);
        if (!S_ISREG(status.st_mode)) {
            errno = S_ISDIR(status.st_mode) ? EISDIR : ENOTSUP;
            ThrowErrno(m_path);
        }
        std::string bytes;
        bytes.reserve(status.st_size);
        char buffer[65536];
        for (;;) {
            const ssize_t count = read(m_descriptor, buffer, sizeof buffer);
            if (count == 0) return bytes;
            if (count < 0 && errno != EINTR) ThrowErrno(m_path);
            if (count > 0) bytes.append(buffer, count);
        }
    }

private:
    fs::path m_path;
    int m_descriptor;
};

/// A name beside the path that no other writer takes at the same time: the process's id tells processes apart, and a
/// count the names of one process. A killed process may have left a file of the same name, so `make` fails with
/// EEXIST for a name that is taken, and the next one is tried.
template <class Make>
auto MakeBeside(const fs::path& path, std::string_view kind, const Make& make) {
    static std::atomic<unsigned> made = 0;
    for (;;) {
        const fs::path name = fmt::format("{}.{}-{}-{}", path.string(), kind, getpid(), ++made);
        try {
            return make(name);
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists) throw;
        }
    }
}

void Rename(const fs::path& from, const fs::path& to) {
    if (rename(from.c_str(), to.c_str()) != 0)
        ThrowErrno(fmt::format("cannot rename {} to {}", from.string(), to.string()));
}

/// A file just put in place and the folder that names it, kept open until the disk has both: the bytes are synced
/// even if the file has gone or been replaced meanwhile.
struct Arrival {
    fs::path path;
    std::uint64_t write;
    OpenFile file;
    OpenFile folder;
};

/// The threads that wait for the disk behind the writers. Each write has one, as writes are few and far between.
class DiskWaits {
public:
    ~DiskWaits() {
        for (int running = m_running; running > 0; running = m_running) m_running.wait(running);
    }

    void Start(const fs::path& path, OpenFile file, OpenFile folder) {
        std::uint64_t write = 0;
        {
            const std::lock_guard lock(m_mutex);
            // This write stands for the ones before it, whatever became of them.
            m_unconfirmed.erase(path);
            write = m_latest[path] = ++m_writes;
        }
        const auto arrival = std::make_shared<const Arrival>(Arrival{path, write, std::move(file), std::move(folder)});
        ++m_running;
        try {
            std::thread([this, arrival] { Finish(*arrival); }).detach();
        } catch (const std::system_error&) {
            Finish(*arrival);
        }
    }

    std::map<fs::path, std::error_code> Unconfirmed() {
        const std::lock_guard lock(m_mutex);
        return m_unconfirmed;
    }

private:
    void Finish(const Arrival& arrival) {
        try {
            arrival.file.Sync();
            arrival.folder.Sync();
        } catch (const std::system_error& error) {
            const std::lock_guard lock(m_mutex);
            if (m_latest[arrival.path] == arrival.write) m_unconfirmed[arrival.path] = error.code();
        }
        --m_running;
        m_running.notify_all();
    }

    std::atomic<int> m_running = 0;
    std::mutex m_mutex;
    std::uint64_t m_writes = 0;
    std::map<fs::path, std::uint64_t> m_latest;  ///< The number of each file's last write.
    std::map<fs::path, std::error_code> m_unconfirmed;
};

DiskWaits g_diskWaits;

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ignored;
    return ReadFile(path, ignored);
}

std::optional<std::string> ReadFile(const fs::path& path, std::error_code& error) {
    error.clear();
    try {
        // Not blocked by a pipe, which is turned down once it is open.
        return OpenFile(path, O_RDONLY | O_NONBLOCK).ReadAll();
    } catch (const std::system_error& failure) {
        if (failure.code() != std::errc::no_such_file_or_directory) error = failure.code();
        return std::nullopt;
    }
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes, DiskWait wait) {
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    OpenFile folderFile(folder, O_RDONLY | O_DIRECTORY);
    OpenFile file =
        MakeBeside(path, "new", [](const fs::path& name) { return OpenFile(name, O_WRONLY | O_CREAT | O_EXCL); });
    try {
        file.Write(bytes);
        if (wait == DiskWait::Now) file.Sync();
        Rename(file.Path(), path);
    } catch (const std::system_error&) {
        unlink(file.Path().c_str());
        throw;
    }
    if (wait == DiskWait::Now) {
        folderFile.Sync();
    } else {
        g_diskWaits.Start(path, std::move(file), std::move(folderFile));
    }
}

std::map<fs::path, std::error_code> UnconfirmedWrites() { return g_diskWaits.Unconfirmed(); }

void LinkAtomically(const fs::path& file, const fs::path& name) {
    const fs::path linked = MakeBeside(name, "link", [&](const fs::path& beside) {
        if (link(file.c_str(), beside.c_str()) != 0)
            ThrowErrno(fmt::format("cannot link {} to {}", file.string(), beside.string()));
        return beside;
    });
    try {
        Rename(linked, name);
    } catch (const std::system_error&) {
        unlink(linked.c_str());
        throw;
    }
    // Where the name stood for this file already, the rename left both names.
    unlink(linked.c_str());
}

void RemoveLeftoversBeside(const fs::path& path) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        const std::string own = path.filename().string();
        if (!name.starts_with(own + ".new-") && !name.starts_with(own + ".link-")) continue;
        // The name is the path's, the kind, the writer's process id and a count.
        const std::string rest = name.substr(name.find('-', own.size()) + 1);
        const pid_t writer = static_cast<pid_t>(std::strtol(rest.c_str(), nullptr, 10));
        if (writer > 0 && kill(writer, 0) != 0 && errno == ESRCH) fs::remove(entry.path(), error);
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

std::unique_ptr<FolderLock> FolderLock::Take(const fs::path& folder) {
    const fs::path file = folder / ".lock";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    int failure = errno;
    // A lock file that another user made, say, can still be locked by reading it.
    if (descriptor < 0) descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return std::unique_ptr<FolderLock>(new FolderLock(descriptor));
        failure = errno;
        close(descriptor);
        if (failure == EWOULDBLOCK) return nullptr;
    }
    Log(fmt::format("Cannot lock {} ({}); nothing stops a second copy of the program from using it", folder.string(),
                    std::generic_category().message(failure)));
    return std::unique_ptr<FolderLock>(new FolderLock(-1));
}

FolderLock::~FolderLock() {
    if (m_descriptor >= 0) close(m_descriptor);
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
