#pragma once

// What a script can see of the running game. Nothing here changes it.

#include <optional>
#include <span>
#include <string>

#include "runtime/display/Clip.h"

namespace playthrough {

/// The clip that a path such as `level.back.tree.hit` names, or null.
rt::ClipRef FindClip(const std::string& target);
/// A missing one is a Failure.
rt::ClipRef RequireClip(const std::string& target);

/// A stage point well inside the part of the clip that the hit test reaches.
std::optional<rt::Vec2> FindPressPoint(const rt::Clip& clip);
/// The clips on the stage that show the hand or wait for a press.
std::vector<rt::ClipRef> FindControls();

/// A value such as `stars` or `x(body:rock)`, as text.
std::string Evaluate(const std::string& value);

/// `VALUE OP LITERAL`
class Condition {
public:
    explicit Condition(std::span<const std::string> words);

    bool Holds();
    /// What was expected, and what the last test found.
    std::string Describe() const { return m_value + " " + m_operator + " " + m_literal + ", found " + m_found; }

private:
    std::string m_value, m_operator, m_literal, m_found;
};

/// Of the bodies' places and the clips' frames.
std::uint64_t StateHash();

}  // namespace playthrough
