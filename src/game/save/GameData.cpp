#include "game/save/GameData.h"

#include "game/frame/Game.h"
#include "game/save/LangData.h"
#include "game/save/StoredValue.h"
#include "game/text/TextManager.h"

using nlohmann::json;

namespace game {
namespace {

constexpr const char* kStore = "rumbly4_688";

/// What a short list lacks is not found; what a long one has over is dropped.
LevelManager::Flags StoredFlags(const json& data, const char* key) {
    LevelManager::Flags flags{};
    const json list = data.value(key, json());
    for (std::size_t i = 0; list.is_array() && i < std::min(list.size(), flags.size()); ++i)
        flags[i] = list[i] == true || (list[i].is_number() && list[i] != 0);
    return flags;
}

void ReadProgress(const json& data, LevelManager& levels) {
    levels.SetQuestRumbly(StoredFlags(data, "m_questRumbly"));
    levels.SetQuestWheel(StoredFlags(data, "m_questWheel"));
    levels.SetLevelOpened(std::clamp(StoredInteger(data, "m_levelOpened"), 1, LevelManager::kPositions + 1));
}

void WriteProgress(json& data, LevelManager& levels) {
    data["m_questRumbly"] = levels.GetQuestRumbly();
    data["m_questWheel"] = levels.GetQuestWheel();
    data["m_levelOpened"] = levels.GetLevelOpened();
}

}  // namespace

void GameData::SaveGame() {
    if (!Game::GetLevelManager()) return;
    rt::Store store(kStore);
    WriteProgress(store.Data(), *Game::GetLevelManager());
    // Should the write at the start have failed, the next start must not take this for a first run.
    store.Data().emplace("visits", 1);
    store.Close();
}

void GameData::LoadGame(bool languageOnly) {
    rt::Store store(kStore);
    json& data = store.Data();
    if (data.contains("visits")) {
        data["visits"] = StoredInteger(data, "visits") + 1;
        if (!languageOnly) ReadProgress(data, *Game::GetLevelManager());
    } else {
        if (!languageOnly) {
            data["visits"] = 1;
            WriteProgress(data, *Game::GetLevelManager());
        }
        TextManager::SetLanguage(TextManager::EN, false);
    }
    store.Close();
    LangData::LoadSettings();
}

}  // namespace game
