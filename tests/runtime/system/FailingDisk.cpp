// Stands in for the C library's calls that reach the disk, so that a test can make them fail. Every other call goes
// through to the library.

#include "FailingDisk.h"

#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <string>

namespace fs = std::filesystem;

namespace {

template <class Call>
Call* Next(const char* name) {
    return reinterpret_cast<Call*>(dlsym(RTLD_NEXT, name));
}

std::mutex g_mutex;
fs::path g_failingSync;
std::atomic<bool> g_noLinks = false;

/// What the descriptor is open on.
fs::path PathOf(int descriptor) {
    std::error_code error;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
}

}  // namespace

extern "C" int fsync(int descriptor) {
    static auto* const real = Next<int(int)>("fsync");
    {
        const std::lock_guard lock(g_mutex);
        if (!g_failingSync.empty() && PathOf(descriptor) == g_failingSync) {
            errno = EIO;
            return -1;
        }
    }
    return real(descriptor);
}

extern "C" int link(const char* from, const char* to) {
    static auto* const real = Next<int(const char*, const char*)>("link");
    if (g_noLinks) {
        errno = EPERM;
        return -1;
    }
    return real(from, to);
}

namespace rt::test {

FailingSyncs::FailingSyncs(const fs::path& file) {
    const std::lock_guard lock(g_mutex);
    g_failingSync = fs::weakly_canonical(file);
}

FailingSyncs::~FailingSyncs() {
    const std::lock_guard lock(g_mutex);
    g_failingSync.clear();
}

NoSecondNames::NoSecondNames() { g_noLinks = true; }
NoSecondNames::~NoSecondNames() { g_noLinks = false; }

FullDisk::FullDisk(long bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_before = limit.rlim_cur;
    // A write past the size then fails, and does not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_before;
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace rt::test
