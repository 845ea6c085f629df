#pragma once

// What the buttons of the screens have in common. Each is a clip whose child `hit` takes the pointer.

#include "game/Types.h"

namespace game {

/// Shows the hand over the button's `hit`, and gives it.
ClipRef HandHit(const ClipRef& button);

/// The button stands on one frame under the pointer, and on another when the pointer has left.
void ShowHover(Scope& scope, const ClipRef& button, const rt::FrameRef& over, const rt::FrameRef& out);

/// The children whose names begin with "b_".
std::vector<ClipRef> ButtonsIn(const ClipRef& holder);

/// A press on one of the holder's two tiles hands that tile to the publisher.
void InitPromotionTiles(Scope& scope, const ClipRef& holder);

/// The frames of the in-game bar's buttons, and of the music and sound switches everywhere.
namespace switchFrame {
constexpr int kRest = 1, kMuted = 2, kOver = 3, kPressed = 4;
}

/// Shows the muted look on a switch named "music" or "sound" whose flag is set, and otherwise that frame.
void ShowSwitch(Clip& button, int frame = switchFrame::kRest);

/// Gives the button its sounds and its four looks. The scope must not outlive it. One named "music" or "sound" inverts
/// its mute flag on the press. `onRelease` runs at the release that follows a press, wherever the pointer is by then.
void InitSwitch(Scope& scope, Clip& button, std::function<void()> onRelease = nullptr);

}  // namespace game
