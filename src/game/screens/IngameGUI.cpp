/*
 * Builds the bar shown over a running level and takes it down again. Create puts the clip on the
 * GUI camera layer, writes the level number, adds the quest clip and wires the buttons, whose
 * actions go to the level manager or to Main. The handlers are registered through m_scope, so
 * Destroy clears that first and then takes the clip off the layer.
 */
#include "game/screens/IngameGUI.h"

#include "game/frame/Game.h"
#include "game/frame/GameCamera.h"
#include "game/frame/Main.h"
#include "game/screens/Buttons.h"
#include "game/text/DancingText.h"
#include "game/text/TextManager.h"

namespace game {

void IngameGUI::Create() {
    GameCamera::AddToGameCamera(GameCameraEnum::GUI_CLIP, m_art);
    ShowPosition();
    m_questGUI = MakeClip("quest");
    m_questGUI->SetName("quest");
    m_questGUI->SetPosition({700, 10.5});
    m_art->AddChild(m_questGUI);

    const ClipRef buttons = m_art->Child("buttons");
    InitSwitch(m_scope, *buttons->Child("menu"), [] { Game::GetLevelManager()->ShowLevelResult(false, true); });
    InitSwitch(m_scope, *buttons->Child("restart"), [] { Game::GetLevelManager()->RestartLevel(); });
    InitSwitch(m_scope, *buttons->Child("music"));
    InitSwitch(m_scope, *buttons->Child("sound"));
    InitWalkthrough(buttons->Child("walkthrough"));
}

void IngameGUI::Destroy() {
    m_scope.Clear();
    GameCamera::RemoveFromGameCamera(GameCameraEnum::GUI_CLIP, m_art);
}

void IngameGUI::ShowPosition() {
    TextManager::InitTextInMovieClip(m_art, MakeClip("ingame"), true);
    const auto caption = m_art->ChildAs<rt::TextField>("lvl");
    caption->SetMouseHandling(false);
    const auto number = m_art->ChildAs<rt::TextField>("lvlNum1");
    // The number is placed from the measured width of the caption, so the caption must have its
    // text by now. A caption at x 20 with a text 80 wide puts the number at x 110.
    number->SetPosition(caption->Position() + Vec2{caption->TextWidth() + 10, 3});
    number->SetText(std::to_string(LevelManager::GetCorrectLevelIndex()));
}

void IngameGUI::InitWalkthrough(const ClipRef& button) {
    InitSwitch(m_scope, *button, [button] { button->GotoAndStop(switchFrame::kRest); });
    m_scope.On(button->Child("hit"), event::kMouseDown, [button] { Main::sdk_manage(button); });

    const ClipRef body = button->Child("body");
    TextManager::InitTextInMovieClip(body, MakeClip("walthrough"));
    // A body without dancing text gives null here, and the button then keeps a plain caption with
    // no hover effect.
    if (const auto dancing = DancingText::Of(*body)) {
        // The letters start at the left, and the word's length differs from language to language.
        dancing->SetX(-dancing->Width() / 2);
        m_scope.On(button->Child("hit"), event::kMouseOver, [dancing] { dancing->StartDancing(); });
    }
}

}  // namespace game
