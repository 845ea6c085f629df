#pragma once

#include "runtime/display/Scope.h"
#include "shell/joypad/BitmapTextureAltas.h"
#include "shell/joypad/KeyMap.h"

namespace shell {

/// An on-screen joypad that turns touches into key events on the stage: a cross at the lower left and up to four
/// buttons at the lower right. It is built when it first reaches the stage.
class VirtualCrossController final : public rt::Clip {
public:
    /// The new pad is the one that `enable` and `disable` act on. It starts with the style "ARROW".
    static std::shared_ptr<VirtualCrossController> create();
    /// See `KeyMap`.
    static void setupStyle(std::string_view style = "ARROW");
    /// Before there is a pad, both decide how one will start.
    static void enable();
    static void disable();

private:
    void assemble();
    void buildCross(BitmapTextureAltas& atlas);
    void buildButtons(BitmapTextureAltas& atlas);

    void grabCross(const rt::Event& touch);
    void moveDot(rt::Vec2 stagePoint);
    void steer(double offset, Slot negative, Slot positive);
    void releaseCross();
    void pressButton(rt::Vec2 stagePoint);

    void keyDown(Slot slot);
    void keyUp(Slot slot);

    bool m_built = false;
    rt::ClipRef m_cross, m_crossPicture, m_circle, m_dot;
    rt::Vec2 m_centre;
    double m_radius = 0;
    std::vector<std::pair<Slot, rt::ClipRef>> m_buttons;
    std::weak_ptr<rt::Clip> m_focus;
    rt::Listener m_buttonRelease;
    rt::Scope m_crossTouch;  ///< Lasts as long as a finger is on the cross.
    rt::Scope m_scope;
};

}  // namespace shell
