#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace rt {

/// A named key-value store, kept as one JSON object in `NAME.json`.
///
/// The content before the last write stays in `NAME.json.bak`, and stands in for a store that is missing, damaged or
/// unreadable. A damaged store is renamed to `NAME.json.damaged-N`, and one that cannot be read to
/// `NAME.json.unreadable-N`, so that its bytes stay for whoever mends it. Trouble is logged in one line, once in a run,
/// and never thrown: the program goes on with what it has.
class Store {
public:
    Store(const std::filesystem::path& folder, const std::string& name);
    /// Opens the store in the running runtime's data folder.
    explicit Store(const std::string& name);

    /// Always an object.
    nlohmann::json& Data() { return m_data; }

    /// Writes the data if it has changed, or if the disk never confirmed the last write. False when that failed. The
    /// file holds it when this returns, and the disk a moment later.
    bool Close();

private:
    std::filesystem::path BackupPath() const { return m_path.string() + ".bak"; }
    /// What the file holds now becomes the backup.
    void KeepAsBackup() const;

    std::filesystem::path m_path;
    nlohmann::json m_data = nlohmann::json::object();
    nlohmann::json m_written;  ///< What the file holds; null without a sound file.
    bool m_inTheWay = false;   ///< A bad file could not be moved, and must not be overwritten.
};

}  // namespace rt
