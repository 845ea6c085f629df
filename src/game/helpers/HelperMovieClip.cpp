/*
 * Stops, plays and empties clips, and gives a hit area the look of a button. Each button's state
 * hangs on its hit area as an attachment, while the press being held is static and shared, so
 * there is one at a time.
 */
#include "game/helpers/HelperMovieClip.h"

#include "game/frame/Input.h"
#include "game/helpers/Delegat.h"

namespace game {
namespace {
const std::string kButton = "button";
}

/// Hangs on its hit area, and goes with it.
struct HelperMovieClip::Button {
    // For BodyOver, every label but "over" hides the highlight, so "out" and "off" look the same.
    void Show(const char* label) const {
        const ClipRef clip = aim.lock();
        if (!clip) return;
        if (type == ButtonType::Labels) return clip->GotoAndStop(label);
        clip->Child("bodyOver")->SetVisible(label == std::string_view("over"));
    }

    void Hover(const char* label) const {
        // While a button is held, moving over or out leaves its "down" look alone.
        if (!isDown) Show(label);
    }

    void Press() const {
        const ClipRef clip = aim.lock();
        if (!clip || type != ButtonType::Labels || clip->CurrentLabel() == "off" || !clip->HasLabel("down")) return;
        isDown = true;
        // Listens on the stage, so that a release away from the hit area is caught too.
        upFunction = s_scope.On(Input::GetStage(), event::kMouseUp, Delegat::Create(Release, clip));
        Show("down");
    }

    static void Release(const ClipRef& pressedAim) {
        CancelPress();
        pressedAim->GotoAndStop("out");
    }

    std::weak_ptr<Clip> aim;
    ButtonType type = ButtonType::Labels;
    Scope scope;
};

void HelperMovieClip::StopMovieClip(const ClipRef& clip) {
    if (clip) clip->SetPlayingThroughout(false);
}

void HelperMovieClip::PlayMovieClip(const ClipRef& clip) {
    if (clip) clip->SetPlayingThroughout(true);
}

void HelperMovieClip::StopAndRemoveMovieClip(const ClipRef& clip, bool removeFromParent) {
    if (!clip) return;
    StopMovieClip(clip);
    clip->SetMouseHandling(true);
    clip->RemoveAllChildren();
    clip->SetPicture(nullptr);
    if (removeFromParent) clip->RemoveFromParent();
}

void HelperMovieClip::MouseOutOver(const ClipRef& hit, const ClipRef& aim, ButtonType type) {
    const auto owned = std::make_shared<Button>();
    hit->Attachments()[kButton] = owned;
    hit->SetHandCursor(true);

    Button* button = owned.get();
    // The aim is held weakly: the button does not keep it alive, and Show does nothing once it is
    // gone.
    button->aim = aim;
    // A bodyOver child decides the type, whatever the caller passed.
    button->type = aim->Find("bodyOver") ? ButtonType::BodyOver : type;
    button->scope.On(hit, event::kMouseOver, [button] { button->Hover("over"); });
    button->scope.On(hit, event::kMouseOut, [button] { button->Hover("out"); });
    button->scope.On(hit, event::kMouseDown, [button] { button->Press(); });
    button->Show("out");
    // Lights a button that appears under a resting pointer, without waiting for a mouse event.
    if (aim->StageBounds().Contains(Input::Mouse())) button->Show("over");
}

void HelperMovieClip::RemoveEventListener(const ClipRef& hit) {
    if (!hit) throw std::invalid_argument("НУЖЕН MOVIE CLIP В RemoveEventListener!!!!");
    hit->SetHandCursor(false);
    // A hit area that was never made a button only loses its hand cursor.
    if (!hit->Attachments().contains(kButton)) return;

    const auto button = std::any_cast<std::shared_ptr<Button>>(hit->Attachments()[kButton]);
    button->scope.Clear();
    CancelPress();
    const ClipRef aim = button->aim.lock();
    button->Show(aim && aim->HasLabel("off") ? "off" : "out");
}

void HelperMovieClip::CancelPress() {
    isDown = false;
    upFunction.Remove();
}

}  // namespace game
