#pragma once

#include "game/Types.h"

namespace game {

/// A fire that burns by itself: every frame it puts flames at random points of a rectangle, until it is stopped.
class Fire final : public Clip {
public:
    explicit Fire(rt::Rect border, double scale = 1);

    /// The flames that are there play out.
    void StopFire() { m_scope.Clear(); }

    int preFlameTime = 0;  ///< Frames still to wait for the first flame.
    int flameTime = 0;     ///< Frames of flame so far.

private:
    void Step();

    rt::Rect m_border;
    double m_scale;
    Scope m_scope;
};

}  // namespace game
