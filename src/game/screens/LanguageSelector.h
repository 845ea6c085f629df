#pragma once

#include "game/Types.h"

namespace game {

/// The main menu's flag, with the list of languages that opens under the pointer.
class LanguageSelector {
public:
    explicit LanguageSelector(ClipRef art);

    /// Shows the flag of the current language.
    void Update();

private:
    void InitPopup();
    void InitItem(const ClipRef& item);

    ClipRef m_art;
    Listener m_leave;
    Scope m_scope;
};

}  // namespace game
