/*
 * Compiles the parsed lines of one clip into a `Symbol`: its layers, labels, actions and the
 * values of its properties on each frame. The top lines are sorted into acts and layers; masks are
 * then matched, the frame count is set, and the acts are compiled in order, each writing into the
 * same per-frame arrays. Jumps within the clip are checked after that, and the differences between
 * neighbouring frames are worked out last. A `group` goes through `CompileSymbol` again and
 * becomes a symbol of its own. Errors are raised through `Line::Fail`, which does not return.
 */
#include "runtime/content/SymbolCompiler.h"

#include <fmt/core.h>

#include "runtime/content/Easing.h"
#include "runtime/content/PoseWords.h"

namespace rt {
namespace {

using Words = std::span<const std::string>;

// Bounds the end number written on an `@` line and the distance between the two ends of a loop's
// range, so 0..20000 still passes and gives 20001 values.
constexpr int kMaxFrames = 20000;

/// A stretch of the timeline: one `@` line and the lines under it.
struct Act {
    // Points into the lines that `Compile` holds, as `ending` does, so an act must not outlive
    // them.
    const Line* line;
    // Frames count from 1 and both ends belong to the act, so an array index is the frame less 1.
    int first = 1;
    int last = 1;
    bool keepsPose = false;
    // The words left after the frames and `keep`: actions for the act's last frame.
    Words ending;
};

/// Replaces each `for NAME in VALUES` by its lines, once for each value.
std::vector<Line> ExpandLoops(const std::vector<Line>& lines) {
    // Works on one level: the children of a line that is no loop stay as they are, which is why
    // `CompileAct` calls this again for the lines under an act.
    std::vector<Line> expanded;
    for (const Line& line : lines) {
        if (line.words[0] != "for") {
            expanded.push_back(line);
            continue;
        }
        if (line.words.size() < 4 || line.words[2] != "in") line.Fail("expected: for NAME in VALUES");
        std::vector<std::string> values(line.words.begin() + 3, line.words.end());
        if (const std::size_t dots = values[0].find(".."); dots != std::string::npos) {
            const auto from = ParseInteger(values[0].substr(0, dots)), to = ParseInteger(values[0].substr(dots + 2));
            // Tested before the values are built, so a huge range fails at once. A range that runs
            // backwards, such as 5..3, passes and gives no lines.
            if (!from || !to || *to - static_cast<long>(*from) > kMaxFrames)
                line.Fail("bad range \"" + values[0] + "\"");
            values.clear();
            for (int i = *from; i <= *to; ++i) values.push_back(std::to_string(i));
        }
        // Several names can walk together: `for n/side in 1/left 2/right` runs once with n=1,
        // side=left and once with n=2, side=right.
        const std::vector<std::string> names = Split(line.words[1], '/');
        for (const std::string& value : values) {
            const std::vector<std::string> parts = Split(value, '/');
            if (parts.size() != names.size()) line.Fail("\"" + value + "\" does not match \"" + line.words[1] + "\"");
            Arguments arguments;
            for (std::size_t i = 0; i < names.size(); ++i) arguments[names[i]] = parts[i];
            // Inner loops are expanded after the outer value is put in, so an inner range can use
            // the outer name.
            std::ranges::move(ExpandLoops(Substitute(line.children, arguments, {})), std::back_inserter(expanded));
        }
    }
    return expanded;
}

// Fills one symbol and serves for one call of `Compile`, since the sources, jumps and last frame
// it gathers are not reset. It keeps references, so library and symbol must outlive it.
class Compiler {
public:
    Compiler(Library& library, Symbol& symbol) : m_library(library), m_symbol(symbol) {}

