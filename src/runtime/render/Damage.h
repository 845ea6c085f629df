#pragma once

#include "runtime/render/Frame.h"

namespace rt {

/// How a frame is drawn, apart from its commands: two frames of another look have nothing in common.
struct Look {
    Vec2 size;
    Quality quality = Quality::High;
    Color background;

    friend bool operator==(const Look&, const Look&) = default;
};

/// The frame that the window shows, and the parts of the screen where a new frame would change it.
///
/// What a command draws follows from its state, its tile's pixels and the patches of it that show; so a pixel that
/// only commands alike in both frames reach, in the same order, stays as it is. A picture moved by a fraction of a
/// pixel or a shade less than a step of 255, from where the window shows it, has changed only slightly: drawn as it
/// was, it is not to be seen, until it has moved or changed further.
class ShownFrame {
public:
    /// In pixels: what moves less than this is drawn where it is shown.
    static constexpr double kSlightShift = 0.25;

    /// The window's picture may have been lost: the next frame changes all of it.
    void Forget() { m_valid = false; }

    /// Finds where `frame` changes the window, as a few rectangles apart, and what changed in it only slightly.
    const std::vector<SDL_Rect>& FindDamage(const Frame& frame, const Look& look);
    /// All of the screen is drawn anew instead, slight changes and all.
    void DamageAll(Vec2 size);
    const std::vector<SDL_Rect>& Damage() const { return m_damage; }
    /// What changed only slightly is drawn, and stays, as the window shows it: whole, and never in two states.
    void KeepSlightChanges(Frame& frame);
    /// `frame` is what the window shows now. It is swapped rather than copied: the outlines that its commands point
    /// to stay where they are.
    void Keep(Frame& frame, const Look& look);

private:
    enum class Change { None, Slight, Seen };
    Change Compare(const Command& old, const Command& now, const Frame& frame) const;
    void Add(SDL_Rect rect);
    void JoinParts();

    static constexpr std::size_t kMostParts = 16;
    static constexpr long kJoinedArea = 32 * 32;
    static constexpr std::size_t kLookAhead = 24;
    static constexpr double kSlightShade = 1 / 255.0;

    bool m_valid = false;
    Look m_look;
    Frame m_frame;
    std::vector<SDL_Rect> m_damage;
    /// Commands alike in the frame shown and in the new one, by their places in either, that changed only slightly.
    struct Pair {
        std::size_t before, now;
    };
    std::vector<Pair> m_slight;
};

}  // namespace rt
