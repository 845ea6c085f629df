#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// Nothing when the file is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class DiskWait {
    /// Returns once the disk has the new bytes.
    Now,
    /// Returns once the new bytes are in place, for every program and after a kill, and leaves the wait for the disk
    /// to a thread of its own. The program waits for such threads as it ends. Until the disk has the bytes, a crash of
    /// the whole system may leave the file damaged.
    Behind,
};

/// Writes beside the file and renames, so that a kill at any moment leaves the old or the new bytes. Makes missing
/// folders. Throws std::system_error; a write behind also throws for one before it whose wait for the disk failed.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, DiskWait wait = DiskWait::Now);

/// Every file below the folder that has the extension, in a fixed order.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension);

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