    void Compile(const std::vector<Line>& source) {
        // Has to live until the end of this method: the acts and `m_sources` point into it.
        const std::vector<Line> lines = ExpandLoops(source);
        std::vector<Act> acts;
        for (const Line& line : lines) {
            if (line.words[0].starts_with('@')) {
                // An act needs the last frame of the one before it to place itself; the first gets
                // 0 and so starts on frame 1 unless it says otherwise.
                acts.push_back(ReadAct(line, acts.empty() ? 0 : acts.back().last));
            } else if (line.words == std::vector<std::string>{"nomouse"}) {
                m_symbol.takesPointer = false;
            } else {
                // Layers are put in at once while acts wait, so an act may stand above the layers
                // it moves.
                AddLayers(line);
            }
        }
        // Waits until all layers are in, so that a mask may be named before the line that makes
        // it. If the name fits several unnamed layers, the first is taken.
        for (std::size_t i = 0; i < m_sources.size(); ++i) {
            if (m_sources[i].mask) m_symbol.layers[i].mask = FindLayers(*m_sources[i].line, *m_sources[i].mask).front();
        }
        // Must come before the acts are compiled, because `ValuesOf` sizes its arrays by it.
        // Without acts the symbol keeps the count it was made with.
        if (!acts.empty()) m_symbol.frameCount = acts.back().last;
        for (const Act& act : acts) CompileAct(act);
        // Labels can be added out of frame order by `label` in an action list. The sort is stable,
        // so labels on one frame keep the order in which they were added.
        std::ranges::stable_sort(m_symbol.labels, {}, &Label::frame);
        for (const auto& [line, frame] : m_ownJumps) CheckFrame(line, &m_symbol, frame);
        PlanSteps();
    }

private:
    struct LayerSource {
        const Line* line;
        std::string symbolName;
        std::shared_ptr<const Symbol> symbol;  ///< Null unless the child is a clip of the content.
        std::optional<std::string> mask;
    };

    // Layers.

    void AddLayers(const Line& line) {
        // In `hat = Hat 10,20` the symbol is the third word and the parameters start at the
        // fourth; in `Hat 10,20` they are the first and second.
        const bool named = line.words.size() > 2 && line.words[1] == "=";
        const std::string name = named ? line.words[0] : "";
        const std::string& what = line.words[named ? 2 : 0];
        if (what.ends_with(':')) line.Fail("keys belong under an act (a line that starts with @)");
        Params params(line, Words(line.words).subspan(named ? 3 : 1));

        std::vector<Vec2> places;
        while (const auto place = params.Point()) places.push_back(*place);
        Layer layer{.name = name};
        for (const auto& [property, value] : TakePoseChanges(params, Pose())) layer.rest[property] = value;
        // Comes after the pose is read, so it mirrors whatever scale was given: 2 becomes -2.
        if (params.Flag("flip")) layer.rest[Property::ScaleX] *= -1;
        layer.takesPointer = !params.Flag("nomouse");
        layer.idleMotions = TakeIdleMotions(params);
        layer.firstAction = TakeCue(params);
        LayerSource source{&line, what, nullptr, params.Text("mask")};

        // A group closes its parameters here and compiles the lines under it; for anything else
        // the words not yet taken are handed on to `Resolve`.
        Library::Recipe recipe;
        if (what == "group") {
            params.Finish();
            recipe = Library::RecipeOf(
                CompileSymbol(m_library, m_symbol.name + "." + (named ? name : what), line.where, line.children));
        } else {
            if (!line.children.empty()) line.children.front().Fail("only a group or an act has lines under it");
            recipe = m_library.Resolve(what, params);
        }
        layer.make = recipe.make;
        source.symbol = recipe.symbol;
        // The label belongs to the child, so it is looked up there. A child without a symbol can
        // be given a frame number but not a label.
        if (layer.firstAction) CheckFrame(line, source.symbol.get(), layer.firstAction->frame);

        if (places.empty()) return PutLayer(layer, source);
        // One layer for each place: `star = Star 10,20 30,40` makes star1 and star2, while a
        // single place keeps the plain name. Unnamed copies stay unnamed and are found together by
        // their symbol.
        for (std::size_t i = 0; i < places.size(); ++i) {
            layer.rest[Property::X] = places[i].x;
            layer.rest[Property::Y] = places[i].y;
            if (named && places.size() > 1) layer.name = name + std::to_string(i + 1);
            PutLayer(layer, source);
            // Copies in a row would sway as one.
            for (IdleMotion& motion : layer.idleMotions) motion.phase += 0.382;
        }
    }

    /// A layer takes the place of an earlier one of its name: that is how a derived clip swaps a part.
    void PutLayer(const Layer& layer, const LayerSource& source) {
        auto& layers = m_symbol.layers;
        // Without a name, or with a new one, the index is one past the end and the layer is
        // appended. A replacement keeps the old index and with it the place among the layers, but
        // nothing else of the old layer or its source.
        const std::size_t index =
            layer.name.empty() ? layers.size() : std::ranges::find(layers, layer.name, &Layer::name) - layers.begin();
        layers.resize(std::max(layers.size(), index + 1));
        m_sources.resize(layers.size());
        layers[index] = layer;
        m_sources[index] = source;
    }

