#include "runtime/system/Store.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "runtime/Runtime.h"
#include "runtime/system/Files.h"
#include "runtime/system/Log.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace rt {
namespace {

/// Copying and writing JSON recurse, so a file nested deeper than any store is taken as damaged.
constexpr int kMaxDepth = 32;

enum class Trouble { Reading, Backup, Disk };

/// The troubles of each file that have been told. One is told once, and again only after it has gone well in
/// between; that the disk failed to confirm a file, once in a run.
std::set<std::pair<fs::path, Trouble>> g_told;

/// The stores of each folder whose last save failed. A folder's failure is told once, however many of its stores
/// fail, and again only after each of them has saved.
std::map<fs::path, std::set<fs::path>> g_failing;

void Tell(const fs::path& path, Trouble trouble, const std::string& line) {
    if (g_told.emplace(path, trouble).second) Log(line);
}

void Mend(const fs::path& path, Trouble trouble) { g_told.erase({path, trouble}); }

/// Nothing unless the bytes are an object.
std::optional<json> ParseObject(const std::string& bytes) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, json::parse_event_t, json&) {
        tooDeep |= depth > kMaxDepth;
        return !tooDeep;
    };
    json data = json::parse(bytes, watchDepth, false);
    if (tooDeep || !data.is_object()) return std::nullopt;
    return data;
}

}  // namespace

Store::Store(const std::string& name) : Store(Runtime::Get().DataFolder(), name) {}

Store::Store(const fs::path& folder, const std::string& name) : m_path(folder / (name + ".json")) {
    RemoveLeftoversBeside(m_path);
    RemoveLeftoversBeside(BackupPath());
    std::error_code unreadable;
    const auto bytes = ReadFile(m_path, unreadable);
    if (const auto data = bytes ? ParseObject(*bytes) : std::nullopt) {
        m_data = m_written = *data;
        Mend(m_path, Trouble::Reading);
        return;
    }
    const auto backupBytes = ReadFile(BackupPath());
    const auto backup = backupBytes ? ParseObject(*backupBytes) : std::nullopt;
    if (backup) m_data = *backup;
    const std::string instead = backup ? "the last good copy stands in" : "there is no good copy, so it begins empty";
    if (!bytes && !unreadable) {
        // Without a copy either, this is the first run.
        if (backupBytes) Tell(m_path, Trouble::Reading, fmt::format("{} is missing; {}", m_path.string(), instead));
        return;
    }
    // The bad file goes out of the way of the next save, and its bytes stay.
    std::error_code error;
    fs::path aside;
    for (int n = 1; aside.empty() || fs::exists(aside, error); ++n)
        aside = fmt::format("{}.{}-{}", m_path.string(), unreadable ? "unreadable" : "damaged", n);
    fs::rename(m_path, aside, error);
    m_inTheWay = static_cast<bool>(error);
    const std::string trouble = unreadable
                                    ? fmt::format("{} cannot be read ({}), and", m_path.string(), unreadable.message())
                                    : fmt::format("{} is damaged and", m_path.string());
    Tell(m_path, Trouble::Reading,
         error ? fmt::format("{} cannot be moved ({}); {}", trouble, error.message(), instead)
               : fmt::format("{} kept as {}; {}", trouble, aside.filename().string(), instead));
}

bool Store::Close() {
    const auto unconfirmed = UnconfirmedWrites();
    const bool unsure = unconfirmed.contains(m_path);
    if (m_data == m_written && !unsure) return true;
    for (const auto& [path, error] : unconfirmed) {
        Tell(path, Trouble::Disk,
             fmt::format("{} may not have reached the disk ({}); its next save writes it again", path.string(),
                         error.message()));
    }
    try {
        if (m_inTheWay) throw std::runtime_error("a bad file that cannot be moved is in the way");
        // A file that may not be on the disk makes no backup: the one before it stays.
        if (!m_written.is_null() && !unsure) KeepAsBackup();
        // The frame goes on while the disk takes it: a save comes with a win or a find, and now and then the disk
        // takes tens of milliseconds to confirm it.
        WriteFileAtomically(m_path, m_data.dump() + '\n', DiskWait::Behind);
    } catch (const std::exception& error) {
        std::set<fs::path>& failing = g_failing[m_path.parent_path()];
        if (failing.empty()) Log(fmt::format("Cannot save {}: {}", m_path.string(), error.what()));
        failing.insert(m_path);
        return false;
    }
    if (const auto failing = g_failing.find(m_path.parent_path()); failing != g_failing.end())
        failing->second.erase(m_path);
    m_written = m_data;
    return true;
}

// The file becomes the backup under a second name: its bytes are on the disk already, or on their way there since
// the last save, so nothing is written. The folder is synced with the new file's arrival. A backup that cannot be
// made is told, and the save goes on without it.
void Store::KeepAsBackup() const {
    try {
        try {
            LinkAtomically(m_path, BackupPath());
        } catch (const std::system_error&) {
            // Where a file has one name only, its copy is written out.
            WriteFileAtomically(BackupPath(), m_written.dump() + '\n', DiskWait::Behind);
        }
    } catch (const std::system_error& error) {
        Tell(m_path, Trouble::Backup,
             fmt::format("Cannot keep a backup of {}: {}; it is saved without one", m_path.string(), error.what()));
        return;
    }
    Mend(m_path, Trouble::Backup);
}

}  // namespace rt
