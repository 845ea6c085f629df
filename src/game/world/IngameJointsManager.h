#pragma once

#include "game/helpers/SingleInstance.h"
#include "game/world/Joints.h"
#include "runtime/RunState.h"

namespace game {

/// The joints that the running level's layouts have made, in the order of building.
class IngameJointsManager : SingleInstance<IngameJointsManager> {
public:
    static void AddJoint(const std::shared_ptr<IDJoint>& descriptor);
    /// Builds the joint descriptors among the clip's children. Their bodies must exist.
    static void InitJointInMovieClip(const ClipRef& clip);
    /// The first one built, or null.
    static IJointRef GetJointByName(std::string_view name);
    static void Destroy();
    static std::vector<IJointRef>& GetJointArray() { return s_joints; }

private:
    static inline std::vector<IJointRef> s_joints;
    static inline const rt::RunState s_runState{s_joints};
};

}  // namespace game