    /// By instance name, or all the unnamed ones of that symbol.
    std::vector<std::size_t> FindLayers(const Line& line, const std::string& name) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < m_sources.size(); ++i) {
            const std::string& own = m_symbol.layers[i].name;
            // An exact instance name wins even when unnamed layers of that symbol were found
            // before it. The result is never empty, so callers may take `front()`.
            if (own == name) return {i};
            if (own.empty() && m_sources[i].symbolName == name) found.push_back(i);
        }
        if (found.empty()) line.Fail("unknown child \"" + name + "\"");
        return found;
    }

    // Acts.

    static Act ReadAct(const Line& line, int previousLast) {
        // With no frames given an act is one frame long. After frame 10, `@walk 12` means a length
        // and covers 11 to 22, while `@walk 15-20` names the frames themselves and leaves 11 to 14
        // to no act. A length of 0 would end before it starts and fails below.
        Act act{&line, previousLast + 1, previousLast + 1, false, Words(line.words).subspan(1)};
        if (!act.ending.empty() && std::isdigit(static_cast<unsigned char>(act.ending[0][0]))) {
            const std::vector<std::string> ends = Split(act.ending[0], '-');
            const auto from = ParseInteger(ends.front()), to = ParseInteger(ends.back());
            if (!from || !to || ends.size() > 2 || *to > kMaxFrames) line.Fail("bad frames \"" + act.ending[0] + "\"");
            if (ends.size() == 2) act.first = *from;
            act.last = ends.size() == 2 ? *to : previousLast + *to;
            if (act.first <= previousLast || act.last < act.first) {
                line.Fail(fmt::format("frames \"{}\" do not follow frame {}", act.ending[0], previousLast));
            }
            act.ending = act.ending.subspan(1);
        }
        act.keepsPose = !act.ending.empty() && act.ending[0] == "keep";
        // Drops one word if `keep` was there and none otherwise.
        act.ending = act.ending.subspan(act.keepsPose);
        return act;
    }

    void CompileAct(const Act& act) {
        for (const std::string& label : Split(act.line->words[0].substr(1), ',')) AddLabel(*act.line, label, act.first);
        // Copies the last frame of the act before over this whole act, ahead of the keys, so that
        // they start from the held pose. Without `keep` the frames still have the rest values from
        // `ValuesOf`. An empty array means the property has had no key yet and is at rest anyway.
        if (act.keepsPose && act.first > 1) {
            const auto hold = [&](std::vector<float>& values) {
                if (!values.empty())
                    std::fill(&values[act.first - 1], values.data() + act.last, values[m_previousLast - 1]);
            };
            for (Layer& layer : m_symbol.layers) {
                hold(layer.presence);
                for (Track& track : layer.tracks) hold(track.values);
            }
        }
        for (const Line& line : ExpandLoops(act.line->children)) {
            const Words words(line.words);
            if (words[0] == "at" && words.size() > 2) {
                AddActions(act, line, FrameIn(act, line, words[1]), words.subspan(2));
            } else if (words[0].ends_with(':')) {
                for (const std::string& name : Split(words[0].substr(0, words[0].size() - 1), ',')) {
                    for (const std::size_t layer : FindLayers(line, name)) AddKeys(act, line, layer);
                }
            } else {
                line.Fail("expected \"CHILD: keys\" or \"at FRAME actions\", not \"" + words[0] + "\"");
            }
        }
        // Comes after the lines of the act, so these actions stand behind those that an `at end`
        // line or a key put on the same frame.
        AddActions(act, *act.line, act.last, act.ending);
        m_previousLast = act.last;
    }

    void AddLabel(const Line& line, const std::string& label, int frame) {
        if (label.empty()) return;
        if (m_symbol.FindLabel(label)) line.Fail("the label \"" + label + "\" is there twice");
        m_symbol.labels.push_back({label, frame});
    }

    /// The clip's frame for a number that counts from the act's start.
    static int FrameIn(const Act& act, const Line& line, const std::string& word) {
        // In an act over frames 11 to 22, "1" gives 11, "12" and "end" give 22, and "13" fails.
        if (word == "end") return act.last;
        const auto number = ParseInteger(word);
        const int length = act.last - act.first + 1;
        if (!number || *number < 1 || *number > length)
            line.Fail(fmt::format("bad frame \"{}\": the act has {}", word, length));
        return act.first + *number - 1;
    }

    static void CheckFrame(const Line& line, const Symbol* symbol, const FrameRef& frame) {
        // Numbers pass unchecked; a label needs a symbol that has it, so a null symbol fails for
        // any label.
        const auto* label = std::get_if<std::string>(&frame);
        if (label && !(symbol && symbol->FindLabel(*label))) line.Fail("unknown label \"" + *label + "\"");
    }

