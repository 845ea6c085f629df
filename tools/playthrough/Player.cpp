/*
 * Turns script commands into pointer moves, presses, keys and frames of the running game. Run
 * hands each command to Perform, which picks a method by the first word and the number of words
 * after it. Targets become stage points in Locate, with the help of the probe functions. Input
 * goes to the stage inside the session's Act, and Wait then runs the frames in which the game
 * responds. Random choices come from one seeded source, so adding, dropping or reordering a draw
 * changes all that follows it.
 */
#include "Player.h"

#include <fmt/core.h>

#include "Probe.h"
#include "game/frame/Game.h"
#include "game/frame/GameCamera.h"
#include "runtime/content/Source.h"

namespace playthrough {
namespace {

using rt::Vec2;

// Frames that Until allows when the script gives no "within".
constexpr int kDefaultPatience = 1800;

int ToCount(const std::string& word) {
    const auto count = rt::ParseInteger(word);
    if (!count || *count < 0) throw Failure("expected a count, found \"" + word + "\"");
    return *count;
}

double ToNumber(const std::string& word) {
    const auto number = rt::ParseNumber(word);
    if (!number) throw Failure("expected a number, found \"" + word + "\"");
    return *number;
}

// A leading sign makes a pair relative to the pointer, so "-5,10" is a step and not a point left
// of the stage.
bool IsStep(const std::string& target) { return target.starts_with('+') || target.starts_with('-'); }

/// The panel's ways out of the level.
bool LeavesLevel(const rt::Clip* clip) {
    // Climbs the parents, so a hit on some part inside a button counts as the button.
    return clip && (clip->Name() == "b_menu" || clip->Name() == "b_next" || LeavesLevel(clip->Parent()));
}

}  // namespace

// The session is the first member and so is built before the stage is fetched. The inverted seed
// gives the player a different stream from one started with the seed itself.
Player::Player(const Options& options)
    : m_session(options),
      m_stage(rt::GetStage()),
      m_random(~options.seed),
      m_jitter(options.jitter),
      m_where(options.script + ":0") {}

void Player::Run(const std::vector<Command>& commands) {
    for (const Command& command : commands) {
        // Set before the command runs, so after a failure it still names the line at fault, even
        // inside a repeat.
        m_where = command.where;
        Perform(command);
    }
}

void Player::Perform(const Command& command) {
    // Drops the command's own name, so a command needs at least one word. The span views the
    // command's strings and copies nothing.
    const Words words = Words(command.words).subspan(1);
    const auto is = [&](const char* name, std::size_t count) {
        return command.words[0] == name && words.size() == count;
    };

    if (is("boot", 0)) return Boot();
    if (is("start", 1)) return Start(ToCount(words[0]));
    // Commands below this line need a running game; the two above can bring one up.
    if (!m_session.IsRunning()) throw Failure("expected \"boot\" or \"start\" first");
    if (is("move", 1) || is("move", 2)) return Move(words[0], words.size() == 2 ? ToCount(words[1]) : 1);
    if (is("press", 0)) return Press(std::nullopt);
    if (is("press", 1)) return Press(words[0]);
    if (is("release", 0)) return Release();
    if (is("circle", 3)) return Circle(words[0], ToNumber(words[1]), ToCount(words[2]));
    if (is("key", 1)) return Key(words[0]);
    if (is("wait", 1)) return Wait(ToCount(words[0]));
    if (is("until", 3) || is("until", 5)) return Until(words);
    if (is("monkey", 1)) return Monkey(ToCount(words[0]));
    if (is("shot", 1)) return m_session.Shot(words[0]);
    // Both are built from the single steps: a drag is a press, a move with the button held, and a
    // release.
    if (is("click", 1) || is("drag", 3)) {
        Press(words[0]);
        if (words.size() == 3) Move(words[1], ToCount(words[2]));
        Release();
    } else if (is("expect", 3)) {
        // Tests once, on the spot, where Until would wait.
        if (Condition condition(words); !condition.Holds()) throw Failure("expected " + condition.Describe());
    } else if (is("repeat", 1)) {
        for (int i = ToCount(words[0]); i > 0; --i) Run(command.body);
    } else if (command.words[0] == "print") {
        fmt::print("frame {}:", rt::Runtime::Get().Ticks());
        for (const std::string& value : words) fmt::print(" {}={:.9}", value, Evaluate(value));
        fmt::print("\n");
    } else {
        throw Failure("unknown command, or wrong number of words: \"" + command.words[0] + "\"");
    }
}

void Player::Boot() {
    m_session.Launch();
    // The array lasts until the end of this statement, which is long enough for the span that
    // Until takes.
    Until(std::array<std::string, 3>{"screen", "==", "mainMenu"});
}

void Player::Start(int position) {
    // With a game already running this is just a check: being in that level passes, and anything
    // else fails rather than restart.
    if (m_session.IsRunning()) {
        if (Evaluate("position") == std::to_string(position) && FindClip("level")) return;
        throw Failure(fmt::format("expected position {} in play, found position {} and screen {}", position,
                                  Evaluate("position"), Evaluate("screen")));
    }
    if (position < 1 || position > game::LevelManager::kPositions) throw Failure("there is no such position");
    Boot();
    game::LevelManager& levels = *game::Game::GetLevelManager();
    // Opens the level if need be but takes no progress away: position 3 leaves 7 opened levels at
    // 7.
    levels.SetLevelOpened(std::max(levels.GetLevelOpened(), position));
    m_session.Act([&] { levels.Create(position); });
    Wait(1);
}

void Player::Wait(int frames) {
    for (int i = 0; i < frames; ++i) m_session.RunFrame();
}

// Takes VALUE OP LITERAL, optionally followed by "within" and a number of frames.
void Player::Until(Words words) {
    if (words.size() == 5 && words[3] != "within") throw Failure("expected \"within\", found \"" + words[3] + "\"");
    const int patience = words.size() == 5 ? ToCount(words[4]) : kDefaultPatience;
    Condition condition(words.first(3));
    // The condition is tested before the limit, so one that comes true on the last allowed frame
    // passes. A patience of 2 means three tests and two frames, and 0 means a single test.
    for (int waited = 0; !condition.Holds(); ++waited) {
        if (waited == patience)
            throw Failure(fmt::format("expected within {} frames {}", patience, condition.Describe()));
        Wait(1);
    }
}

void Player::Key(const std::string& name) {
    const int code = name == "R" ? 'R' : name == "F2" ? rt::key::kF2 : name == "BACK" ? rt::key::kBack : 0;
    if (code == 0) throw Failure("unknown key \"" + name + "\"");
    // Down and up each get a frame of their own, so a key takes two frames.
    for (const bool down : {true, false}) {
        m_session.Act([&] { m_stage.Key(code, down); });
        Wait(1);
    }
}

// Tries a pair of stage coordinates, then a pair in the world, then a clip. For a clip it prefers
// a point where a press would really reach it, which may be away from its origin.
Vec2 Player::Locate(const std::string& target, bool toPress) const {
    if (const auto point = rt::ParsePair(target, ',')) return IsStep(target) ? m_stage.Pointer() + *point : *point;
    if (const auto point = target.starts_with("world:") ? rt::ParsePair(target.substr(6), ',') : std::nullopt) {
        // Shifts by the camera and divides by the scale to get from world to stage units.
        return (*point + game::GameCamera::GetCameraOffset()) / game::Game::SCALE;
    }
    const rt::ClipRef clip = RequireClip(target);
    if (const auto point = FindPressPoint(*clip)) return *point;
    if (!toPress) return clip->LocalToStage();
    const Vec2 centre = clip->StageBounds().Centre();
    // Names what lies in the way. A hit on a clip without a parent is reported as nothing.
    throw Failure(fmt::format("expected to reach {}, found {} at its middle ({:.0f},{:.0f})", target,
                              m_stage.HitTest(centre)->Parent() ? m_stage.HitTest(centre)->Path() : "nothing", centre.x,
                              centre.y));
}

void Player::PointAt(Vec2 point) {
    m_session.Act([&] { m_stage.PointerMove(point); });
}

// Asks for the goal again at each step, so a moving target is met on the last frame. From 0 to 100
// in 4 frames goes 25, 50, 75, 100; if the goal shifts to 120 after the second, the rest are 90
// and 120.
void Player::Glide(const std::function<Vec2()>& goal, int frames) {
    const Vec2 from = m_stage.Pointer();
    frames = std::max(frames, 1);
    for (int i = 1; i <= frames; ++i) {
        PointAt(from + (goal() - from) * (static_cast<double>(i) / frames));
        Wait(1);
    }
}

void Player::Move(const std::string& target, int frames) {
    // A clip is followed as it moves, for as long as it is there.
    Vec2 goal = Locate(target, false);
    const bool isClip = target.find(',') == target.npos;
    // Stores each new place in goal, so the last known one stands if the clip goes away.
    Glide([&] { return goal = isClip && FindClip(target) ? Locate(target, false) : goal; }, frames);
}

void Player::Press(const std::optional<std::string>& target) {
    if (target) Move(*target, 1);
    // Waits from 0 up to the jitter in frames, to vary the moment of the press.
    Wait(m_random.Below(m_jitter + 1));
    // The target may have moved during the wait, and this time it must be pressable. A step is
    // left out, as it would be added a second time.
    if (target && !IsStep(*target)) PointAt(Locate(*target, true));
    m_session.Act([this] { m_stage.PointerDown(); });
    Wait(1);
}

void Player::Release() {
    m_session.Act([this] { m_stage.PointerUp(); });
    Wait(1);
}

void Player::Circle(const std::string& target, double degrees, int frames) {
    // Turns about a clip's origin, not the press point that Locate would choose.
    const Vec2 centre = target.find(',') == target.npos ? RequireClip(target)->LocalToStage() : Locate(target, false);
    Vec2 arm = m_stage.Pointer() - centre;
    // At the very centre a hand has no leverage.
    if (arm.Length() < 5) arm = {30, 0};
    for (int i = 1; i <= frames; ++i) {
        // Each angle is worked out from the start, so rounding does not build up. A turn of 360 in
        // 4 frames stops at 90, 180, 270 and 360.
        PointAt(centre + arm.Rotated(degrees * i / frames * rt::kRadiansPerDegree));
        Wait(1);
    }
}

Vec2 Player::PickMonkeyPoint() {
    std::vector<rt::ClipRef> controls = FindControls();
    // The bar's buttons would keep a level from ever getting anywhere.
    const rt::ClipRef bar = FindClip("level") && m_random.Below(12) > 0 ? FindClip("screen") : nullptr;
    if (bar) std::erase_if(controls, [&](const rt::ClipRef& control) { return bar->Contains(*control); });
    // Each try goes ahead with a chance of 7 in 8. Failing that, or after four controls without a
    // press point, any spot on the stage will do.
    for (int tries = 0; tries < 4 && !controls.empty() && m_random.Below(8) > 0; ++tries) {
        if (const auto point = FindPressPoint(*controls[m_random.Below(static_cast<int>(controls.size()))]))
            return *point;
    }
    return {m_random.Next() * m_stage.Size().x, m_random.Next() * m_stage.Size().y};
}

void Player::Monkey(int frames) {
    const bool staysInLevel = FindClip("level") != nullptr;
    // Checked between gestures, so the last one may run past the end.
    const long end = rt::Runtime::Get().Ticks() + frames;
    while (rt::Runtime::Get().Ticks() < end) {
        // One turn in 200 presses R, and one in five, including that one, idles for up to 89
        // frames.
        const int whim = m_random.Below(200);
        if (whim == 0) Key("R");
        if (whim < 40) Wait(m_random.Below(90));
        const Vec2 point = PickMonkeyPoint();
        Glide([&] { return point; }, 1 + m_random.Below(4));
        // Skips the press after the glide, which has run at least one frame, so the loop still
        // gets to its end.
        if (staysInLevel && LeavesLevel(m_stage.HitTest(point).get())) continue;

        m_session.Act([this] { m_stage.PointerDown(); });
        Wait(1);
        // Each further stretch of dragging has a chance of 1 in 3, and the button stays down until
        // the release below.
        while (m_random.Below(3) == 0) {
            const Vec2 to =
                m_stage.Pointer() + Vec2{m_random.Next() * 300, 0}.Rotated(m_random.Next() * 2 * std::numbers::pi);
            Glide([&] { return to; }, 1 + m_random.Below(30));
            if (m_random.Below(150) == 0) Key("R");
        }
        Release();
    }
}

}  // namespace playthrough
