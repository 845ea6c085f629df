#pragma once

#include "game/text/MultiText.h"
#include "runtime/RunState.h"

namespace game {

/// The current language, and the captions that follow it.
class TextManager {
public:
    TextManager() = delete;

    static constexpr int EN = 1;
    static constexpr int kLastLanguage = 9;

    /// Takes every descriptor out of the text symbol and makes it a caption in the target.
    static void InitTextInMovieClip(const rt::ClipRef& target, const rt::ClipRef& textSymbol, bool capital = false);
    static std::shared_ptr<MultiText> AddMultiText(const DMultiText& description, rt::Clip& target, bool capital);

    static std::string GetText(const std::string& id, bool capital);
    static int GetCurrLanguage() { return m_currTextId; }
    /// Reads every caption anew. Nothing happens, and nothing is saved, when the language is the current one.
    static void SetLanguage(int id, bool save = true);

    /// Destroys every caption.
    static void Destroy();

private:
    static inline int m_currTextId = EN;
    static inline std::vector<std::shared_ptr<MultiText>> m_arrMultiText;
    static inline const rt::RunState s_runState{m_currTextId, m_arrMultiText};
};

}  // namespace game
