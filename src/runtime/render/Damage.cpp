#include "runtime/render/Damage.h"

#include <algorithm>
#include <limits>

namespace rt {
namespace {

/// Whether two commands are of the same clip's picture or kind, as far as one frame can tell from the next.
bool AreAlike(const Command& one, const Command& other) { return one.kind == other.kind && one.tile == other.tile; }

SDL_Rect Whole(Vec2 size) { return {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)}; }

}  // namespace

const std::vector<SDL_Rect>& ShownFrame::FindDamage(const Frame& frame, const Look& look) {
    m_damage.clear();
    m_slight.clear();
    if (!m_valid || m_look != look) {
        m_damage.push_back(Whole(look.size));
        return m_damage;
    }
    const std::vector<Command>& before = m_frame.commands;
    const std::vector<Command>& now = frame.commands;
    // Both lists are walked in step; where they part, the nearer of the next commands alike is taken as where they
    // meet again, and everything passed on the way has changed.
    const auto findAhead = [](const std::vector<Command>& list, std::size_t from, const Command& wanted) {
        for (std::size_t i = from; i < list.size() && i < from + kLookAhead; ++i) {
            if (AreAlike(list[i], wanted)) return i - from;
        }
        return kLookAhead;
    };
    std::size_t i = 0, j = 0;
    while (i < before.size() || j < now.size()) {
        if (i == before.size() || j == now.size()) {
            Add(i < before.size() ? before[i++].reach : now[j++].reach);
            continue;
        }
        if (AreAlike(before[i], now[j])) {
            const Change change = Compare(before[i], now[j], frame);
            if (change == Change::Slight) m_slight.push_back({i, j});
            if (change == Change::Seen) {
                Add(before[i].reach);
                Add(now[j].reach);
            }
            ++i, ++j;
            continue;
        }
        const std::size_t oldSkip = findAhead(before, i + 1, now[j]) + 1;
        const std::size_t newSkip = findAhead(now, j + 1, before[i]) + 1;
        if (oldSkip <= kLookAhead && oldSkip <= newSkip) {
            for (const std::size_t end = i + oldSkip; i < end;) Add(before[i++].reach);
        } else if (newSkip <= kLookAhead) {
            for (const std::size_t end = j + newSkip; j < end;) Add(now[j++].reach);
        } else {
            Add(before[i++].reach);
            Add(now[j++].reach);
        }
    }
    JoinParts();
    return m_damage;
}

void ShownFrame::DamageAll(Vec2 size) {
    m_damage.assign(1, Whole(size));
    m_slight.clear();
}

void ShownFrame::KeepSlightChanges(Frame& frame) {
    for (const auto [before, now] : m_slight) {
        Command& command = frame.commands[now];
        const Outline* outline = command.state.outline;
        command.state = m_frame.commands[before].state;
        command.state.outline = outline;
        command.reach = m_frame.commands[before].reach;
    }
    m_slight.clear();
}

void ShownFrame::Keep(Frame& frame, const Look& look) {
    m_valid = true;
    m_look = look;
    std::swap(m_frame, frame);
}

/// How two commands alike differ.
ShownFrame::Change ShownFrame::Compare(const Command& old, const Command& now, const Frame& frame) const {
    if (old.upload != now.upload || !std::ranges::equal(m_frame.PatchesOf(old), frame.PatchesOf(now)))
        return Change::Seen;
    const Inherited &a = old.state, &b = now.state;
    if (a == b) return Change::None;
    const bool sameOutline = a.outline && b.outline ? *a.outline == *b.outline : a.outline == b.outline;
    if (now.kind == Command::Kind::BeginLayer || now.kind == Command::Kind::ApplyMask || !sameOutline ||
        a.scissor != b.scissor)
        return Change::Seen;
    const auto near = [](double one, double other) { return std::abs(one - other) <= kSlightShade; };
    if (!near(a.tint.r, b.tint.r) || !near(a.tint.g, b.tint.g) || !near(a.tint.b, b.tint.b) ||
        !near(a.tint.a, b.tint.a) || !near(a.light, b.light))
        return Change::Seen;
    // Of a picture larger than the screen, or mostly hidden, only the pixels that show count: a change of place
    // moves those within the rectangle around them by at most as much as it moves one of its corners.
    if (!a.toScreen.IsInvertible()) return Change::Seen;
    const Matrix move = b.toScreen * a.toScreen.Inverse();
    const SDL_Rect& r = old.reach;
    for (const Vec2 corner : {Vec2(r.x, r.y), Vec2(r.x + r.w, r.y), Vec2(r.x + r.w, r.y + r.h), Vec2(r.x, r.y + r.h)}) {
        if ((move.Apply(corner) - corner).Length() > kSlightShift) return Change::Seen;
    }
    return Change::Slight;
}

/// Adds a rectangle to the damage, joined with those that it would cover together with little more. Parts may
/// overlap: their common pixels are drawn twice, alike.
void ShownFrame::Add(SDL_Rect rect) {
    const SDL_Rect whole = Whole(m_look.size);
    if (!SDL_IntersectRect(&rect, &whole, &rect)) return;
    for (bool joined = true; joined;) {
        joined = false;
        for (auto part = m_damage.begin(); part != m_damage.end(); ++part) {
            SDL_Rect both;
            SDL_UnionRect(&rect, &*part, &both);
            if (Area(both) > (Area(rect) + Area(*part)) * 5 / 4 + kJoinedArea) continue;
            rect = both;
            m_damage.erase(part);
            joined = true;
            break;
        }
    }
    m_damage.push_back(rect);
}

/// Each part costs the driver a draw of every command that reaches it: the two parts that cover the fewest pixels
/// more together are joined, until few are left.
void ShownFrame::JoinParts() {
    while (m_damage.size() > kMostParts) {
        std::size_t first = 0, second = 1;
        long leastAdded = std::numeric_limits<long>::max();
        for (std::size_t one = 0; one < m_damage.size(); ++one) {
            for (std::size_t other = one + 1; other < m_damage.size(); ++other) {
                SDL_Rect both;
                SDL_UnionRect(&m_damage[one], &m_damage[other], &both);
                if (const long added = Area(both) - Area(m_damage[one]) - Area(m_damage[other]); added < leastAdded) {
                    leastAdded = added;
                    first = one;
                    second = other;
                }
            }
        }
        SDL_UnionRect(&m_damage[first], &m_damage[second], &m_damage[first]);
        m_damage.erase(m_damage.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

}  // namespace rt
