#include "runtime/system/Store.h"

#include <fmt/core.h>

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

/// The folders where the last write failed. A failure is told once, and again only after a write there has worked.
std::set<fs::path> g_failing;

std::optional<json> ReadObject(const fs::path& path) {
    const auto bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, json::parse_event_t, json&) {
        tooDeep |= depth > kMaxDepth;
        return !tooDeep;
    };
    json data = json::parse(*bytes, watchDepth, false);
    if (tooDeep || !data.is_object()) return std::nullopt;
    return data;
}

}  // namespace

Store::Store(const std::string& name) : Store(Runtime::Get().DataFolder(), name) {}

Store::Store(const fs::path& folder, const std::string& name) : m_path(folder / (name + ".json")) {
    if (const auto data = ReadObject(m_path)) {
        m_data = m_written = *data;
        return;
    }
    std::error_code ignored;
    const bool damaged = fs::exists(m_path, ignored);
    // The copy also stands in for a store that was set aside by a run that ended before it wrote a new one.
    if (!damaged && !fs::exists(m_path.string() + ".damaged-1", ignored)) return;
    const auto backup = ReadObject(BackupPath());
    if (backup) m_data = *backup;
    const std::string instead = backup ? "the last good copy stands in" : "there is no good copy, so it begins empty";
    if (!damaged) {
        if (backup) Log(fmt::format("{} is missing; {}", m_path.string(), instead));
        return;
    }
    std::error_code error;
    fs::path aside;
    for (int n = 1; aside.empty() || fs::exists(aside, error); ++n)
        aside = fmt::format("{}.damaged-{}", m_path.string(), n);
    fs::rename(m_path, aside, error);
    m_inTheWay = static_cast<bool>(error);
    Log(error ? fmt::format("{} is damaged and cannot be moved ({}); {}", m_path.string(), error.message(), instead)
              : fmt::format("{} is damaged and kept as {}; {}", m_path.string(), aside.filename().string(), instead));
}

bool Store::Close() {
    if (m_data == m_written) return true;
    try {
        if (m_inTheWay) throw std::runtime_error("a damaged file is in the way");
        if (!m_written.is_null()) KeepAsBackup();
        // The frame goes on while the disk takes it: a save comes with a win or a find, and now and then the disk
        // takes tens of milliseconds to confirm it.
        WriteFileAtomically(m_path, m_data.dump() + '\n', DiskWait::Behind);
    } catch (const std::exception& error) {
        if (g_failing.insert(m_path.parent_path()).second)
            Log(fmt::format("Cannot save {}: {}", m_path.string(), error.what()));
        return false;
    }
    g_failing.erase(m_path.parent_path());
    m_written = m_data;
    return true;
}

// The file becomes the backup under a second name: its bytes are on the disk already, or on their way there since
// the last save, so nothing is written. The folder is synced with the new file's arrival.
void Store::KeepAsBackup() const {
    const fs::path linked = BackupPath().string() + ".link";
    std::error_code error;
    fs::remove(linked, error);
    fs::create_hard_link(m_path, linked, error);
    if (!error) fs::rename(linked, BackupPath(), error);
    if (error) WriteFileAtomically(BackupPath(), m_written.dump() + '\n');
}

}  // namespace rt
