#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/display/Events.h"

namespace rt {

/// What a timeline can animate on a child.
enum class Property { X, Y, Rotation, ScaleX, ScaleY, Skew, Alpha, Light, Red, Green, Blue, Visible, Present, Count };

class Pose {
public:
    double& operator[](Property property) { return m_values[static_cast<std::size_t>(property)]; }
    double operator[](Property property) const { return m_values[static_cast<std::size_t>(property)]; }

private:
    std::array<double, static_cast<std::size_t>(Property::Count)> m_values{0, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1};
};

/// One property's value on every frame.
struct Track {
    Property property;
    std::vector<float> values;
};

/// An endless motion added to a property, whatever frame the parent shows. It moves the picture only: the property
/// reads back without it.
struct IdleMotion {
    Property property = Property::X;
    bool sawtooth = false;  ///< From 0 to the amplitude, again and again; otherwise a sine.
    double amplitude = 0;
    double period = 1;  ///< Frames.
    double phase = 0;   ///< Share of a period.

    double At(int frame) const {
        const double turns = frame / period + phase;
        return amplitude * (sawtooth ? turns - std::floor(turns) : std::sin(2 * std::numbers::pi * turns));
    }
};

/// A frame's number or its label.
using FrameRef = std::variant<int, std::string>;

/// A stock frame script.
struct Action {
    enum class Kind { Stop, Play, GotoAndStop, GotoAndPlay, Repeat, Hide, Show, Remove };

    Kind kind = Kind::Stop;
    FrameRef frame = 1;
    int passes = 0;                    ///< Repeat: play from `frame` again until this many passes are done.
    std::optional<std::size_t> layer;  ///< Acts on that child, not on the clip itself...
    std::string path;                  ///< ...or on this descendant of the child.
};

/// One child of a symbol, over all frames.
struct Layer {
    std::string name;
    std::function<ClipRef()> make;
    Pose rest;
    std::vector<Track> tracks;
    std::vector<float> presence;  ///< By frame; empty when it never changes.
    std::vector<IdleMotion> idleMotions;
    std::optional<Action> firstAction;  ///< Done to the child when it is made.
    std::optional<std::size_t> mask;    ///< The layer that masks this one.
    bool takesPointer = true;

    bool IsPresentOn(int frame) const {
        return (presence.empty() ? rest[Property::Present] : presence[frame - 1]) != 0;
    }
};

/// One thing that differs between a frame and the one before it, for a clip that plays on.
struct FrameStep {
    enum class Kind : std::uint8_t { Assign, Arrive, Leave };

    std::uint32_t layer = 0;
    Kind kind = Kind::Assign;
    Property property = Property::X;  ///< Assign: the property and its value on the new frame.
    float value = 0;
};

struct Label {
    std::string name;
    int frame;
};

/// The unchanging description that clips are made from.
struct Symbol {
    std::string name;
    std::string where;  ///< File and line, for errors.
    int frameCount = 1;
    bool takesPointer = true;
    std::vector<Layer> layers;
    std::vector<Label> labels;  ///< By frame.
    std::map<int, std::vector<Action>> actions;
    /// What a clip that plays on changes as it enters frame F from the frame before it (the last frame, for the
    /// first): steps from stepStarts[F - 1] up to stepStarts[F], by the layers' order. Empty with a single frame.
    std::vector<FrameStep> steps;
    std::vector<std::uint32_t> stepStarts;
    std::vector<std::size_t> maskedLayers;
    std::vector<bool> actsOn;  ///< By frame: whether `actions` has any there.

    std::optional<int> FindLabel(std::string_view label) const {
        const auto found = std::ranges::find(labels, label, &Label::name);
        return found == labels.end() ? std::nullopt : std::optional(found->frame);
    }
};

}  // namespace rt
