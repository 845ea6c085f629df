#pragma once

#include <gmock/gmock.h>

#include "game/frame/Game.h"
#include "game/frame/Preloader.h"
#include "game/screens/GUIManager.h"
#include "runtime/content/Library.h"
#include "runtime/system/Files.h"
#include "runtime/system/Store.h"

namespace game {

/// The real content and a fresh data folder, in which the game can be started again and again.
class ScreensTest : public testing::Test {
protected:
    static constexpr const char* kProgress = "rumbly4_688";
    static constexpr const char* kLanguage = "TamsuGames_localization_settings_1.2";

    ScreensTest() { RegisterClasses(m_runtime.GetLibrary()); }

    /// As the app starts: the game that ran is gone, and the class-wide state begins as declared.
    void StartGame() {
        rt::GetStage().RemoveAllChildren();
        rt::RunState::ResetAll();
        rt::GetStage().AddChild(Preloader::Create(
            {.sdk_manage = [this](const ClipRef& clip, const std::string&) { m_promoted.push_back(clip->Name()); }}));
    }
    void TearDown() override { rt::GetStage().RemoveAllChildren(); }

    void Run(int frames) {
        while (frames-- > 0) m_runtime.Tick();
    }
    void Click(const ClipRef& clip) {
        rt::GetStage().PointerMove(clip->StageBounds().Centre());
        rt::GetStage().PointerDown();
        rt::GetStage().PointerUp();
    }

    static ClipRef Screen(std::string_view path) { return GUIManager::GetCurrentClip()->Child(path); }
    static LevelManager& Levels() { return *Game::GetLevelManager(); }
    static nlohmann::json Stored(const char* name) { return rt::Store(name).Data(); }
    static void Store(const char* name, std::string_view json) {
        rt::Store store(name);
        store.Data() = nlohmann::json::parse(json);
        store.Close();
    }

    rt::TemporaryFolder m_data;
    rt::Runtime m_runtime{{.contentFolder = CONTENT_FOLDER, .dataFolder = m_data.Path()}};
    std::vector<std::string> m_promoted;  ///< The clips handed to the publisher.
};

}  // namespace game
