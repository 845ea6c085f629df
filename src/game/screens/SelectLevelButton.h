#pragma once

#include "game/Types.h"

namespace game {

/// The button of one play position, with its three stars.
class SelectLevelButton {
public:
    explicit SelectLevelButton(int number, bool locked = false);

    const ClipRef& GetClip() const { return m_art; }
    int GetStarsOpen() const { return m_starsOpen; }
    void SetLock();

    const int m_buttonNumber;

private:
    void LightStar(std::string_view name, bool earned);
    void StartLevel();

    ClipRef m_art = MakeClip("selectLevelButton");
    ClipRef m_bubble = m_art->Child("bubble");
    bool m_lock = false;
    int m_starsOpen = 0;
    Scope m_scope;
};

}  // namespace game
