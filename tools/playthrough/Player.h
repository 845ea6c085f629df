#pragma once

#include <span>

#include "Script.h"
#include "Session.h"

namespace playthrough {

/// Carries out a script, with pointer and keys only. docs/playthrough.md has the language.
class Player {
public:
    explicit Player(const Options& options);

    void Run(const std::vector<Command>& commands);
    /// The line that was carried out last.
    const std::string& Where() const { return m_where; }
    Session& GetSession() { return m_session; }

private:
    using Words = std::span<const std::string>;

    void Perform(const Command& command);
    void Boot();
    void Start(int position);
    void Wait(int frames);
    void Until(Words words);
    void Key(const std::string& name);

    /// Where a target is now. A clip that cannot be pressed fails if it must be, and otherwise gives its origin.
    rt::Vec2 Locate(const std::string& target, bool toPress) const;
    void PointAt(rt::Vec2 point);
    void Glide(const std::function<rt::Vec2()>& goal, int frames);
    void Move(const std::string& target, int frames);
    void Press(const std::optional<std::string>& target);
    void Release();
    void Circle(const std::string& target, double degrees, int frames);

    void Monkey(int frames);
    rt::Vec2 PickMonkeyPoint();

    Session m_session;
    rt::Stage& m_stage;
    rt::RandomSource m_random;
    int m_jitter;
    std::string m_where;
};

}  // namespace playthrough
