/*
 * Builds a dialog from the shell's art, fills in its texts and puts it on the stage, where it
 * centres itself again every frame. A click takes it off the stage and then passes the button's
 * index to the alert's callback.
 */
#include "desktop/AlertDialog.h"

#include "runtime/Runtime.h"
#include "runtime/display/Scope.h"
#include "runtime/display/TextField.h"

namespace desktop {
namespace {

/// The stage size at which the art is shown unscaled.
constexpr rt::Vec2 kArtStage{800, 600};

class AlertDialog final : public rt::Clip {
public:
    // Only onClose is moved out here, so the alert's texts and buttons can still be read below.
    // Buttons past the second are not shown, and an alert without buttons throws at at(0).
    explicit AlertDialog(rt::Alert alert) : m_onClose(std::move(alert.onClose)) {
        const bool asks = alert.buttons.size() > 1;
        const rt::ClipRef art = rt::MakeClip(asks ? "shellQuestion" : "shellNotice");
        AddChild(art);
        art->ChildAs<rt::TextField>("card.title")->SetText(alert.title);
        art->ChildAs<rt::TextField>("card.message")->SetText(alert.message);
        SetUpButton(art->Child("card.first"), 0, alert.buttons.at(0));
        if (asks) SetUpButton(art->Child("card.second"), 1, alert.buttons[1]);

        m_scope.On(*this, rt::event::kMouseDown, [](rt::Event& event) { event.StopPropagation(); });
        m_scope.EveryFrame([this] { Centre(); });
        Centre();
    }

private:
    // The smaller ratio keeps the whole art in view: a stage of 1200 by 600 gives 1.5 and 1, so
    // the scale is 1.
    void Centre() {
        const rt::Vec2 size = rt::GetStage().Size();
        SetPosition(size / 2);
        SetScale(std::min(size.x / kArtStage.x, size.y / kArtStage.y));
    }

    void SetUpButton(const rt::ClipRef& button, int index, const std::string& caption) {
        button->ChildAs<rt::TextField>("face.caption")->SetText(caption);
        button->SetMouseChildren(false);
        button->SetHandCursor(true);
        m_scope.On(button, rt::event::kMouseOver, [button] { button->GotoAndPlay("over"); });
        m_scope.On(button, rt::event::kMouseOut, [button] { button->GotoAndStop("out"); });
        m_scope.On(button, rt::event::kClick, [this, index] {
            RemoveFromParent();
            if (m_onClose) m_onClose(index);
        });
    }

    std::function<void(int)> m_onClose;
    rt::Scope m_scope;
};

}  // namespace

void ShowAlertDialog(rt::Alert alert) { rt::GetStage().AddChild(std::make_shared<AlertDialog>(std::move(alert))); }

}  // namespace desktop
