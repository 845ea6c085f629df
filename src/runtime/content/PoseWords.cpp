/*
 * Reads the words of a content line that describe a pose, an idle motion or a cue. One table of
 * short names serves both the pose words and the idle motions. Each function takes its own words
 * from the params and leaves the others there.
 */
#include "runtime/content/PoseWords.h"

namespace rt {
namespace {

using enum Property;

constexpr std::pair<const char*, Property> kNames[] = {
    {"x", X},      {"y", Y},       {"r", Rotation}, {"sx", ScaleX},   {"sy", ScaleY},
    {"s", ScaleX}, {"lean", Skew}, {"a", Alpha},    {"light", Light},
};

}  // namespace

PoseChanges TakePoseChanges(Params& params, const Pose& rest) {
    PoseChanges changes;
    if (const auto point = params.Point()) changes = {{X, point->x}, {Y, point->y}};
    for (const auto& [name, property] : kNames) {
        // Both are taken even though the absolute one wins, so "dx" beside "x" is not left over.
        const auto absolute = params.Number(name), relative = params.Number(std::string("d") + name);
        if (!absolute && !relative) continue;
        const auto set = [&](Property target) {
            const bool multiplies = target == ScaleX || target == ScaleY;
            // Scales are multiplied, other properties added to: "dsx=2" on 1.5 gives 3, "dr=10" on
            // 30 gives 40.
            changes.emplace_back(target, absolute     ? *absolute
                                         : multiplies ? rest[target] * *relative
                                                      : rest[target] + *relative);
        };
        set(property);
        // Each axis starts from its own rest value, so "ds=2" turns scales of 2 and 3 into 4 and
        // 6.
        if (name == std::string_view("s")) set(ScaleY);
    }
    if (params.Has("tint")) {
        const Color tint = params.ColorOf("tint", {});
        changes.insert(changes.end(), {{Red, tint.r}, {Green, tint.g}, {Blue, tint.b}});
    }
    if (params.Flag("hide")) changes.emplace_back(Visible, 0);
    if (params.Flag("show")) changes.emplace_back(Visible, 1);
    if (params.Flag("off")) changes.emplace_back(Present, 0);
    if (params.Flag("on")) changes.emplace_back(Present, 1);
    return changes;
}

std::vector<IdleMotion> TakeIdleMotions(Params& params) {
    std::vector<IdleMotion> motions;
    for (const std::string kind : {"~", ">"}) {
        for (const auto& [name, property] : kNames) {
            const auto text = params.Text(kind + name);
            if (!text) continue;
            std::vector<double> numbers;
            for (const std::string& part : Split(*text, '/')) {
                const auto number = ParseNumber(part);
                if (!number) params.Fail("bad number \"" + part + "\"");
                numbers.push_back(*number);
            }
            if (numbers.size() < 2 || numbers.size() > 3 || numbers[1] <= 0)
                params.Fail("\"" + *text + "\" is not AMOUNT/FRAMES[/PHASE]");
            // Adds a zero phase when none is given: "3/120" becomes 3, 120, 0.
            numbers.resize(3);
            motions.push_back({property, kind == ">", numbers[0], numbers[1], numbers[2]});
            // A copy is made first, as growing the vector could move what back() refers to.
            if (name == std::string_view("s")) motions.emplace_back(IdleMotion(motions.back())).property = ScaleY;
        }
    }
    return motions;
}

std::optional<Action> TakeCue(Params& params) {
    if (const auto frame = params.Text("frame"))
        return Action{.kind = Action::Kind::GotoAndStop, .frame = ToFrameRef(*frame)};
    if (const auto frame = params.Text("play"))
        return Action{.kind = Action::Kind::GotoAndPlay, .frame = ToFrameRef(*frame)};
    return std::nullopt;
}

// "12" is a frame number and "open" a name; "+3" is a name too, as ParseInteger takes no plus
// sign.
FrameRef ToFrameRef(const std::string& word) {
    const auto number = ParseInteger(word);
    return number ? FrameRef(*number) : FrameRef(word);
}

}  // namespace rt
