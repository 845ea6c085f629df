#pragma once

#include <cstdint>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {

/// Which pixels of the screen lie behind something opaque, one bit each.
class Coverage {
public:
    void Reset(Vec2 size) {
        m_screen = {0, 0, size.x, size.y};
        m_wordsPerRow = static_cast<int>(size.x) / kBits + 1;
        m_words.assign(m_wordsPerRow * static_cast<std::size_t>(size.y), 0);
    }

    /// Covers the pixels that have their centres in the rectangle.
    void Add(const Rect& rect) {
        ForEachWord(rect, [](std::uint64_t& word, std::uint64_t bits) {
            word |= bits;
            return true;
        });
    }

    /// Whether all such pixels are covered.
    bool Hides(const Rect& rect) {
        return ForEachWord(rect, [](std::uint64_t& word, std::uint64_t bits) { return (word & bits) == bits; });
    }

private:
    static constexpr int kBits = 64;

    /// Visits the rectangle's pixels a word at a time, for as long as `visit` returns true.
    template <class Visit>
    bool ForEachWord(const Rect& rect, Visit visit) {
        const Rect part = rect.Intersected(m_screen);
        if (part.Empty()) return true;
        const auto toPixel = [](double at) { return static_cast<int>(at + 0.5); };
        const int left = toPixel(part.x), last = toPixel(part.Right()) - 1, top = toPixel(part.y),
                  bottom = toPixel(part.Bottom());
        if (last < left) return true;
        for (int column = left / kBits; column <= last / kBits; ++column) {
            std::uint64_t bits = ~0ULL;
            if (column == left / kBits) bits &= ~0ULL << left % kBits;
            if (column == last / kBits) bits &= ~0ULL >> (kBits - 1 - last % kBits);
            for (int row = top; row < bottom; ++row) {
                if (!visit(m_words[static_cast<std::size_t>(row) * m_wordsPerRow + column], bits)) return false;
            }
        }
        return true;
    }

    Rect m_screen;
    int m_wordsPerRow = 0;
    std::vector<std::uint64_t> m_words;
};

}  // namespace rt
