/*
 * Builds the level map or the About page over a copy of the main menu's background. Other screens
 * first leave a frame, the switches and the choice of page in static fields, and Create then reads
 * them, so the setters must be called before the change of screen. Level buttons take the places
 * of placeholders in the art. Close passes the background's frame back, so the animation runs on
 * from screen to screen.
 */
#include "game/screens/SelectLevel.h"

#include <utility>

#include "game/frame/Game.h"
#include "game/frame/GameCamera.h"
#include "game/screens/Buttons.h"
#include "game/screens/GUIManager.h"
#include "game/screens/MainMenu.h"
#include "game/text/TextManager.h"
#include "runtime/content/Source.h"

namespace game {
namespace {

/// The last two buttons stand to the right of their placeholders.
constexpr int kFirstShiftedButton = 13;
constexpr double kShift = 90;

}  // namespace

void SelectLevel::SetBackFromMainMenu(bool, int frame, ClipRef sound, ClipRef music) {
    m_backFrame = frame;
    // The frame is renewed at every call, but the switches are kept from the first call that gave
    // a sound switch; later ones are dropped.
    if (m_sButton) return;
    m_sButton = std::move(sound);
    m_mButton = std::move(music);
}

void SelectLevel::Create() {
    GameCamera::AddToGameCamera(GameCameraEnum::GUI_CLIP, m_art);
    // Reading the flag also resets it, so a request for About holds for one screen and the next
    // shows the levels again.
    const bool isAbout = std::exchange(m_isAbout, false);
    m_art->Child("about")->SetVisible(isAbout);
    m_art->Child("levelButtons")->SetVisible(!isAbout);
    const ClipRef page = m_art->Child(isAbout ? "about" : "levelButtons");
    TextManager::InitTextInMovieClip(page, MakeClip(isAbout ? "aboutHeading" : "selectLevelHeading"), true);
    if (!isAbout) BuildLevelButtons(page);

    ShowHover(m_scope, page->Child("bClose"), "over", "out");
    m_scope.On(page->Child("bClose.hit"), event::kMouseDown, [this] { Close(); });
    BuildBackground();
}

void SelectLevel::Destroy() {
    m_scope.Clear();
    GameCamera::RemoveFromGameCamera(GameCameraEnum::GUI_CLIP, m_art);
}

void SelectLevel::BuildLevelButtons(const ClipRef& holder) {
    const int opened = Game::GetLevelManager()->GetLevelOpened();
    const auto txtStars = holder->ChildAs<rt::TextField>("txtStars");
    // The text already in the field is the starting count, or 0 if it is not a number. From 0,
    // buttons with 3 and 2 stars make 5.
    int stars = rt::ParseInteger(txtStars->Text()).value_or(0);
    // Loops over a copy of the list, because the body removes and adds children of the same
    // holder.
    for (const ClipRef& placeholder : std::vector(holder->Children())) {
        if (placeholder->SymbolName() != "selectLevelButton") continue;
        // Numbers follow the order of the placeholders among the children, so reordering them in
        // the art renumbers the levels.
        const int number = static_cast<int>(m_arrLevelButtons.size()) + 1;
        const auto button = std::make_shared<SelectLevelButton>(number, number > opened);
        // From button 13 on, a placeholder at x 500 puts its button at x 590; the earlier ones
        // stay exactly in place.
        button->GetClip()->SetPosition(placeholder->Position() + Vec2{number >= kFirstShiftedButton ? kShift : 0, 0});
        m_arrLevelButtons.push_back(button);
        holder->RemoveChild(placeholder);
        holder->AddChild(button->GetClip());
        stars += button->GetStarsOpen();
        LevelManager::SetStarsCount(stars);
    }
    txtStars->SetText(std::to_string(stars));
}

void SelectLevel::BuildBackground() {
    const ClipRef scene = MakeClip("mainMenu")->Child("back");
    // The copy's own switches make way for the stored ones, which are added below and already have
    // their handlers.
    scene->RemoveChild(scene->Child("music"));
    scene->RemoveChild(scene->Child("sound"));
    scene->Child("title")->SetVisible(false);
    m_circle = scene->Child("circle");
    m_circle->GotoAndPlay(m_backFrame);
    for (const ClipRef& button : {m_sButton, m_mButton}) {
        // Either may be null if no menu has handed over its switches yet.
        if (!button) continue;
        ShowSwitch(*button);
        scene->AddChild(button);
    }
    m_art->Child("back")->RemoveAllChildren();
    m_art->Child("back")->AddChild(scene);
}

void SelectLevel::Close() {
    // Set before ChangeGUI, since the menu reads the frame in its Create.
    MainMenu::SetBackFrame(m_circle->CurrentFrame());
    GUIManager::ChangeGUI(GUIManager::MAIN_MENU);
}

}  // namespace game
