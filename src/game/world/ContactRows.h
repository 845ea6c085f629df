#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

/// A test on a body's role name.
class Role {
public:
    Role(const char* name) : m_text(name) {}  // NOLINT(google-explicit-constructor): a plain text means that very name
    static Role Containing(const char* part) { return {part, false}; }
    static Role Any() { return Containing(""); }

    bool Matches(const std::string& name) const { return m_exact ? name == m_text : name.find(m_text) != name.npos; }

private:
    Role(const char* text, bool exact) : m_text(text), m_exact(exact) {}

    std::string m_text;
    bool m_exact = true;
};

/// The role names of two bodies that have begun to touch, in the order of the row that they matched.
struct Contact {
    const std::string& a;
    const std::string& b;

    /// The last character of `b`; 0 when that is no digit.
    int Digit() const { return !b.empty() && b.back() >= '0' && b.back() <= '9' ? b.back() - '0' : 0; }
};

/// Calls a hook when two bodies begin to touch, whichever of them comes first.
struct ContactRow {
    /// The hook takes the `Contact`, or nothing.
    template <class Hook>
    ContactRow(Role first, Role second, Hook function) : a(std::move(first)), b(std::move(second)) {
        if constexpr (std::is_invocable_v<Hook>) {
            hook = [function](const Contact&) { function(); };
        } else {
            hook = function;
        }
    }

    Role a;
    Role b;
    std::function<void(const Contact&)> hook;
};

/// A level's rows, by the kinds of the two bodies.
struct ContactRows {
    std::vector<ContactRow> sensor;     ///< A dynamic body and a sensor.
    std::vector<ContactRow> dynamic;    ///< Two dynamic bodies.
    std::vector<ContactRow> kinematic;  ///< Two kinematic bodies.
};

}  // namespace game
