/*
 * Shows a flag that opens a list of languages and sets the language when an entry is pressed. The
 * constructor sets up the popup, wires its named entries and ends by showing the current flag.
 * After that the flag changes only when Update is called.
 */
#include "game/screens/LanguageSelector.h"

#include "game/screens/Buttons.h"
#include "game/text/TextManager.h"

namespace game {

LanguageSelector::LanguageSelector(ClipRef art) : m_art(std::move(art)) {
    TextManager::InitTextInMovieClip(m_art, MakeClip("langMenu"));
    m_art->SetHandCursor(true);
    InitPopup();
    for (const ClipRef& item : m_art->Child("popup")->Children()) {
        if (!item->Name().empty()) InitItem(item);
    }
    Update();
}

void LanguageSelector::Update() { m_art->Child("flag")->GotoAndStop(TextManager::GetCurrLanguage()); }

void LanguageSelector::InitPopup() {
    const ClipRef popup = m_art->Child("popup");
    popup->SetVisible(false);
    m_scope.On(m_art, event::kMouseOver, [this, popup] {
        popup->SetVisible(true);
        // Kept in m_leave so that the end of a touch can cancel this one closing; the next mouse
        // over registers a new one.
        m_leave = m_scope.Once(*m_art, event::kMouseOut, [popup] { popup->SetVisible(false); });
    });
    // A finger cannot hover: after a tap the list stays open until something else is touched.
    m_scope.On(m_art, event::kTouchEnd, [this] { m_leave.Remove(); });
    m_scope.On(rt::GetStage(), event::kTouchBegin, [this, popup](Event& touch) {
        if (!m_art->Contains(*touch.target)) popup->SetVisible(false);
    });
}

void LanguageSelector::InitItem(const ClipRef& item) {
    // The code is what follows the first underscore: "item_en" gives "en", and a name without an
    // underscore is used whole.
    const std::size_t underscore = item->Name().find('_');
    const std::string code = item->Name().substr(underscore == std::string::npos ? 0 : underscore + 1);
    const ClipRef flag = item->Child("flag");
    flag->GotoAndStop(code);
    item->ChildAs<rt::TextField>("text")->SetText(code);
    ShowHover(m_scope, item, 3, 2);
    // The language is passed on as the frame that the code led the flag to, not as the code
    // itself.
    m_scope.On(item->Child("hit"), event::kMouseDown, [flag] { TextManager::SetLanguage(flag->CurrentFrame()); });
}

}  // namespace game
