#pragma once

#include <cstdint>
#include <random>

namespace rt {

/// A seeded source that gives the same numbers with every standard library.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : m_engine(seed) {}

    /// Uniform in [0, 1).
    double Next() { return static_cast<double>(m_engine() >> 11) * 0x1p-53; }
    /// Uniform among 0 to count - 1.
    int Below(int count) { return static_cast<int>(Next() * count); }

private:
    std::mt19937_64 m_engine;
};

}  // namespace rt
