/*
 * Turns joint descriptors into joint objects held in one static list, where a linear search finds
 * them by name. Each wrapper's constructor runs Create, so the physics joint is made before its
 * wrapper is listed.
 */
#include "game/world/IngameJointsManager.h"

#include <utility>

#include "game/helpers/Descriptors.h"

namespace game {

void IngameJointsManager::AddJoint(const std::shared_ptr<IDJoint>& descriptor) {
    const std::string_view type = descriptor->GetType();
    if (type == "IngameJoint") s_joints.push_back(std::make_shared<IngameJoint>(descriptor));
    if (type == "PulleyJoint") s_joints.push_back(std::make_shared<MyPulleyJoint>(descriptor));
    if (type == "LineJoint") s_joints.push_back(std::make_shared<MyLineJoint>(descriptor));
    if (type == "AngleJoint") s_joints.push_back(std::make_shared<MyAngleJoint>(descriptor));
}

void IngameJointsManager::InitJointInMovieClip(const ClipRef& clip) { ConsumeDescriptors<IDJoint>(clip, AddJoint); }

IJointRef IngameJointsManager::GetJointByName(std::string_view name) {
    const auto found = std::ranges::find(s_joints, name, &IJoint::GetName);
    return found == s_joints.end() ? nullptr : *found;
}

void IngameJointsManager::Destroy() {
    // The list is emptied before the loop because pivot and angle joints erase themselves from it
    // in Destroy, which would invalidate a loop over the live list.
    for (const IJointRef& joint : std::exchange(s_joints, {})) joint->Destroy();
}

}  // namespace game
