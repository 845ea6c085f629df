#pragma once

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "runtime/display/Stage.h"
#include "runtime/render/Tile.h"

namespace rt {

/// A convex outline on the screen, corner after corner, in either direction.
using Outline = std::vector<Vec2>;

/// What a clip inherits from those above it.
struct Inherited {
    Matrix toScreen;
    Color tint{1, 1, 1, 1};
    double light = 0;
    Rect scissor;
    const Outline* outline = nullptr;  ///< What is drawn is cut to it as well. It lasts the frame.

    friend bool operator==(const Inherited& one, const Inherited& other) {
        const bool sameOutline =
            one.outline && other.outline ? *one.outline == *other.outline : one.outline == other.outline;
        return one.toScreen == other.toScreen && one.tint == other.tint && one.light == other.light &&
               one.scissor == other.scissor && sameOutline;
    }
};

struct Command {
    enum class Kind { Picture, Fill, BeginLayer, ApplyMask };

    Kind kind;
    Inherited state;
    const Tile* tile = nullptr;
    std::size_t firstPatch = 0;  ///< What is to be seen of the tile, in the frame's list of patches.
    std::size_t endPatch = 0;
    std::uint64_t upload = 0;  ///< The tile's, as it is drawn. The tile itself may be gone by the next frame.
    SDL_Rect reach{};          ///< The pixels that it may change, on the screen or in its layer.
};

/// A frame as the renderer plays it: the clip tree's pictures as a list of commands, from the bottom up.
struct Frame {
    std::vector<Command> commands;
    std::vector<Patch> patches;
    std::deque<Outline> outlines;  ///< Those that the commands point to; a deque keeps them in place.

    std::span<const Patch> PatchesOf(const Command& command) const {
        return std::span(patches).subspan(command.firstPatch, command.endPatch - command.firstPatch);
    }
};

/// The pixels that a rectangle touches, and one more all round for rounding.
inline SDL_Rect Touched(const Rect& rect) {
    if (rect.Empty()) return {};
    const int left = static_cast<int>(std::floor(rect.x)) - 1, top = static_cast<int>(std::floor(rect.y)) - 1;
    return {left, top, static_cast<int>(std::ceil(rect.Right())) + 1 - left,
            static_cast<int>(std::ceil(rect.Bottom())) + 1 - top};
}

inline long Area(const SDL_Rect& rect) { return static_cast<long>(rect.w) * rect.h; }

}  // namespace rt
