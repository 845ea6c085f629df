/*
 * Builds a level, runs it frame by frame, shows its result panel and moves on to the next one.
 * Create and DestroyLevel are a pair: a restart or a next level tears everything down first and
 * then builds it anew. ShowLevelResult only prepares a panel, and a countdown in Update brings it
 * up. Between positions 1 and 2 a comic plays while no level exists.
 */
#include "game/frame/LevelManager.h"

#include <utility>

#include "game/frame/GameCamera.h"
#include "game/frame/Main.h"
#include "game/helpers/HelperMovieClip.h"
#include "game/hero/Rumbly.h"
#include "game/levels/BaseLevel.h"
#include "game/levels/Levels.h"
#include "game/save/GameData.h"
#include "game/screens/GUIManager.h"
#include "game/screens/LevelScore.h"
#include "game/sound/SoundManager.h"
#include "game/text/MultiText.h"
#include "game/world/CompoundManager.h"
#include "game/world/IngameJointsManager.h"
#include "game/world/PhysObjectManager.h"
#include "game/world/SpaceWorld.h"
#include "runtime/content/Library.h"

namespace game {
namespace {

/// A level is often ended by one of its own handlers, so its objects last until the tick is over.
template <class T>
void Retire(std::shared_ptr<T>& object) {
    // The pointer is null at once, so later code in the same tick finds no level, while the
    // runtime keeps the object itself alive a little longer.
    rt::Runtime::Get().Retire(std::exchange(object, nullptr));
}

}  // namespace

LevelManager::LevelManager() = default;

LevelManager::~LevelManager() = default;

PhysObjectManager& LevelManager::GetPhysicObjectManager() {
    static PhysObjectManager m_physObjectManager;
    static const rt::RunState runState{m_physObjectManager};
    return m_physObjectManager;
}

void LevelManager::SetStarsCount(int count) {
    m_starsCount = count;
    Main::SendFindedStart();
}

void LevelManager::Create(int position) {
    // When another level starts, what the levels before the last one used goes; the last one's is still held until
    // this tick ends. A level started again keeps all of its art.
    if (position != m_correctLevelIndex) rt::Runtime::Get().GetLibrary().ForgetUnused();
    GameCamera::AddToGameCamera(GameCameraEnum::GUI_CLIP, MakeClip("loadLevelFade"));
    SpaceWorldManager::CreateWorld();
    // This makes no car yet. Rumbly::Create builds one from a marker, which is why Update and
    // DestroyLevel ask IsRumblyExist first.
    m_rumbly = std::make_shared<Rumbly>();
    m_correctLevelIndex = position;
    // Positions count from 1: position 7 reads index 6 and gives level 10. Anything outside 1 to
    // 14 makes at() throw.
    m_currentLevelIndex = m_arrLevelOrder.at(position - 1);
    m_currentLevelMc = MakeClip("level" + std::to_string(m_currentLevelIndex));
    m_currentLevel = MakeLevel(m_currentLevelIndex);
    m_currentLevel->Create(m_currentLevelMc);
    SoundManager::PlayRandomMusic();
}

void LevelManager::Update(double dt) {
    // Runs before the check for a stopped space, because a pause stops the space and its panel
    // must still come up.
    UpdateResultCountdown();
    if (SpaceWorldManager::IsWorldExist() && SpaceWorldManager::GetSpaceWorld()->IsSpaceStop()) return;
    // The null checks here matter during the comic, when the old level is gone and the next is not
    // made.
    if (m_currentLevel) m_currentLevel->Update(dt);
    if (SpaceWorldManager::IsWorldExist()) SpaceWorldManager::GetSpaceWorld()->Update();
    if (m_rumbly && m_rumbly->IsRumblyExist()) m_rumbly->Update();
    GetPhysicObjectManager().Update();
}

void LevelManager::UpdateResultCountdown() {
    // The count drops only while a panel is pending. With a delay of 2, two updates pass and the
    // third shows the panel.
    if (!m_updateLevelResult || m_levelResultOffset-- > 0) return;
    m_levelResult->Show();
    if (!m_inPause && !m_levelResult->LevelResult()) SoundManager::PlaySound("levelFail");
    m_updateLevelResult = false;
}

void LevelManager::ShowLevelResult(bool win, bool pause, int delayFrames) {
    // Animations play on behind the pause panel, and some end the level. They do not ask a second time.
    if (IsInPause() && !pause && !m_outcomeAfterPause) m_outcomeAfterPause = {win, delayFrames};
    if (m_resultShowing) return;
    if (delayFrames < 0) throw std::invalid_argument("Упс '_offset' должно быть >= 0");
    m_updateLevelResult = m_resultShowing = true;
    m_levelResultOffset = delayFrames;
    m_inPause = pause;
    if (pause) SpaceWorldManager::GetSpaceWorld()->StopSpace(true);
    if (win) {
        // Only a win at the newest open position counts. With 3 open, winning 3 opens 4 and adds a
        // star, while winning 2 again changes neither.
        if (m_correctLevelIndex == m_levelOpened) {
            ++m_levelOpened;
            SetStarsCount(GetStarsCount() + 1);
        }
        m_currentLevel->EndLevel();
        GameData::SaveGame();
    }
    // A panel whose clip has left its parent has finished hiding and can go. The one about to be
    // replaced joins the list, so that it lives on while it hides.
    std::erase_if(m_hidingResults, [](const auto& panel) { return !panel->GetClip()->Parent(); });
    if (m_levelResult) m_hidingResults.push_back(m_levelResult);
    m_levelResult = std::make_shared<LevelScore>(win, pause, true);
}

void LevelManager::HideLevelResult() {
    m_levelResult->Hide();
    // Must be cleared before the kept outcome is shown, or ShowLevelResult would return early and
    // the outcome would be lost.
    m_resultShowing = false;
    SpaceWorldManager::GetSpaceWorld()->StopSpace(false);
    // The exchange empties the outcome before it is used. Its delay starts counting only now, not
    // when the level ended behind the pause.
    if (const auto outcome = std::exchange(m_outcomeAfterPause, std::nullopt))
        ShowLevelResult(outcome->win, false, outcome->delayFrames);
}

void LevelManager::RestartLevel() {
    // Tells DestroyLevel to keep the restart count. It takes the flag back as it reads it, so the
    // next teardown of another kind sets the count to zero.
    m_restarted = true;
    MultiText::RESTARTS_COUNT = ++m_countOfRestart;
    DestroyLevel();
    Create(m_correctLevelIndex);
}

// Needs a level made by Create, since the level and the hero are used without a null check.
void LevelManager::DestroyLevel() {
    if (!std::exchange(m_restarted, false)) MultiText::RESTARTS_COUNT = m_countOfRestart = 0;
    m_currentLevel->Destroy();
    GUIManager::DestroyCurrentGUI();
    IngameJointsManager::Destroy();
    CompoundManager::Destroy();
    GetPhysicObjectManager().Destroy();
    GameCamera::ResetCameraPosition();
    GameCamera::RemoveAllChilds();
    SpaceWorldManager::DestroyWorld();

    Retire(m_currentLevel);
    Retire(m_levelResult);
    for (auto& panel : m_hidingResults) Retire(panel);
    m_hidingResults.clear();
    m_currentLevelMc.reset();
    // With m_resultShowing false, IsInPause answers false whatever m_inPause still holds.
    m_updateLevelResult = m_resultShowing = false;
    m_levelResultOffset = 0;
    m_outcomeAfterPause.reset();
    if (m_rumbly->IsRumblyExist()) m_rumbly->Destroy();
    Retire(m_rumbly);
    SoundManager::ClearSound();
}

void LevelManager::NextLevel() {
    DestroyLevel();
    // DestroyLevel leaves the position alone, so this is still the one just finished. Position 14
    // is the last and leads back to level selection.
    if (m_correctLevelIndex == 1) {
        ShowComic();
    } else if (m_correctLevelIndex < kPositions) {
        Create(m_correctLevelIndex + 1);
    } else {
        GUIManager::ChangeGUI(GUIManager::SELECT_LEVEL);
    }
}

void LevelManager::ShowComic() {
    m_news = MakeClip("cut_begin");
    const ClipRef comic = m_news->Child("comic");
    SoundManager::PlaySound("s_lvl1_cut1");
    m_comicScope.OnFrame(comic, 51, [] { SoundManager::PlaySound("s_lvl1_cut2"); });
    m_comicScope.OnFrame(comic, 101, [] { SoundManager::PlaySound("s_lvl1_cut3"); });
    HelperMovieClip::MouseOutOver(comic->Child("next.hit"), comic->Child("next.body"));
    m_comicScope.On(comic->Child("next.hit"), event::kMouseDown, [this] { SkipComoc(); });
    GameCamera::GetStage().AddChild(m_news);
}

void LevelManager::SkipComoc() {
    // The button has to be found before the comic is emptied, as its children are gone after that.
    HelperMovieClip::RemoveEventListener(m_news->Child("comic.next.hit"));
    m_comicScope.Clear();
    HelperMovieClip::StopAndRemoveMovieClip(std::exchange(m_news, nullptr), true);
    // The comic follows position 1 only, so the next position is fixed.
    Create(2);
}

}  // namespace game
