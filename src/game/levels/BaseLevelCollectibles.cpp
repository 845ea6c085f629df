// The wheel and the little car that every level hides.

#include "game/levels/BaseLevel.h"
#include "game/save/GameData.h"
#include "game/screens/GUIManager.h"
#include "game/screens/IngameGUI.h"

namespace game {
namespace {

constexpr int kBurstStars = 20;

ClipRef QuestIcon(std::string_view name) { return GUIManager::GetIngameGUI().GetQuestGUI()->Child(name); }

void AddStar() { LevelManager::SetStarsCount(LevelManager::GetStarsCount() + 1); }

}  // namespace

// Level 1 uses element 0, and at() throws for an index outside the list. The result is a reference
// into the level manager's own list, so writing to it records the find.
bool& BaseLevel::QuestWheelFlag() {
    return Game::GetLevelManager()->GetQuestWheel().at(LevelManager::GetCorrectLevelIndex() - 1);
}

bool& BaseLevel::LittleRumblyFlag() {
    return Game::GetLevelManager()->GetQuestRumbly().at(LevelManager::GetCorrectLevelIndex() - 1);
}

// Icons of earlier finds go straight to "stat", without the "appear" animation that Collect plays.
// The others are hidden until their find.
void BaseLevel::CheckQuests() {
    for (const auto& [name, found] : {std::pair{"wheel", QuestWheelFlag()}, {"rumbly", LittleRumblyFlag()}}) {
        if (found) QuestIcon(name)->GotoAndStop("stat");
        QuestIcon(name)->SetVisible(found);
    }
}

void BaseLevel::InitQuestWheel(const ClipRef& clip) {
    // When the wheel was found before, m_questWheel stays null and no listener is added.
    if (QuestWheelFlag()) return clip->SetVisible(false);
    m_questWheel = clip;
    clip->SetHandCursor(true);
    // Clearing first keeps a repeated call from adding a second press listener, which would run
    // the handler twice.
    m_questWheelScope.Clear();
    m_questWheelScope.On(clip, event::kMouseDown, [this] { QuestWheelDown(); });
    InitClicableElements(clip);
}

void BaseLevel::QuestWheelDown() {
    // The listener ends before anything is counted, so a second press cannot add another star. The
    // hook runs before the save.
    m_questWheelScope.Clear();
    Collect(m_questWheel, "wheel", QuestWheelFlag());
    AddStar();
    AdditionalActionQuestWheelDown();
    GameData::SaveGame();
    PlaySound("questClick");
}

void BaseLevel::InitLittleRumbly(const ClipRef& clip) {
    if (LittleRumblyFlag()) return clip->SetVisible(false);
    m_littleRumbly = clip;
    clip->SetHandCursor(true);
    // Presses and hovering are taken from "hit" alone. The hover listeners here replace
    // InitClicableElements because three parts, not one, must change label together.
    const ClipRef hit = clip->Child("hit");
    m_littleRumblyScope.Clear();
    m_littleRumblyScope.On(hit, event::kMouseDown, [this] { LittleRumblyDown(); });
    m_littleRumblyScope.On(hit, event::kMouseOver, [this] { ShowLittleRumbly("over"); });
    m_littleRumblyScope.On(hit, event::kMouseOut, [this] { ShowLittleRumbly("out"); });
}

void BaseLevel::ShowLittleRumbly(const char* label) {
    for (const char* part : {"body", "body.eye.eyebrow1", "body.eye.eyebrow2"})
        m_littleRumbly->Child(part)->GotoAndStop(label);
}

void BaseLevel::LittleRumblyDown() {
    m_littleRumblyScope.Clear();
    Collect(m_littleRumbly, "rumbly", LittleRumblyFlag());
    GameData::SaveGame();
    PlaySound("questClick");
    AddStar();
    AdditionalActionQuestRumblyDown();
}

// The burst comes first, while the clip still stands where it was pressed. The flag is the
// caller's reference, so setting it marks the find for the level.
void BaseLevel::Collect(const ClipRef& clip, std::string_view icon, bool& flag) {
    ClickEffect(*clip);
    DisableClicableElements(clip);
    clip->SetHandCursor(false);
    clip->SetVisible(false);
    QuestIcon(icon)->GotoAndPlay("appear");
    QuestIcon(icon)->SetVisible(true);
    flag = true;
}

void BaseLevel::ClickEffect(const Clip& clip) {
    // The stage position is scaled and the camera offset taken off, which puts the burst over the
    // clip however the camera has moved.
    const Vec2 centre = clip.LocalToStage() * Game::SCALE - GameCamera::GetCameraOffset();
    for (int i = 0; i < kBurstStars; ++i) {
        const ClipRef star = AddClip(GameCamera::GetGameCamera(GameCameraEnum::OVERLAY_CLIP), "questStar",
                                     centre + Vec2{HelperMath::Random(-10, 10), HelperMath::Random(-10, 10)});
        // Different starting frames keep the stars out of step, so they also vanish at different
        // moments.
        star->GotoAndPlay(static_cast<int>(HelperMath::Random(1, 15)));
        star->RemoveAtLastFrame();
        star->SetRotation(HelperMath::Random(1, 360));
        star->SetAlpha(HelperMath::Random(0.6, 1));
        star->SetScale(HelperMath::Random(0.1, 0.3));
    }
}

}  // namespace game
