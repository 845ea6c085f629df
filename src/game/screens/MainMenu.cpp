/*
 * Runs the first screen and hands over to the level select or About page. Create builds the
 * captions, wires the publisher's buttons and the language list, and lets Play and About respond
 * once their entrance has finished. Pressing one of them plays the exit animation and then calls
 * ShowLevelSelect or ShowAbout. Both store what the next screen needs in the static fields of
 * SelectLevel before they change the screen, since that screen reads them while it is created.
 */
#include "game/screens/MainMenu.h"

#include "game/frame/Game.h"
#include "game/frame/GameCamera.h"
#include "game/frame/Main.h"
#include "game/helpers/HelperMovieClip.h"
#include "game/save/LangData.h"
#include "game/screens/Advertisement.h"
#include "game/screens/Buttons.h"
#include "game/screens/GUIManager.h"
#include "game/screens/LevelScore.h"
#include "game/screens/SelectLevel.h"
#include "game/sound/SoundManager.h"
#include "game/text/TextManager.h"

namespace game {
namespace {

/// The frame of `menuButton` on which Play and About have come to rest.
constexpr int kButtonsReadyFrame = 46;
/// The frames of an outbound button.
constexpr int kRest = 2, kPressed = 3, kOver = 4;

void AddCaption(const ClipRef& button, std::string_view textSymbol) {
    const ClipRef container = button->Child("container");
    TextManager::InitTextInMovieClip(container, MakeClip(textSymbol), true);
    // Moving the hit area in after the caption puts it on top of the text, and it then scales with
    // the container when InitSignboard enlarges that under the pointer.
    container->AddChild(button->Child("hit"));
}

/// The level-select screen goes on using a switch after its menu is gone, so the switch keeps its own handlers.
void InitLastingSwitch(Clip& button) {
    const auto scope = std::make_shared<Scope>();
    InitSwitch(*scope, button);
    // The clip itself holds the scope, so the handlers last as long as the clip. Registered
    // through m_scope they would end with MainMenu::Destroy.
    button.Attachments()["handlers"] = scope;
}

}  // namespace

void MainMenu::Create() {
    // Comes first so that the captions built below can follow the loaded settings.
    LangData::LoadSettings();
    const ClipRef menuButton = m_art->Child("menuButton");
    AddCaption(menuButton->Child("b_play"), "buttonPlay");
    AddCaption(menuButton->Child("b_about"), "buttonAbout");
    GameCamera::AddToGameCamera(GameCameraEnum::GUI_CLIP, m_art);
    InitPromotion();
    m_language.emplace(m_art->Child("hostGame.langSelect"));

    menuButton->GotoAndPlay("show");
    // The handlers are added only when the buttons have come to rest, so a press during the
    // entrance cannot start the exit.
    m_scope.OnFrame(menuButton, kButtonsReadyFrame, [this, menuButton] {
        InitSignboard(menuButton->Child("b_play"), &MainMenu::ShowLevelSelect);
        InitSignboard(menuButton->Child("b_about"), &MainMenu::ShowAbout);
    });

    InitLastingSwitch(*m_art->Child("back.sound"));
    InitLastingSwitch(*m_art->Child("back.music"));
    m_art->Child("logoZindo")->SetVisible(false);
    // Zero means that no frame was handed over, and the circle is then left as the art starts it.
    if (m_backFrame != 0) m_art->Child("back.circle")->GotoAndPlay(m_backFrame);
    LevelScore::Prepare();
}

void MainMenu::Destroy() {
    m_scope.Clear();
    // The selector has a scope of its own, which clearing m_scope does not touch. Dropping the
    // selector ends that too, and Update then finds the optional empty.
    m_language.reset();
    TextManager::Destroy();
    AdvertisementManager::Destroy();
    HelperMovieClip::StopAndRemoveMovieClip(m_art, true);
}

void MainMenu::Update() {
    // The selector exists only between Create and Destroy, so an update outside that span does
    // nothing.
    if (m_language) m_language->Update();
}

void MainMenu::InitPromotion() {
    const ClipRef holder = m_art->Child("hostGame");
    const ClipRef addToSite = holder->Child("addToSite");
    const ClipRef hostThisGame = addToSite->Child("hostThisGame");
    hostThisGame->SetHandCursor(true);
    m_scope.On(hostThisGame, event::kMouseDown, [addToSite] { Main::sdk_manage(addToSite); });

    for (const ClipRef& button : ButtonsIn(holder)) {
        button->Stop();
        ShowHover(m_scope, button, kOver, kRest);
        m_scope.On(button->Child("hit"), event::kMouseUp, [button] { button->GotoAndStop(kOver); });
        m_scope.On(button->Child("hit"), event::kMouseDown, [button] {
            button->GotoAndStop(kPressed);
            // The clip is passed along, so one handler serves all the buttons of the holder.
            Main::sdk_manage(button);
        });
    }
    InitPromotionTiles(m_scope, m_art);
    // Only children that are promotion slots pass the cast; the other art in the holder is
    // skipped.
    for (const ClipRef& child : holder->Children()) {
        if (const auto slot = std::dynamic_pointer_cast<Advertisement>(child))
            AdvertisementManager::AddAdvertisement(slot);
    }
}

// Wires one large button. The member function given as `leave` is what changes the screen, and it
// runs after the exit animation and not at the press.
void MainMenu::InitSignboard(const ClipRef& button, void (MainMenu::*leave)()) {
    const ClipRef hit = HandHit(button);
    const auto show = [button](const char* label, double scale) {
        button->Child("container")->SetScale(scale);
        button->Child("back")->GotoAndStop(label);
    };
    m_scope.On(hit, event::kMouseOver, [show] {
        SoundManager::PlayOverButton();
        show("over", 1.1);
    });
    m_scope.On(hit, event::kMouseOut, [show] { show("out", 1); });
    m_scope.On(hit, event::kMouseDown, [this, leave] {
        SoundManager::PlayClickButton();
        const ClipRef menuButton = m_art->Child("menuButton");
        menuButton->GotoAndPlay("hide");
        // Fires on the last frame but one: a clip of 60 frames changes the screen on frame 59.
        m_scope.OnFrame(menuButton, menuButton->TotalFrames() - 1, [this, leave] { (this->*leave)(); });
    });
}

void MainMenu::ShowLevelSelect() {
    const ClipRef back = m_art->Child("back");
    // The running frame lets the next background carry on without a jump, and the two switch clips
    // move on to the next screen with their handlers.
    SelectLevel::SetBackFromMainMenu(true, back->Child("circle")->CurrentFrame(), back->Child("sound"),
                                     back->Child("music"));
    GUIManager::ChangeGUI(GUIManager::SELECT_LEVEL);
    // With only the first level open there is nothing to choose, so level 1 starts at once, after
    // the change of screen.
    if (Game::GetLevelManager()->GetLevelOpened() == 1) Game::GetLevelManager()->Create(1);
}

void MainMenu::ShowAbout() {
    SelectLevel::SetBackFromMainMenu(true, m_art->Child("back.circle")->CurrentFrame());
    // Create uses up this flag, so it must be set before ChangeGUI.
    SelectLevel::SetAbout();
    GUIManager::ChangeGUI(GUIManager::SELECT_LEVEL);
}

}  // namespace game
