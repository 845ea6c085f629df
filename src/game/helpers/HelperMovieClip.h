#pragma once

#include "game/Types.h"
#include "runtime/RunState.h"

namespace game {

/// Stopping and clearing clips, and the common behaviour of things that can be pressed.
class HelperMovieClip {
public:
    enum class ButtonType {
        Labels = 1,    ///< The aim shows "out", "over", "down" and "off".
        BodyOver = 2,  ///< The aim's child `bodyOver` shows under the pointer.
    };

    /// The clip and all clips in it. These three ignore null.
    static void StopMovieClip(const ClipRef& clip = nullptr);
    static void PlayMovieClip(const ClipRef& clip = nullptr);
    /// Stops and empties the clip, and turns its mouse handling back on.
    static void StopAndRemoveMovieClip(const ClipRef& clip = nullptr, bool removeFromParent = false);

    /// Makes `hit` a button that drives the look of `aim`. It adds no action.
    static void MouseOutOver(const ClipRef& hit, const ClipRef& aim, ButtonType type = ButtonType::Labels);
    /// Undoes `MouseOutOver`, and leaves the aim on "off" if it has that label.
    static void RemoveEventListener(const ClipRef& hit);
    /// Forgets the press that is being held, if any.
    static void CancelPress();

private:
    struct Button;

    static inline bool isDown = false;
    static inline Listener upFunction;
    static inline Scope s_scope;
    static inline const rt::RunState s_runState{isDown, upFunction, s_scope};
};

}  // namespace game
