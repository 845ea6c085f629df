/*
 * Owns the physics space with its mouse hand, contact listener and debug drawing, and advances
 * them together. Each update moves the hand, steps the space and then copies body positions to the
 * pictures. The manager holds the one current world, through which other code reaches the space.
 */
#include "game/world/SpaceWorld.h"

#include "game/frame/GameCamera.h"
#include "game/helpers/HelperMath.h"

namespace game {
namespace {

/// One full turn at a time.
void BringAngleIntoRange(Body& body) {
    const double degrees = HelperMath::RadiansToDegrees(body.Rotation());
    // 370 degrees becomes 10 at once, while 800 becomes 440 now and 80 on the next call.
    if (std::abs(degrees) > 360) body.SetRotation(HelperMath::DegreesToRadians(degrees - std::copysign(360, degrees)));
}

}  // namespace

Body& DebugDrawManager::CreateDebugDraw(Body& body, Vec2 size) {
    const rt::Shape& shape = body.Shapes().front();
    const ClipRef picture = MakeClip(shape.outline.IsCircle() ? "debugDrawCircle_mc" : "debugDrawBox_mc");
    // The sensor flag is tested first, so a static sensor shows frame 4 and not frame 1.
    picture->GotoAndStop(shape.isSensor                       ? 4
                         : body.Type() == BodyType::Static    ? 1
                         : body.Type() == BodyType::Kinematic ? 3
                                                              : 2);
    picture->SetWidth(size.x);
    picture->SetHeight(size.y);
    GameCamera::AddToGameCamera(GameCameraEnum::DEBUG_DRAW_CLIP, picture);
    BodyData::Of(body)->img = picture;
    return body;
}

void SpaceWorld::Create() {
    m_space = std::make_unique<rt::Space>(kGravity);
    // The hand's constructor asks SpaceWorldManager for the space and adds its joint there, so the
    // space must exist by now.
    m_hand = std::make_unique<MouseDrag>();
    m_contactListener = std::make_unique<ContactListener>();
    m_debug = Clip::Create();
    GameCamera::AddToGameCamera(GameCameraEnum::DEBUG_DRAW_CLIP, m_debug);
}

void SpaceWorld::Update() {
    // Comes before the step, so that the step pulls towards the current pointer position.
    m_hand->Update();
    m_space->Step(m_timeStep);
    for (const BodyRef& body : m_space->Bodies()) {
        const BodyData* data = BodyData::Of(*body);
        // Bodies without data or a picture are skipped, as MovePictureToBody requires both.
        if (!data || !data->graphic) continue;
        MovePictureToBody(*body);
        if (body->Type() != BodyType::Static) BringAngleIntoRange(*body);
    }
    if (m_needDebugDraw) DrawDebug();
}

void SpaceWorld::MovePictureToBody(Body& body) {
    Clip& picture = *BodyData::Of(body)->graphic;
    picture.SetPosition(body.Position());
    picture.SetRotation(HelperMath::RadiansToDegrees(body.Rotation()));
}

void SpaceWorld::DrawDebug() const {
    m_debug->SetPicture(m_space->DebugDrawing());
    for (const BodyRef& body : m_space->Bodies()) {
        const BodyData* data = BodyData::Of(*body);
        if (!data || !data->img) continue;
        data->img->SetPosition(body->Position() + data->translateShape);
        data->img->SetRotation(HelperMath::RadiansToDegrees(body->Rotation()));
    }
}

void SpaceWorld::Destroy() {
    // The hand takes its joint out of the space, so this must precede the reset of the space
    // below.
    m_hand->Destroy();
    m_contactListener.reset();
    m_debug->SetPicture(nullptr);
    m_space.reset();
}

void SpaceWorldManager::CreateWorld() {
    // Stored before Create runs, because the mouse hand built there looks the space up through
    // this manager.
    m_space = std::make_unique<SpaceWorld>();
    m_space->Create();
}

void SpaceWorldManager::DestroyWorld() {
    m_space->Destroy();
    m_space.reset();
}

}  // namespace game
