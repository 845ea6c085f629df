#pragma once

#include <array>
#include <optional>

#include "game/Types.h"
#include "runtime/RunState.h"

namespace game {

class BaseLevel;
class LevelScore;
class PhysObjectManager;
class Rumbly;

/// The life of a level, from its start to its result panel, and the player's standing.
///
/// The player counts play *positions*; classes, art and layouts go by level *number*. The play order maps one to the
/// other.
class LevelManager {
public:
    static constexpr std::array m_arrLevelOrder{1, 2, 3, 4, 5, 6, 10, 7, 8, 9, 12, 11, 13, 14};
    static constexpr int kPositions = m_arrLevelOrder.size();

    /// One flag for each position, from index 0.
    using Flags = std::array<bool, kPositions>;

    LevelManager();
    ~LevelManager();
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    static PhysObjectManager& GetPhysicObjectManager();
    /// The level number of the running or last level; -1 before the first.
    static int GetCurrentLevelIndex() { return m_currentLevelIndex; }
    /// Its play position; 0 before the first.
    static int GetCorrectLevelIndex() { return m_correctLevelIndex; }
    static void SetStarsCount(int count);
    static int GetStarsCount() { return m_starsCount; }

    void Create(int position);
    void Update(double dt);
    void RestartLevel();
    void DestroyLevel();
    void NextLevel();

    /// The panel shows in the update after `delayFrames` more. Ignored while another is pending or shown, except that
    /// a win or a loss during a pause is taken up when the pause ends.
    void ShowLevelResult(bool win, bool pause = false, int delayFrames = 0);
    void HideLevelResult();

    BaseLevel* GetCurrentLevel() const { return m_currentLevel.get(); }
    const ClipRef& GetCurrentLevelClip() const { return m_currentLevelMc; }
    Rumbly* GetRumbly() const { return m_rumbly.get(); }
    /// The panel from the moment it shows until it is hidden; otherwise null.
    LevelScore* GetShownResult() const {
        return m_resultShowing && !m_updateLevelResult ? m_levelResult.get() : nullptr;
    }
    bool IsInPause() const { return m_resultShowing && m_inPause; }

    Flags& GetQuestRumbly() { return m_arrQuestRumbly; }
    Flags& GetQuestWheel() { return m_arrQuestWheel; }
    void SetQuestRumbly(const Flags& flags) { m_arrQuestRumbly = flags; }
    void SetQuestWheel(const Flags& flags) { m_arrQuestWheel = flags; }
    int GetLevelOpened() const { return m_levelOpened; }
    void SetLevelOpened(int position) { m_levelOpened = position; }

private:
    struct Outcome {
        bool win;
        int delayFrames;
    };

    void UpdateResultCountdown();
    void ShowComic();
    void SkipComoc();

    static inline int m_currentLevelIndex = -1;
    static inline int m_correctLevelIndex = 0;
    static inline int m_starsCount = 0;
    static inline const rt::RunState s_runState{m_currentLevelIndex, m_correctLevelIndex, m_starsCount};

    std::shared_ptr<BaseLevel> m_currentLevel;
    ClipRef m_currentLevelMc;
    std::shared_ptr<Rumbly> m_rumbly;

    std::shared_ptr<LevelScore> m_levelResult;
    std::vector<std::shared_ptr<LevelScore>> m_hidingResults;  ///< Earlier panels that may still be on their way out.
    int m_levelResultOffset = 0;
    bool m_updateLevelResult = false;
    bool m_resultShowing = false;
    bool m_inPause = false;
    std::optional<Outcome> m_outcomeAfterPause;

    int m_levelOpened = 1;
    int m_countOfRestart = 0;
    bool m_restarted = false;
    Flags m_arrQuestRumbly{};
    Flags m_arrQuestWheel{};

    ClipRef m_news;
    Scope m_comicScope;
};

}  // namespace game
