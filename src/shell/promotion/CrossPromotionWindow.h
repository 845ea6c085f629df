#pragma once

#include "runtime/display/Scope.h"

namespace shell {

/// Up to eight of the publisher's other games, over a dimmed screen. While it is on the stage, nothing hears a press.
class CrossPromotionWindow final : public rt::Clip {
public:
    CrossPromotionWindow();

    /// Fills the cells, beginning with the first, the fifth or the ninth entry as chance has it.
    void setDataProvider(const std::vector<rt::ClipRef>& entries);
    void show() { SetAlpha(1); }

private:
    void open();
    void layOut(rt::Vec2 screen);
    void close();

    rt::ClipRef m_background;
    rt::ClipRef m_container;
    rt::ClipRef m_closeButton;
    rt::Listener m_interception;
    rt::Scope m_scope;
};

}  // namespace shell
