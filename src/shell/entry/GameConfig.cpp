/*
 * Parses a preload list and loads its entries in turn, each started by the end of the one before.
 * A failed entry is traced and counts as ended.
 */
#include "shell/entry/GameConfig.h"

#include "runtime/content/Source.h"
#include "shell/debug/Trace.h"
#include "shell/resources/CallLater.h"
#include "shell/resources/ResManager.h"

namespace shell {

std::vector<std::string> parsePreloadList(std::string_view text) {
    std::vector<std::string> entries;
    for (const std::string& line : rt::Split(withoutMark(text), '\r')) {
        // The whole line is dropped, commas included: "#a,b" gives no entries.
        if (trim(line).starts_with('#')) continue;
        for (const std::string& entry : rt::Split(line, ',')) entries.push_back(trim(entry));
    }
    std::erase(entries, "");
    return entries;
}

void GameConfig::completeHandler() {
    m_entries = parsePreloadList(data);
    loadEntry(0);
}

void GameConfig::loadEntry(std::size_t index) {
    // An empty list finishes at once.
    if (index == m_entries.size()) return finish();
    // `self` keeps the list alive until the last callback has run.
    const auto next = [this, self = shared_from_this(), index] {
        callLater([this, self, index] { loadEntry(index + 1); });
    };
    const auto skip = [next, entry = m_entries[index]](const std::string& reason) {
        trace2({"cannot preload " + entry + ":", reason});
        next();
    };
    ResManager::getInstance().getResAsync(m_entries[index], [next](Res&) { next(); }, {.onError = skip});
}

}  // namespace shell
