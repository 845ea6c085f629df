/*
 * Takes the app from an empty stage to the running game. Arrival on the stage sets up the
 * background and starts the intro; its last frame shows a loading text and tells the subclass,
 * which calls `boot`. `boot` pauses, preloads the list if there is one, then puts the app frame on
 * the stage. The intro leaves once it has ended and the game has reported ready, in either order.
 */
#include "shell/entry/KelGameEntry.h"

#include "shell/debug/Trace.h"
#include "shell/entry/GameConfig.h"
#include "shell/resources/Movie.h"
#include "shell/resources/ResManager.h"
#include "shell/settings/GameInfo.h"
#include "shell/settings/Screen.h"
#include "shell/settings/SystemUtil.h"
#include "shell/statistics/SimpleAnalysis.h"
#include "shell/statistics/Tracker.h"

namespace shell {
namespace {
constexpr double kBootRetryMs = 10;
constexpr double kLoadingTextSize = 30;
/// From the intro's bottom edge up to the text's top.
constexpr double kLoadingTextRise = 100;
}  // namespace

AppBase::AppBase() {
    trace2({"what is the problem?"});
    // It only traces and does not stop the event. Once the game runs, frame02 listens with a
    // higher priority and stops the event before it gets here.
    m_scope.On(rt::GetStage(), rt::event::kUncaughtError,
               [](rt::Event& error) { trace2({"error occured: [0] ," + error.text}); });
}

void AppBase::abortStart(const std::string& reason) {
    trace2({"The game cannot start:", reason});
    rt::Runtime::Get().RequestExit(1);
}

KelGameEntry::KelGameEntry(std::string video) : m_video(std::move(video)) {
    m_arrival = m_scope.On(*this, rt::event::kAddedToStage, [this] { onAddedToStage(); });
}

void KelGameEntry::onAddedToStage() {
    // Removed first, so that the setup below runs for the first arrival only.
    m_arrival.Remove();
    rt::Stage& stage = rt::GetStage();
    m_scope.On(stage, stage_event::kGameReady, [this] { removeVideo(); });
    Screen& screen = Screen::getInstance();
    screen.initialize(stage);
    m_background->SetPicture(
        rt::Drawing::OfRect(rt::Rect(0, 0, screen.STAGE_WIDTH, screen.STAGE_HEIGHT), rt::Color::Rgb(0xFFFFFF)));
    stage.AddChild(m_background);

    if (!SystemUtil::isWindows()) Tracker::getInstance().initialize(build().analyticsID);
    // The mere presence of the file turns debug mode on. This must come before the app frame
    // arrives, since that reads the flag when it hooks screenshots.
    GameInfo::getInstance().isDebug = applicationHas("ip.txt");
    if (!m_video.empty()) m_scope.After(0, [this] { playVideo(); });
}

void KelGameEntry::playVideo() {
    videoObj = rt::MakeClip(m_video);
    videoObj->GotoAndPlay(1);
    onPreloadVideoLoaded();
    m_scope.OnFrame(videoObj, videoObj->TotalFrames(), [this] { onVideoEnded(); });

    const Screen& screen = Screen::getInstance();
    m_container->AddChild(videoObj);
    // The container is centred after the video is in it, because its size comes from the video:
    // 600 wide on a screen of 800 gives x = 100.
    m_container->SetPosition(
        {(screen.STAGE_WIDTH - m_container->Width()) / 2, (screen.STAGE_HEIGHT - m_container->Height()) / 2});
    rt::GetStage().AddChild(m_container);
}

void KelGameEntry::onVideoEnded() {
    // The text comes before the check for a ready game, so that `removeVideo` takes it away again
    // at once.
    addLoadingText();
    videoObj->Stop();
    // `removeVideo` tests this flag, so it must be set before the call.
    m_videoEnded = true;
    if (m_gameReady) removeVideo();
    onVideoLastFrame();
}

void KelGameEntry::addLoadingText() {
    m_loadingText->SetFormat({.size = kLoadingTextSize});
    m_loadingText->SetAutoSize(rt::TextAlign::Center);
    m_loadingText->SetText("Loading...");
    m_loadingText->SetPosition({(rt::GetStage().ScreenSize().x - m_loadingText->Size().x) / 2,
                                m_container->Y() + m_container->Height() - kLoadingTextRise});
    rt::GetStage().AddChild(m_loadingText);
}

void KelGameEntry::boot(const std::string& resTxt) {
    if (m_entryFrame == 1) {
        // A frame's pause, in which the loading text is drawn.
        m_entryFrame = 2;
        m_scope.After(kBootRetryMs, [this, resTxt] { boot(resTxt); });
    } else if (!resTxt.empty() && applicationHas(resTxt)) {
        // Completion comes back to `boot` without naming a list, and so goes on to the app frame.
        preload(resTxt);
    } else if (const rt::ClipRef appFrame = CodeDomain::getInstance().make("frame02")) {
        rt::GetStage().AddChild(appFrame);
    } else {
        abortStart("no movie provides the class frame02");
    }
}

void KelGameEntry::preload(const std::string& resTxt) {
    const auto fail = [](const std::string& what) { abortStart("error occured when loading resources:" + what); };
    const auto onComplete = [this, fail](Res& list) {
        const int errorCode = dynamic_cast<GameConfig&>(list).errorCode;
        errorCode == 0 ? boot() : fail(std::to_string(errorCode));
    };
    const auto onError = [fail, resTxt](const std::string& reason) { fail(resTxt + ": " + reason); };
    ResManager::getInstance().getResAsync(
        resTxt, onComplete,
        {.loaderName = ResLoaderNames::DoubleThreading, .resFactory = kindOf<GameConfig>, .onError = onError});
}

// Runs when the game is ready, and again at the intro's end if the game was ready first. In that
// case the first run clears only the background and text, and the intro plays on.
void KelGameEntry::removeVideo() {
    m_gameReady = true;
    // The container leaves the stage here, so a further run does not set up the analysis again.
    if (m_videoEnded && m_container->IsOnStage()) {
        m_container->RemoveFromParent();
        const std::string id = GameInfo::getInstance().managedID();
        SimpleAnalysis::getInstance().setAnalytics(id, id + ".analysis");
    }
    m_background->RemoveFromParent();
    m_background->SetPicture(nullptr);
    m_loadingText->RemoveFromParent();
    m_loadingText->SetText("");
}

}  // namespace shell
