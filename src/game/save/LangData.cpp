/*
 * Keeps the chosen language in a store of its own: loading gives a fresh store its defaults and
 * makes the stored language current, while saving only writes the id.
 */
#include "game/save/LangData.h"

#include "game/save/StoredValue.h"
#include "game/text/TextManager.h"

namespace game {
namespace {
constexpr const char* kStore = "TamsuGames_localization_settings_1.2";
}

void LangData::LoadSettings() {
    rt::Store store(kStore);
    nlohmann::json& data = store.Data();
    if (!data.contains("visits")) {
        data["visits"] = 1;
        data["langSelected"] = TextManager::EN;
    }
    const int stored = StoredInteger(data, "langSelected");
    // StoredInteger gives 0 for a missing or unreadable id, which falls back to EN here.
    m_textID = stored >= 1 && stored <= TextManager::kLastLanguage ? stored : TextManager::EN;
    store.Close();
    TextManager::SetLanguage(m_textID);
}

void LangData::SaveSettings(int id) {
    rt::Store store(kStore);
    store.Data()["langSelected"] = id;
    store.Close();
}

}  // namespace game
