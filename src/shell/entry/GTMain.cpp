/*
 * Joins two things that run side by side, the loading of the second stage and the intro. Each sets
 * its flag and calls `requestBoot`, so the later one boots, whichever that is.
 */
#include "shell/entry/GTMain.h"

#include "runtime/content/Library.h"
#include "shell/entry/Frame02.h"
#include "shell/promotion/GiftBox.h"
#include "shell/resources/LibRes.h"
#include "shell/resources/Movie.h"
#include "shell/resources/ResManager.h"
#include "shell/settings/Screen.h"

namespace shell {

void registerClasses(rt::Library& library) { library.Register<GiftBox>("GiftBox"); }

void KelGameEntry_STL_AND::onPreloadVideoLoaded() {
    const auto onComplete = [this](Res&) {
        m_secondStageLoaded = true;
        requestBoot();
    };
    // Without the second stage there is no game to show, so a failure ends the app.
    const auto onError = [](const std::string& reason) {
        abortStart((applicationDirectory() / "frame02").string() + " is missing or broken (" + reason + ")");
    };
    ResManager::getInstance().getResAsync("frame02", onComplete, {.resFactory = kindOf<LibRes>, .onError = onError});
}

void KelGameEntry_STL_AND::onVideoLastFrame() {
    m_introEnded = true;
    requestBoot();
}

void KelGameEntry_STL_AND::requestBoot() {
    if (m_secondStageLoaded && m_introEnded) boot("res.txt");
}

void kelsdk_GTMain::launch(std::function<rt::ClipRef()> makeGame) {
    // The maker is registered before the entry is on the stage, because booting later asks for the
    // class by this name.
    CodeDomain::getInstance().compileIn(
        "frame02", [makeGame = std::move(makeGame)] { return std::make_shared<frame02>(makeGame); });
    Screen::getInstance().initialize(rt::GetStage());
    rt::GetStage().AddChild(std::make_shared<kelsdk_GTMain>());
}

}  // namespace shell
