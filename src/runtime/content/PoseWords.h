#pragma once

#include "runtime/content/Params.h"
#include "runtime/display/Symbol.h"

namespace rt {

using PoseChanges = std::vector<std::pair<Property, double>>;

/// Takes the words that set properties. The relative ones (`dx`, `ds` and so on) count from `rest`.
PoseChanges TakePoseChanges(Params& params, const Pose& rest);

/// Takes the words such as `~r=3/120` and `>x=900/4000/.5`.
std::vector<IdleMotion> TakeIdleMotions(Params& params);

/// Takes `frame=` (go there and stop) or `play=`.
std::optional<Action> TakeCue(Params& params);

FrameRef ToFrameRef(const std::string& word);

}  // namespace rt
