/*
 * Merges several bodies into one target body by copying the first shape of each into it. Create
 * first turns the target's angle into part of its shape, so that the body itself stands at 0 and
 * plain differences of position serve as local offsets. Each source is then measured, copied and
 * destroyed, in that order. The debug pictures move along into one shared clip.
 */
#include "game/world/BodyCombiner.h"

#include <utility>

#include "game/frame/GameCamera.h"
#include "game/frame/LevelManager.h"
#include "game/helpers/Descriptors.h"
#include "game/helpers/HelperMath.h"
#include "game/world/PhysObjectManager.h"
#include "game/world/SpaceWorld.h"

namespace game {
namespace {

// Setting the angle to 0 has a purpose: CopyOf measures the body by its bounds, and a 60x40 box
// turned by 90 degrees would measure 40x60. The angle returned is put back through the copied
// outline.
double TakeRotation(Body& body) {
    const double rotation = body.Rotation();
    body.SetRotation(0);
    return rotation;
}

// Only the first shape is copied, and of its material only density and dynamic friction. The
// source must already stand at angle 0.
rt::Shape CopyOf(const Body& source, Vec2 centre, double rotation) {
    const rt::Shape& original = source.Shapes().front();
    const rt::Rect box = source.Bounds();
    rt::Shape copy{.outline = original.outline.IsCircle() ? rt::Outline::Circle(box.width / 2, centre)
                                                          : rt::Outline::Box({box.width, box.height}, centre, rotation),
                   .collision = original.collision,
                   .isSensor = original.isSensor,
                   .isFluid = original.isFluid,
                   .fluidDensity = original.fluidDensity};
    copy.material.density = original.material.density;
    copy.material.dynamicFriction = original.material.dynamicFriction;
    return copy;
}

void GatherDebugPicture(Body& body, Clip& gathered, Vec2 place, double rotation) {
    // The body gives up its picture, so that it no longer refers to a clip that now belongs to the
    // gathered one.
    const ClipRef picture = std::exchange(BodyData::Of(body)->img, nullptr);
    if (!picture) return;
    picture->SetPosition(place);
    picture->SetRotation(HelperMath::RadiansToDegrees(rotation));
    gathered.AddChild(picture);
}

}  // namespace

void BodyCombiner::Create() {
    const PhysObjectManager& objects = LevelManager::GetPhysicObjectManager();
    const ClipRef debugPicture = Clip::Create();

    Body& target = *objects.Require(m_descriptor.m_target1Name, &m_descriptor)->GetBody();
    const double turn = TakeRotation(target);
    rt::Outline& outline = target.Shapes().front().outline;
    outline = outline.Placed({}, turn);
    target.Reshape();
    GatherDebugPicture(target, *debugPicture, {}, turn);

    for (const std::string& name : m_descriptor.m_target2Name) {
        const PhysicObjectRef object = objects.Require(name, &m_descriptor);
        Body& source = *object->GetBody();
        const double rotation = TakeRotation(source);
        // With the target at 100, 100 and the source at 160, 100 the new shape is centred at 60,
        // 0.
        const Vec2 centre = source.Position() - target.Position();
        target.AddShape(CopyOf(source, centre, rotation));
        GatherDebugPicture(source, *debugPicture, centre, rotation);
        object->Destroy();
    }

    // Without debug drawing the target is left with no picture, as its own was taken above.
    if (!SpaceWorld::m_needDebugDraw) return;
    GameCamera::AddToGameCamera(GameCameraEnum::DEBUG_DRAW_CLIP, debugPicture);
    BodyData::Of(target)->img = debugPicture;
}

void BodyCombinerManger::InitCombinerInMovieClip(const ClipRef& clip) {
    ConsumeDescriptors<DBodiesCombiner>(clip, AddBodyCombiner);
}

}  // namespace game
