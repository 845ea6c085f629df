#pragma once

#include "game/text/DMultiText.h"
#include "runtime/RunState.h"

namespace game {

/// One localised caption. Its field belongs to the target clip, and goes when that does.
class MultiText {
public:
    /// The restarts in a row of the level in play. From two on, a dancing caption starts by itself.
    static inline int RESTARTS_COUNT = 0;
    static inline const rt::RunState s_runState{RESTARTS_COUNT};

    MultiText(const DMultiText& description, rt::Clip& target, bool capital);

    /// Null after `Destroy`, and once the target is gone.
    std::shared_ptr<rt::TextField> GetTextField() const { return m_textField.lock(); }
    /// The text id, not the text that shows.
    const std::string& GetText() const { return m_textId; }
    bool IsCapital() const { return m_isCapital; }

    void SetText(std::string text);
    void SetTextFont(std::string font);
    /// A dancing copy stays in the target.
    void Destroy();

private:
    std::string m_textId;
    bool m_isCapital;
    std::weak_ptr<rt::TextField> m_textField;
};

}  // namespace game
