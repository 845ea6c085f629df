#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace rt {

/// Nothing when the file is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Nothing when the file is missing, and also when it is there but cannot be read, which sets the error.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code& error);

enum class DiskWait {
    /// Returns once the disk has the new bytes.
    Now,
    /// Returns once the new bytes are in place, for every program and after a kill, and leaves the wait for the disk
    /// to a thread of its own. The program waits for such threads as it ends. Until the disk has the bytes, a crash of
    /// the whole system may leave the file damaged.
    Behind,
};

/// Writes beside the file and renames, so that a kill at any moment leaves the old or the new bytes. Each write has a
/// file of its own to write beside, so writers never spoil each other's bytes. Makes missing folders. Throws
/// std::system_error.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, DiskWait wait = DiskWait::Now);

/// The files whose last write behind the disk never confirmed, with the error that it gave. Until such a file is
/// written again, a crash of the whole system may lose it.
std::map<std::filesystem::path, std::error_code> UnconfirmedWrites();

/// Gives the file a second name, which until then named another file or none: at any moment the name stands for the
/// old file or this one. Throws std::system_error, as where the file system has no second names.
void LinkAtomically(const std::filesystem::path& file, const std::filesystem::path& name);

/// Removes the files that writers to the path left beside it when they were killed half way. A file of a process
/// that still runs stays, as its writer may be at work.
void RemoveLeftoversBeside(const std::filesystem::path& path);

/// Every file below the folder that has the extension, in a fixed order.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension);

/// Holds a folder for one process at a time. Another process cannot take it until this object goes or the process
/// ends, however it ends.
class FolderLock {
public:
    /// Null when another process holds the folder. Makes the folder if it is missing. Where it cannot be locked at all,
    /// as in a folder that cannot be written, that is logged and nothing is held: the program goes on without.
    static std::unique_ptr<FolderLock> Take(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor;  ///< Of the lock file; -1 when nothing is held.
};

/// A fresh folder that goes, with all in it, when the object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace rt