    void AddActions(const Act& act, const Line& line, int frame, Words words) {
        using Kind = Action::Kind;
        static const std::map<std::string, Kind> kinds = {
            {"stop", Kind::Stop},        {"resume", Kind::Play},      {"goto", Kind::GotoAndStop},
            {"play", Kind::GotoAndPlay}, {"loop", Kind::GotoAndPlay}, {"repeat", Kind::Repeat},
            {"hide", Kind::Hide},        {"show", Kind::Show},        {"remove", Kind::Remove}};
        // Lives across the words, so a `CHILD:` prefix holds for all the actions after it: in
        // `stop door: play open hide`, the clip itself stops, and `play` and `hide` go to door.
        Action action;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string& word = words[i];
            // Moves `i` on, so the loop does not read the argument as an action. `word` still
            // refers to the action itself.
            const auto argument = [&]() -> const std::string& {
                if (++i == words.size()) line.Fail("\"" + word + "\" needs a word after it");
                return words[i];
            };
            if (word == "label") {
                AddLabel(line, argument(), frame);
                continue;
            }
            if (word.ends_with(':')) {
                const std::string path = word.substr(0, word.size() - 1);
                const std::size_t dot = path.find('.');
                // In `door.handle:` door is a layer of this clip, and "handle" is left as a path
                // to follow inside it.
                action.layer = FindLayers(line, path.substr(0, dot)).front();
                action.path = dot == path.npos ? "" : path.substr(dot + 1);
                continue;
            }
            if (!kinds.contains(word)) line.Fail("unknown action \"" + word + "\"");
            action.kind = kinds.at(word);
            // `goto` and `play` name their target; `loop` and `repeat` go back to the start of the
            // act.
            action.frame = word == "goto" || word == "play" ? ToFrameRef(argument()) : act.first;
            // A word that is no number becomes 0 and fails in the next line along with 0 and
            // negative counts.
            if (word == "repeat") action.passes = ParseInteger(argument()).value_or(0);
            if (word == "repeat" && action.passes < 1) line.Fail("bad number \"" + words[i] + "\"");
            // The label may belong to an act not compiled yet, so the check waits. `line` can be a
            // copy that dies with the loop in `CompileAct`, so a new one is kept that carries just
            // the place for the message.
            if (!action.layer) m_ownJumps.emplace_back(Line{.where = line.where}, action.frame);
            // With a path the target lies deeper than the layer's own symbol, so its label is not
            // checked here.
            if (action.layer && action.path.empty())
                CheckFrame(line, m_sources[*action.layer].symbol.get(), action.frame);
            m_symbol.actions[frame].push_back(action);
        }
    }

    /// Most of a timeline holds most of its values from one frame to the next, so a clip that plays on need only
    /// be told what differs, and most frames have no actions to look for.
    void PlanSteps() {
        const std::vector<Layer>& layers = m_symbol.layers;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (layers[i].mask) m_symbol.maskedLayers.push_back(i);
        }
        m_symbol.actsOn.resize(m_symbol.frameCount);
        for (const auto& [frame, actions] : m_symbol.actions) m_symbol.actsOn[frame - 1] = !actions.empty();
        // A clip of one frame has nothing to step to and gets neither steps nor starts.
        if (m_symbol.frameCount < 2) return;
        std::vector<FrameStep>& steps = m_symbol.steps;
        // The steps of frame f run from `stepStarts[f - 1]` up to `stepStarts[f]`, so there is one
        // more start than there are frames.
        m_symbol.stepStarts.push_back(0);
        for (int frame = 1; frame <= m_symbol.frameCount; ++frame) {
            // Frame 1 is compared with the last frame, for a clip that runs round. Values 0, 5, 5
            // give a step to 0 on frame 1, a step to 5 on frame 2 and none on frame 3.
            const int before = frame == 1 ? m_symbol.frameCount : frame - 1;
            for (std::uint32_t i = 0; i < layers.size(); ++i) {
                const Layer& layer = layers[i];
                const bool was = layer.IsPresentOn(before), is = layer.IsPresentOn(frame);
                if (was != is)
                    steps.push_back({.layer = i, .kind = is ? FrameStep::Kind::Arrive : FrameStep::Kind::Leave});
                // A layer that arrives gets no steps for its properties, so whoever handles
                // `Arrive` must set all its values for that frame.
                if (was != is || !is) continue;
                for (const Track& track : layer.tracks) {
                    const float value = track.values[frame - 1];
                    if (value != track.values[before - 1])
                        steps.push_back({.layer = i, .property = track.property, .value = value});
                }
            }
            m_symbol.stepStarts.push_back(static_cast<std::uint32_t>(steps.size()));
        }
    }

    // Keys.

    void AddKeys(const Act& act, const Line& line, std::size_t layer) {
        int previous = act.first;
        for (auto start = line.words.begin(); start != line.words.end();) {
            // The `++start` skips the `CHILD:` word the first time and the "|" each time after. A
            // key starts from the frame of the one before it, the first from the start of the act.
            const auto end = std::find(++start, line.words.end(), "|");
            previous = AddKey(act, line, layer, Words(start, end), previous);
            start = end;
        }
    }

    /// Returns the key's frame.
    int AddKey(const Act& act, const Line& line, std::size_t index, Words words, int from) {
        int to = from;
        // A comma marks a position, so "10,20" is left to the parameters, while "10", "5-10" and
        // "end" are times. A key without a time falls on the frame of the one before.
        const bool timed =
            !words.empty() && (words[0] == "end" || (std::isdigit(static_cast<unsigned char>(words[0][0])) &&
                                                     words[0].find(',') == std::string::npos));
        if (timed) {
            const std::vector<std::string> ends = Split(words[0], '-');
            to = FrameIn(act, line, ends.back());
            // "5-10" holds the value until frame 5 and moves from there; plain "10" moves all the
            // way from the previous key.
            if (ends.size() > 1) from = FrameIn(act, line, ends.front());
            if (to < from) line.Fail("the key \"" + words[0] + "\" lies before the one ahead of it");
        }

        Layer& layer = m_symbol.layers[index];
        Params params(line, words.subspan(timed));
        PoseChanges changes;
        // Brings back the properties that have a track, since the others never left their rest
        // value. Visibility is left alone, and a property also named in this key takes the named
        // value instead.
        if (params.Flag("rest")) {
            for (const Track& track : layer.tracks) {
                if (track.property != Property::Visible)
                    changes.emplace_back(track.property, layer.rest[track.property]);
            }
        }
        for (const auto& change : TakePoseChanges(params, layer.rest)) {
            std::erase_if(changes, [&](const auto& earlier) { return earlier.first == change.first; });
            changes.push_back(change);
        }
        const Easing easing = TakeEasing(params);
        if (auto cue = TakeCue(params)) {
            CheckFrame(line, m_sources[index].symbol.get(), cue->frame);
            cue->layer = index;
            m_symbol.actions[to].push_back(*cue);
        }
        params.Finish();

        for (const auto& [property, target] : changes) {
            std::vector<float>& values = ValuesOf(layer, property);
            const bool switches = property == Property::Visible || property == Property::Present;
            // Read before the loop writes over it. With even easing from 0 on frame 1 to 100 on
            // frame 5, frame 3 gets 50. The target is then held to the end of the act, where later
            // keys write over it.
            const double start = values[from - 1];
            for (int frame = switches ? to : from; frame <= act.last; ++frame) {
                // From `to` on the share is 1 without a division, which also covers a key with
                // `from` equal to `to`. Switches do not blend: they change on `to`.
                const double share =
                    switches ? 1 : easing(frame >= to ? 1 : static_cast<double>(frame - from) / (to - from));
                values[frame - 1] = static_cast<float>(std::lerp(start, target, share));
            }
        }
        return to;
    }

    std::vector<float>& ValuesOf(Layer& layer, Property property) const {
        std::vector<float>* values = &layer.presence;
        if (property != Property::Present) {
            const auto track = std::ranges::find(layer.tracks, property, &Track::property);
            values = &(track != layer.tracks.end() ? *track : layer.tracks.emplace_back(Track{property, {}})).values;
        }
        // Fills just the new elements, so a first use sets all frames to the rest value and later
        // calls change nothing. The reference is good until another track is added to this layer.
        values->resize(m_symbol.frameCount, static_cast<float>(layer.rest[property]));
        return *values;
    }

    Library& m_library;
    Symbol& m_symbol;
    std::vector<LayerSource> m_sources;                 ///< In step with the symbol's layers.
    std::vector<std::pair<Line, FrameRef>> m_ownJumps;  ///< Checked once all labels are known.
    // The last frame of the act compiled before, from which `keep` copies.
    int m_previousLast = 1;
};

}  // namespace

std::shared_ptr<const Symbol> CompileSymbol(Library& library, const std::string& name, const std::string& where,
                                            const std::vector<Line>& lines) {
    const auto symbol = std::make_shared<Symbol>(Symbol{.name = name, .where = where});
    Compiler(library, *symbol).Compile(lines);
    return symbol;
}

}  // namespace rt
