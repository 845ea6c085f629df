/*
 * Runs the panel that ends or pauses a level. The constructor picks the look from win and pause,
 * puts the clip on the GUI layer and hangs the stars and decorations on frames of its animation,
 * so they start only as Show plays it. A button press goes to RunAction, which picks the action by
 * the button's name. Hide plays the way out and calls Destroy on the last frame.
 */
#include "game/screens/LevelScore.h"

#include <utility>

#include "game/frame/Game.h"
#include "game/frame/GameCamera.h"
#include "game/frame/Main.h"
#include "game/levels/SavePoints.h"
#include "game/screens/Buttons.h"
#include "game/screens/GUIManager.h"
#include "game/screens/SelectLevel.h"
#include "game/sound/SoundManager.h"
#include "game/text/TextManager.h"
#include "runtime/content/Library.h"

namespace game {
namespace {

constexpr int kStarsFrame = 9;
constexpr int kShownFrame = 10;
/// The frames of a button.
constexpr int kRest = 2, kOver = 3;

// The names of the clips in the art select the action, so renaming a button there breaks its link.
// A name that matches none of them still clicks but does nothing else.
void RunAction(const ClipRef& button) {
    SoundManager::PlayClickButton();
    LevelManager& levels = *Game::GetLevelManager();
    const std::string& name = button->Name();
    if (name == "b_menu") {
        SavePoints::m_cubeSavepoint = 0;
        levels.DestroyLevel();
        // Must come before ChangeGUI, as the new screen reads the frame while it is being created.
        // Passing no switches leaves those stored earlier in place.
        SelectLevel::SetBackFromMainMenu(true, 1);
        GUIManager::ChangeGUI(GUIManager::SELECT_LEVEL);
    } else if (name == "b_close") {
        levels.HideLevelResult();
    } else if (name == "b_restart") {
        levels.RestartLevel();
    } else if (name == "b_next") {
        levels.NextLevel();
    } else if (name == "b_walkthrough") {
        Main::sdk_manage(button);
    }
}

}  // namespace

LevelScore::LevelScore(bool win, bool pause, bool) : m_isWin(win) {
    const ClipRef tiles = m_art->Child("randomRumbly54");
    InitPromotionTiles(m_scope, tiles);
    // The cast cuts off the fraction, so the tile stops on frame 1 or 2: a draw of 0.3 gives 0.6
    // and frame 1, and 0.7 gives 1.4 and frame 2.
    tiles->GotoAndStop(static_cast<int>(2 * rt::Random()) + 1);
    GameCamera::AddToGameCamera(GameCameraEnum::GUI_CLIP, m_art);

    // A pause outranks the result: with both flags set the panel shows "pause", and the stars and
    // the win sound are left out.
    m_res->GotoAndStop(pause ? "pause" : win ? "win" : "fail");
    if (win && !pause) {
        SoundManager::PlaySound("lvlWin");
        m_scope.OnFrame(m_art, kStarsFrame, [this] { FillStars(); });
    }
    m_scope.OnFrame(m_art, kShownFrame, [this] { StartDecorations(); });
    if (win || pause) PaintSceneAhead(pause ? "pauseScene" : "winScene");
    AddCaptions(pause);
    for (const ClipRef& button : ButtonsIn(m_res)) InitButton(button);
}

void LevelScore::Prepare() {
    for (const char* symbol : {"levelScoreAnimated", "levelScored", "panelWalkthrough"})
        rt::Runtime::Get().GetLibrary().Keep(symbol);
}

void LevelScore::Show() { m_art->GotoAndPlay("show"); }

void LevelScore::Hide() {
    // A second press on the way out must not end a result that has come since.
    m_art->SetMouseHandling(false);
    m_art->GotoAndPlay("hide");
    m_scope.OnFrame(m_art, m_art->TotalFrames(), [this] { Destroy(); });
}

void LevelScore::Destroy() { GameCamera::RemoveFromGameCamera(GameCameraEnum::GUI_CLIP, m_art); }

void LevelScore::AddCaptions(bool pause) {
    const ClipRef texts = MakeClip("levelScored");
    // Frame 1 holds the texts of a loss, 2 those of a win and 3 those of a pause. The frame is set
    // before the texts are taken over from the clip.
    texts->GotoAndStop(pause ? 3 : m_isWin ? 2 : 1);
    TextManager::InitTextInMovieClip(m_res->Child("banner"), texts, true);
    TextManager::InitTextInMovieClip(m_res->Find("b_walkthrough.body"), MakeClip("panelWalkthrough"));
}

void LevelScore::InitButton(const ClipRef& button) {
    const ClipRef hit = button->Child("hit");
    ShowHover(m_scope, button, kOver, kRest);
    m_scope.On(hit, event::kMouseOver, [] { SoundManager::PlayOverButton(); });
    // The pointer is still on the button when the press ends, so it goes back to the hover frame
    // and not to rest.
    m_scope.On(hit, event::kMouseUp, [button] { button->GotoAndStop(kOver); });
    m_scope.On(hit, event::kMouseDown, [button] { RunAction(button); });
}

void LevelScore::FillStars() {
    const auto light = [this](std::string_view icon, std::string_view star) {
        m_res->Child(icon)->GotoAndPlay("appear");
        m_res->Child(star)->GotoAndPlay(2);
    };
    LevelManager& levels = *Game::GetLevelManager();
    // Levels count from 1 and the quest lists from 0, so level 7 reads entry 6.
    const int index = LevelManager::GetCorrectLevelIndex() - 1;
    if (levels.GetQuestWheel().at(index)) light("wheel", "star1");
    // The middle star stands for finishing the level. It needs no test, since the constructor asks
    // for FillStars only after a win.
    light("level", "star2");
    if (levels.GetQuestRumbly().at(index)) light("rumbly", "star3");
}

// The stage's scene comes into being as its curtains open, and its pictures would then be painted on that one frame.
// An unseen copy in its place, still, has them painted in the background while the panel waits.
void LevelScore::PaintSceneAhead(const std::string& scene) {
    m_sceneAhead = MakeClip(scene);
    m_sceneAhead->SetVisible(false);
    m_sceneAhead->SetPlayingThroughout(false);
    // Index 0 puts the copy beneath the other children of the screen.
    m_res->Child("body.screen")->AddChildAt(m_sceneAhead, 0);
}

void LevelScore::StartDecorations() {
    // The exchange empties the field as it reads it, so the copy is removed once at most. After a
    // loss there was no copy and the field is null.
    if (const ClipRef ahead = std::exchange(m_sceneAhead, nullptr)) ahead->RemoveFromParent();
    for (const char* wheel : {"body.wheel1", "body.wheel2", "body.wheel3"}) m_res->Child(wheel)->GotoAndPlay(2);
    // A loss carries the label "fail" and matches neither test, so only its wheels are started.
    if (m_res->CurrentLabel() == "win") m_res->Child("body.screen")->GotoAndPlay(2);
    if (m_res->CurrentLabel() == "pause") m_res->Child("body.screen")->GotoAndPlay("pause");
}

}  // namespace game
