#pragma once

#include "game/Types.h"

namespace game {

/// The panel that tells of a win or a loss, or holds a pause.
class LevelScore {
public:
    /// Puts the panel on the screens' layer at once, where it waits unseen for `Show`.
    LevelScore(bool win, bool pause, bool unused = true);
    /// Works out the panel's art ahead, and keeps it, as it would otherwise hold up the frame that a level ends on.
    static void Prepare();

    const ClipRef& GetClip() const { return m_art; }
    /// True for a win.
    bool LevelResult() const { return m_isWin; }
    void Show();
    /// Plays the way out, and then leaves the layer.
    void Hide();
    void Destroy();

private:
    void AddCaptions(bool pause);
    void InitButton(const ClipRef& button);
    void FillStars();
    void PaintSceneAhead(const std::string& scene);
    void StartDecorations();

    ClipRef m_art = MakeClip("levelScoreAnimated");
    ClipRef m_res = m_art->Child("res");
    ClipRef m_sceneAhead;  ///< Until the curtains open; see PaintSceneAhead.
    bool m_isWin;
    Scope m_scope;
};

}  // namespace game
