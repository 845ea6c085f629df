// The half of Clip that plays its symbol.

#include "runtime/display/Clip.h"

namespace rt {
namespace {

/// Scripts jump to frames whose scripts jump; deeper than this they are going round in a circle.
constexpr int kMaxNestedJumps = 64;

class JumpDepth {
public:
    JumpDepth() { ++s_depth; }
    ~JumpDepth() { --s_depth; }
    bool IsTooDeep() const { return s_depth > kMaxNestedJumps; }

private:
    static inline int s_depth = 0;
};

}  // namespace

ClipRef Clip::Instantiate(std::shared_ptr<const Symbol> symbol) {
    ClipRef clip = Create();
    clip->m_symbolName = symbol->name;
    clip->m_layers.resize(symbol->layers.size());
    clip->SetMouseHandling(symbol->takesPointer);
    clip->m_totalFrames = symbol->frameCount;
    clip->m_symbol = std::move(symbol);
    clip->BuildFrame();
    clip->RunScripts();
    return clip;
}

const std::string& Clip::CurrentLabel() const {
    static const std::string none;
    if (!m_symbol) return none;
    const auto after = std::ranges::upper_bound(m_symbol->labels, m_frame, {}, &Label::frame);
    return after == m_symbol->labels.begin() ? none : std::prev(after)->name;
}

void Clip::SetPlayingThroughout(bool playing) {
    m_playing = m_idling = playing;
    if (playing) MayAdvance();
    for (const ClipRef& child : m_children) child->SetPlayingThroughout(playing);
}

void Clip::Goto(const FrameRef& frame, bool play) {
    int number = 1;
    if (const auto* label = std::get_if<std::string>(&frame)) {
        if (!HasLabel(*label)) Fail("has no label \"" + *label + "\"");
        number = *m_symbol->FindLabel(*label);
    } else {
        number = std::clamp(std::get<int>(frame), 1, TotalFrames());
    }
    m_playing = play;
    if (play) MayAdvance();
    if (number == m_frame) return;

    const JumpDepth depth;
    if (depth.IsTooDeep()) Fail("jumps from frame to frame without end");
    m_frame = number;
    ++m_jumps;
    BuildFrame();
    RunScripts();
}

void Clip::AdvanceTimelines() {
    // The list's room is kept from tick to tick; a script that advanced timelines itself would get a new one.
    static std::vector<ClipRef> spare;
    std::vector<ClipRef> entered = std::move(spare);
    Advance(entered);
    // Parents first. A clip that an earlier script has sent elsewhere has run the scripts of its new frame instead.
    for (auto clip = entered.rbegin(); clip != entered.rend(); ++clip) {
        if ((*clip)->m_scriptsDue) (*clip)->RunScripts();
    }
    entered.clear();
    spare = std::move(entered);
}

void Clip::MayAdvance() {
    for (Clip* clip = this; clip && !clip->m_mayAdvance; clip = clip->m_parent) clip->m_mayAdvance = true;
}

// Most of a scene stands still, so a branch in which nothing plays or idles is left alone until something in it
// starts, or a child that may move is added to it. A clip that may advance has a parent that may too.
void Clip::Advance(std::vector<ClipRef>& entered) {
    if (!m_mayAdvance) return;
    LoadChildrenAhead();
    for (const ClipRef& child : m_children) {
        if (child->m_mayAdvance && !child->m_children.empty()) __builtin_prefetch(child->m_children.data());
    }
    bool branchMoves = false;
    // Children go first, so that one made for the new frame starts on its own first frame.
    for (auto child = m_children.rbegin(); child != m_children.rend(); ++child) {
        (*child)->Advance(entered);
        branchMoves = branchMoves || (*child)->m_mayAdvance;
    }
    const bool idles = m_idling && !m_idleMotions.empty();
    if (idles) {
        ++m_idleFrame;
        m_matrix.reset();
    }
    m_mayAdvance = branchMoves || idles || IsPlaying();
    if (!IsPlaying()) return;
    m_frame = m_frame % TotalFrames() + 1;
    StepFrame();
    m_scriptsDue = true;
    entered.push_back(shared_from_this());
}

void Clip::BuildFrame() {
    const std::vector<Layer>& layers = m_symbol->layers;
    for (const Layer& layer : layers) {
        if (!layer.IsPresentOn(m_frame)) continue;
        for (const Track& track : layer.tracks) __builtin_prefetch(&track.values[m_frame - 1]);
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        ClipRef& child = m_layers[i];
        if (!layers[i].IsPresentOn(m_frame)) {
            RemoveChild(child);
            child.reset();
            continue;
        }
        if (!child) MakeLayer(i);
        AssignTracks(i);
    }
    SetMasks();
}

// Only what the timeline changes is set: whatever a step leaves alone still holds the value of the frame before,
// since a clip's properties change only by its parent's timeline or, for good, by code.
void Clip::StepFrame() {
    if (m_symbol->stepStarts.empty()) return BuildFrame();
    const FrameStep* const end = m_symbol->steps.data() + m_symbol->stepStarts[m_frame];
    for (const FrameStep* step = m_symbol->steps.data() + m_symbol->stepStarts[m_frame - 1]; step != end; ++step) {
        ClipRef& child = m_layers[step->layer];
        switch (step->kind) {
            case FrameStep::Kind::Assign:
                if (child && !child->m_setByCode[static_cast<std::size_t>(step->property)])
                    child->Assign(step->property, step->value);
                break;
            case FrameStep::Kind::Arrive:
                if (!child) MakeLayer(step->layer);
                AssignTracks(step->layer);
                break;
            case FrameStep::Kind::Leave:
                RemoveChild(child);
                child.reset();
                break;
        }
    }
    SetMasks();
}

void Clip::AssignTracks(std::size_t index) {
    Clip& child = *m_layers[index];
    for (const Track& track : m_symbol->layers[index].tracks) {
        if (!child.m_setByCode[static_cast<std::size_t>(track.property)])
            child.Assign(track.property, track.values[m_frame - 1]);
    }
}

void Clip::SetMasks() {
    for (const std::size_t i : m_symbol->maskedLayers) {
        if (m_layers[i]) m_layers[i]->SetMask(m_layers[*m_symbol->layers[i].mask]);
    }
}

void Clip::MakeLayer(std::size_t index) {
    const Layer& layer = m_symbol->layers[index];
    const ClipRef child = m_layers[index] = layer.make();
    child->m_name = layer.name;
    child->m_idleMotions = layer.idleMotions;
    child->m_isPlainArt = layer.name.empty() && !child->m_symbol;
    if (!layer.takesPointer) child->SetMouseHandling(false);
    for (std::size_t i = 0; i < child->m_setByCode.size(); ++i) {
        if (!child->m_setByCode[i]) child->Assign(static_cast<Property>(i), layer.rest[static_cast<Property>(i)]);
    }
    if (layer.firstAction) child->Perform(*layer.firstAction);

    // It goes just above the nearest lower layer that is still here.
    auto place = m_children.begin();
    for (std::size_t below = index; below-- > 0;) {
        if (m_layers[below] && m_layers[below]->m_parent == this) {
            place = std::ranges::find(m_children, m_layers[below]) + 1;
            break;
        }
    }
    Attach(child, place - m_children.begin());
}

void Clip::SetFrameScript(int frame, const std::shared_ptr<Handler>& handler) {
    if (frame < 1 || frame > TotalFrames()) Fail("has no frame " + std::to_string(frame) + " to put a script on");
    if (const auto earlier = m_frameScripts[frame].lock()) earlier->Remove();
    m_frameScripts[frame] = handler;
}

void Clip::RunScripts() {
    const ClipRef self = shared_from_this();
    const unsigned jumps = m_jumps;
    m_scriptsDue = false;
    if (m_frame == 1) m_passes = 0;

    if (const auto script = m_frameScripts.find(m_frame); script != m_frameScripts.end()) {
        if (const auto handler = script->second.lock()) {
            Event event("frameScript");
            event.target = self;
            handler->Call(event);
        }
    }
    if (m_jumps != jumps) return;
    if (m_removeAtLastFrame && m_frame == TotalFrames()) {
        Stop();
        RemoveFromParent();
        return;
    }

    if (!m_symbol->actsOn[m_frame - 1]) return;
    const auto actions = m_symbol->actions.find(m_frame);
    for (const Action& action : actions->second) {
        if (m_jumps != jumps) break;
        if (!action.layer) {
            Perform(action);
        } else if (const ClipRef child = m_layers[*action.layer]) {
            (action.path.empty() ? child : child->Child(action.path))->Perform(action);
        }
    }
}

void Clip::Perform(const Action& action) {
    switch (action.kind) {
        case Action::Kind::Stop:
            return Stop();
        case Action::Kind::Play:
            return Play();
        case Action::Kind::GotoAndStop:
            return GotoAndStop(action.frame);
        case Action::Kind::GotoAndPlay:
            return GotoAndPlay(action.frame);
        case Action::Kind::Hide:
            return SetVisible(false);
        case Action::Kind::Show:
            return SetVisible(true);
        case Action::Kind::Remove:
            return RemoveFromParent();
        case Action::Kind::Repeat:
            if (++m_passes < action.passes) GotoAndPlay(action.frame);
            return;
    }
}

}  // namespace rt
