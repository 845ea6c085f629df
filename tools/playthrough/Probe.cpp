/*
 * Answers a script's questions about the running game. Evaluate turns a name such as "screen" or
 * "x(hero)" into text, and a Condition compares that text with a literal. Targets are resolved by
 * FindClip, which gets a starting clip from FindRoot and looks up the rest of the path below it.
 * What is absent gives null or a marker text instead of an error, so that a script can wait for it
 * to appear. Results are read from the live stage and level on each call, so they hold for the
 * current frame.
 */
#include "Probe.h"

#include <fmt/core.h>

#include "Script.h"
#include "game/frame/Game.h"
#include "game/frame/GameCamera.h"
#include "game/helpers/HelperMath.h"
#include "game/hero/Rumbly.h"
#include "game/screens/GUIManager.h"
#include "game/screens/LevelScore.h"
#include "game/text/TextManager.h"
#include "game/world/PhysObjectManager.h"
#include "game/world/SpaceWorld.h"
#include "runtime/audio/Audio.h"
#include "runtime/content/Source.h"

namespace playthrough {
namespace {

using namespace game;

/// The value of something that is not there. No comparison holds for it.
const std::string kMissing = "nothing there";

// Visits a clip before its children, in their order, which StateHash depends on for a repeatable
// result.
template <class Visit>
void ForEachClip(const ClipRef& clip, const Visit& visit) {
    visit(clip);
    for (const ClipRef& child : clip->Children()) ForEachClip(child, visit);
}

// Gives null for a target without the "body:" prefix, so callers can also use it to ask whether a
// body is meant.
PhysicObjectRef FindBody(const std::string& root) {
    return root.starts_with("body:") ? LevelManager::GetPhysicObjectManager().GetPhysicObjectByName(root.substr(5))
                                     : nullptr;
}

ClipRef NewestOfSymbol(const std::string& symbol) {
    ClipRef newest;
    ForEachClip(rt::GetStage().shared_from_this(), [&](const ClipRef& clip) {
        // The highest serial wins when several clips of one symbol are on the stage.
        if (clip->SymbolName() == symbol && (!newest || clip->Serial() > newest->Serial())) newest = clip;
    });
    return newest;
}

// Symbols can be found without a level manager. The other roots give null until there is one, so a
// misspelt root is reported only after that.
ClipRef FindRoot(const std::string& root) {
    if (root.starts_with("symbol:")) return NewestOfSymbol(root.substr(7));
    const LevelManager* levels = Game::GetLevelManager();
    if (!levels) return nullptr;
    if (root.starts_with("body:")) return FindBody(root) ? FindBody(root)->GetUserData() : nullptr;
    if (root == "level") return levels->GetCurrentLevelClip();
    if (root == "hero") return levels->GetRumbly() ? levels->GetRumbly()->GetUserData() : nullptr;
    if (root == "screen") return GUIManager::GetCurrentClip();
    if (root == "panel") return levels->GetShownResult() ? levels->GetShownResult()->GetClip() : nullptr;
    throw Failure("unknown target \"" + root + "\"");
}

// Adding 0.0 turns negative zero into plain zero, so no stray minus sign is printed. Booleans come
// out as 1 or 0. Player::Start compares this text with std::to_string, so whole numbers must print
// without a decimal point.
std::string Text(double number) { return fmt::format("{}", number + 0.0); }

// Tries a sound, then a body, then a clip. A body answers for its position, speed, rotation and
// mass; other names, such as "frame", fall through to the clip that belongs to it.
std::string EvaluateOfTarget(const std::string& name, const std::string& target) {
    if (name == "played") {
        // Here the target is a sound and not a clip, so it must be handled before any lookup on
        // the stage.
        rt::Audio& audio = rt::Runtime::Get().GetAudio();
        return Text(audio.TimesPlayed(audio.Get(target).name));
    }
    if (const PhysicObjectRef object = FindBody(target)) {
        const Body& body = *object->GetBody();
        if (name == "x" || name == "y") return Text(name == "x" ? body.Position().x : body.Position().y);
        if (name == "vx" || name == "vy") return Text(name == "vx" ? body.Velocity().x : body.Velocity().y);
        if (name == "rotation") return Text(HelperMath::RadiansToDegrees(body.Rotation()));
        if (name == "mass") return Text(body.Mass());
    }
    const ClipRef clip = FindClip(target);
    // Comes before the test for a missing clip, because absence is a proper answer here: 0.
    if (name == "exists") return Text(clip != nullptr);
    if (!clip) return kMissing;
    if (name == "x" || name == "y") return Text(name == "x" ? clip->X() : clip->Y());
    if (name == "rotation") return Text(clip->Rotation());
    if (name == "frame") return Text(clip->CurrentFrame());
    if (name == "label") return clip->CurrentLabel();
    if (name == "playing") return Text(clip->IsPlaying());
    if (name == "visible") return Text(clip->Visible());
    // Uses the same search as a press, so a clip that is covered or off the stage counts as
    // unreachable.
    if (name == "reachable") return Text(FindPressPoint(*clip).has_value());
    throw Failure("unknown value \"" + name + "(...)\"");
}

std::string EvaluateOfGame(const std::string& name) {
    LevelManager* levels = Game::GetLevelManager();
    if (name == "screen")
        return levels && GUIManager::GetCurrentClip() ? GUIManager::GetCurrentClip()->SymbolName() : "none";
    // This and "screen" have an answer even without a level manager; the names below give the
    // marker for missing things until there is one.
    if (name == "quit") return Text(rt::Runtime::Get().ExitCode().has_value());
    if (!levels) return kMissing;
    const int position = LevelManager::GetCorrectLevelIndex();
    if (name == "result") {
        const LevelScore* panel = levels->GetShownResult();
        // Pause is tested first, since the panel shown then has no win or loss to report.
        return !panel ? "none" : levels->IsInPause() ? "pause" : panel->LevelResult() ? "win" : "lose";
    }
    if (name == "position") return Text(position);
    if (name == "opened") return Text(levels->GetLevelOpened());
    if (name == "stars") return Text(LevelManager::GetStarsCount());
    if (name == "language") return Text(TextManager::GetCurrLanguage());
    // Positions count from 1 and the list from 0. The test for a position above 0 keeps the index
    // from becoming -1 outside a level.
    if (name == "wheel") return Text(position > 0 && levels->GetQuestWheel()[position - 1]);
    if (name == "little") return Text(position > 0 && levels->GetQuestRumbly()[position - 1]);
    if (name == "driving") return Text(levels->GetRumbly() && levels->GetRumbly()->GetState());
    if (name == "camera_x") return Text(GameCamera::GetCameraOffset().x);
    if (name == "camera_y") return Text(GameCamera::GetCameraOffset().y);
    throw Failure("unknown value \"" + name + "\"");
}

}  // namespace

ClipRef FindClip(const std::string& target) {
    // Splits at the first dot: "hero.wheel" looks for "wheel" under the hero. For a symbol that is
    // not found, the root grows by one part each time, so "symbol:a.b.c" tries "a", then "a.b",
    // then "a.b.c". The first root that exists settles it, even if the rest of the path is not
    // found there.
    for (std::size_t dot = target.find('.');; dot = target.find('.', dot + 1)) {
        const ClipRef root = FindRoot(target.substr(0, dot));
        if (dot == target.npos) return root;
        if (root) return root->Find(target.substr(dot + 1));
        // A symbol's own name may have a dot in it.
        if (!target.starts_with("symbol:")) return nullptr;
    }
}

ClipRef RequireClip(const std::string& target) {
    ClipRef clip = FindClip(target);
    if (!clip) throw Failure("expected " + target + ", found " + kMissing);
    return clip;
}

// Tests a grid of points over the part of the clip that lies on the stage, and keeps those where
// the topmost hit is the clip or something inside it. Gives nothing if the clip is off the stage
// or covered at all the points tried.
std::optional<Vec2> FindPressPoint(const Clip& clip) {
    rt::Stage& stage = rt::GetStage();
    const rt::Rect area = clip.StageBounds().Intersected({0, 0, stage.Size().x, stage.Size().y});
    if (area.Empty()) return std::nullopt;
    // The 49 points of the coarse grid usually do; the 961 of the fine one are tried when none of
    // them hits, as with thin or mostly covered clips.
    for (const int steps : {7, 31}) {
        std::vector<Vec2> hits;
        Vec2 sum;
        for (int row = 0; row < steps; ++row) {
            for (int column = 0; column < steps; ++column) {
                // Takes the middle of each grid cell: a width of 70 in 7 steps gives 5, 15 and so
                // on up to 65, keeping off the edges.
                const Vec2 point{area.x + area.width * (column + 0.5) / steps,
                                 area.y + area.height * (row + 0.5) / steps};
                if (clip.Contains(*stage.HitTest(point))) sum += hits.emplace_back(point);
            }
        }
        if (hits.empty()) continue;
        const Vec2 middle = sum / static_cast<double>(hits.size());
        // The mean of the hits can itself miss, as in the hole of a ring, so the hit nearest to it
        // is returned.
        return std::ranges::min(hits, {}, [&](Vec2 point) { return (point - middle).Length(); });
    }
    return std::nullopt;
}

std::vector<ClipRef> FindControls() {
    std::vector<ClipRef> controls;
    ForEachClip(rt::GetStage().shared_from_this(), [&](const ClipRef& clip) {
        // A clip counts as a control if it shows the hand or listens for the mouse button. The one
        // without a parent, the stage itself, is left out.
        if (clip->Parent() && (clip->HandCursor() || clip->HasListener(event::kMouseDown))) controls.push_back(clip);
    });
    return controls;
}

std::string Evaluate(const std::string& value) {
    const std::size_t open = value.find('(');
    if (open == value.npos || !value.ends_with(')')) return EvaluateOfGame(value);
    // Cuts off the name, the opening bracket and the closing one: "x(hero)" has 7 characters with
    // the bracket at 1, which leaves 4 for "hero".
    return EvaluateOfTarget(value.substr(0, open), value.substr(open + 1, value.size() - open - 2));
}

Condition::Condition(std::span<const std::string> words) {
    if (words.size() != 3) throw Failure("expected VALUE OP LITERAL");
    m_value = words[0];
    m_operator = words[1];
    // Matches the way Text writes booleans, so "visible(hero) == true" compares 1 with 1.
    m_literal = words[2] == "true" ? "1" : words[2] == "false" ? "0" : words[2];
}

bool Condition::Holds() {
    // Kept so that Describe can tell what was found when the condition fails.
    m_found = Evaluate(m_value);
    // Missing things fail "!=" too, so a script cannot pass by comparing something that is not
    // there.
    if (m_found == kMissing) return false;
    const auto found = rt::ParseNumber(m_found), wanted = rt::ParseNumber(m_literal);
    // Compares as numbers when both sides are numbers, so 1 equals 1.0, and otherwise as text. The
    // outer comparison flips the result for "!=".
    if (m_operator == "==" || m_operator == "!=")
        return (found && wanted ? found == wanted : m_found == m_literal) == (m_operator == "==");
    if (!found || !wanted) throw Failure("only numbers have an order: " + Describe());
    if (m_operator == "<") return found < wanted;
    if (m_operator == "<=") return found <= wanted;
    if (m_operator == ">") return found > wanted;
    if (m_operator == ">=") return found >= wanted;
    throw Failure("unknown operator \"" + m_operator + "\"");
}

// Boils the state down to one number, for telling whether two runs agree. Each value is mixed in
// by xor and multiplication, so the order of clips and bodies matters as well as their values.
std::uint64_t StateHash() {
    std::uint64_t hash = 14695981039346656037U;
    const auto add = [&](double value) {
        // Rounds to thousandths, so 1.2336 and 1.2344 count as the same. The multiplication is
        // unsigned and wraps without harm.
        hash = (hash ^ static_cast<std::uint64_t>(std::llround(value * 1000))) * 1099511628211U;
    };
    // Clips add just their current frame; a clip that has merely moved does not change the hash.
    ForEachClip(rt::GetStage().shared_from_this(), [&](const ClipRef& clip) { add(clip->CurrentFrame()); });
    // Without a physics world the clips alone make up the hash.
    if (!SpaceWorldManager::IsWorldExist()) return hash;
    for (const BodyRef& body : SpaceWorldManager::GetSpace().Bodies()) {
        for (const double value : {body->Position().x, body->Position().y, body->Rotation()}) add(value);
    }
    return hash;
}

}  // namespace playthrough
