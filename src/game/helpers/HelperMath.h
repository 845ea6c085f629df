/*
 * Converts angles between degrees and radians, and draws random numbers from a range.
 */
#pragma once

#include "game/Types.h"

namespace game {

struct HelperMath {
    // 90 degrees gives pi / 2.
    static constexpr double DegreesToRadians(double degrees) { return std::numbers::pi * degrees / 180; }
    static constexpr double RadiansToDegrees(double radians) { return radians * 180 / std::numbers::pi; }
    /// Uniform in [min, max).
    static double Random(double min, double max) { return (max - min) * rt::Random() + min; }
};

}  // namespace game
