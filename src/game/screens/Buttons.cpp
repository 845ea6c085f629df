/*
 * Wires clips as buttons by listening to their `hit` child and moving the clip itself between
 * frames. Plain buttons only change under the pointer. Switches also play sounds and remember a
 * press until the stage reports the release, and ShowSwitch picks their resting look from the
 * current mute flags.
 */
#include "game/screens/Buttons.h"

#include <utility>

#include "game/frame/Main.h"
#include "game/sound/SoundManager.h"

namespace game {

ClipRef HandHit(const ClipRef& button) {
    ClipRef hit = button->Child("hit");
    hit->SetHandCursor(true);
    return hit;
}

void ShowHover(Scope& scope, const ClipRef& button, const rt::FrameRef& over, const rt::FrameRef& out) {
    const ClipRef hit = HandHit(button);
    // The handlers hold the button by value and so share its ownership, unlike those of
    // InitSwitch, which hold a bare reference.
    scope.On(hit, event::kMouseOver, [button, over] { button->GotoAndStop(over); });
    scope.On(hit, event::kMouseOut, [button, out] { button->GotoAndStop(out); });
}

std::vector<ClipRef> ButtonsIn(const ClipRef& holder) {
    std::vector<ClipRef> buttons = holder->Children();
    std::erase_if(buttons, [](const ClipRef& child) { return !child->Name().starts_with("b_"); });
    return buttons;
}

void InitPromotionTiles(Scope& scope, const ClipRef& holder) {
    for (const ClipRef& tile : {holder->Child("adRumbly5"), holder->Child("adRumbly4")}) {
        tile->Stop();
        ShowHover(scope, tile, 3, 2);
        scope.On(tile->Child("hit"), event::kMouseDown, [tile] { Main::sdk_manage(tile); });
    }
}

void ShowSwitch(Clip& button, int frame) {
    // Muted wins over the frame asked for: a muted switch released under the pointer shows kMuted,
    // not kOver.
    const bool muted = (button.Name() == "music" && SoundManager::GetMutedMusic()) ||
                       (button.Name() == "sound" && SoundManager::GetMutedSFX());
    button.GotoAndStop(muted ? switchFrame::kMuted : frame);
}

void InitSwitch(Scope& scope, Clip& button, std::function<void()> onRelease) {
    ShowSwitch(button);
    const ClipRef hit = HandHit(button.shared_from_this());
    scope.On(hit, event::kMouseOver, [&button] {
        SoundManager::PlayOverButton();
        button.GotoAndStop(switchFrame::kOver);
    });
    scope.On(hit, event::kMouseOut, [&button] { ShowSwitch(button); });

    // Shared by the press and release handlers, which are separate closures.
    const auto held = std::make_shared<bool>(false);
    scope.On(hit, event::kMouseDown, [&button, held] {
        SoundManager::PlayClickButton();
        button.GotoAndStop(switchFrame::kPressed);
        // The flag turns before the release, so ShowSwitch already sees the new state there.
        if (button.Name() == "music") SoundManager::SetMutedMusic(!SoundManager::GetMutedMusic());
        if (button.Name() == "sound") SoundManager::SetMutedSFX(!SoundManager::GetMutedSFX());
        *held = true;
    });
    // On the stage, since the pointer may have left the button by then.
    scope.On(rt::GetStage(), event::kMouseUp, [&button, held, onRelease = std::move(onRelease)] {
        // The stage reports releases of other presses too; only one that follows a press on this
        // button counts, and only once.
        if (!std::exchange(*held, false)) return;
        ShowSwitch(button, switchFrame::kOver);
        if (onRelease) onRelease();
    });
}

}  // namespace game
