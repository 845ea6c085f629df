/*
 * Makes one button of the level map, with its number, lock and three stars. The constructor does
 * all the setup, and the lock has to be settled before the stars, because the second star depends
 * on it. The stars lit are counted for SelectLevel, which adds them to its total. A press on an
 * unlocked button starts that level through the level manager.
 */
#include "game/screens/SelectLevelButton.h"

#include "game/frame/Game.h"
#include "game/screens/Buttons.h"
#include "game/sound/SoundManager.h"
#include "runtime/display/TextField.h"

namespace game {
namespace {
constexpr int kBubbleRestFrame = 70;
}

SelectLevelButton::SelectLevelButton(int number, bool locked) : m_buttonNumber(number) {
    m_art->SetName("level" + std::to_string(number));
    m_art->ChildAs<rt::TextField>("lvlNum")->SetText(std::to_string(number));
    m_art->Child("lvlNum")->SetVisible(false);
    m_bubble->GotoAndStop(kBubbleRestFrame);
    m_bubble->Child("button.lock")->SetVisible(false);
    // The number is drawn as a picture whose frame equals it: level 7 stops on frame 7. The text
    // field is therefore hidden.
    m_bubble->Child("button.num")->GotoAndStop(number);
    if (locked) SetLock();

    const ClipRef hit = HandHit(m_art);
    m_scope.On(hit, event::kMouseOver, [this] {
        SoundManager::PlayOverButton();
        m_bubble->GotoAndPlay("over");
    });
    m_scope.On(hit, event::kMouseOut, [this] { m_bubble->GotoAndPlay("out"); });
    m_scope.On(hit, event::kMouseDown, [this] {
        // A locked button still reacts to the pointer; only the start is held back.
        if (!m_lock) StartLevel();
    });

    LevelManager& levels = *Game::GetLevelManager();
    LightStar("star1", levels.GetQuestWheel().at(number - 1));
    // A level counts as finished once a later one is open. With 5 opened, buttons 1 to 4 get this
    // star and button 5 does not.
    LightStar("star2", !m_lock && number < levels.GetLevelOpened());
    LightStar("star3", levels.GetQuestRumbly().at(number - 1));
}

void SelectLevelButton::SetLock() {
    m_lock = true;
    m_bubble->Child("button")->GotoAndStop(2);
    m_bubble->Child("button.lock")->SetVisible(true);
}

void SelectLevelButton::LightStar(std::string_view name, bool earned) {
    if (!earned) return;
    m_bubble->Child("button")->Child(name)->GotoAndStop(2);
    ++m_starsOpen;
}

void SelectLevelButton::StartLevel() {
    m_bubble->GotoAndStop("down");
    SoundManager::PlayClickButton();
    Game::GetLevelManager()->Create(m_buttonNumber);
}

}  // namespace game
