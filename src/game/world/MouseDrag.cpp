/*
 * Drags bodies with a single pivot joint between the world and the held body. A press picks a body
 * under the pointer, Update moves the world end along with the pointer, and a release switches the
 * joint off. The joint and the held body are static, so the static calls work without an instance
 * at hand.
 */
#include "game/world/MouseDrag.h"

#include "game/frame/Game.h"
#include "game/frame/GameCamera.h"
#include "game/frame/Input.h"
#include "game/world/SpaceWorld.h"

namespace game {
namespace {

bool IsDraggable(const BodyRef& body) {
    const BodyData* data = BodyData::Of(*body);
    return body->Type() == BodyType::Dynamic && data && data->canDrag;
}

/// The hand follows the camera sideways only.
Vec2 ToWorld(Vec2 stagePoint) { return stagePoint * Game::SCALE - Vec2{GameCamera::GetCameraOffset().x, 0}; }

}  // namespace

MouseDrag::MouseDrag() {
    rt::Space& space = SpaceWorldManager::GetSpace();
    // The second end is a placeholder until Hold puts a body there.
    hand = std::make_shared<rt::PivotJoint>(space.WorldBody(), space.WorldBody(), Vec2{}, Vec2{});
    hand->stiff = hand->active = false;
    hand->frequency = 50;
    hand->damping = 0.3;
    space.Add(hand);
    m_scope.On(Input::GetStage(), event::kMouseDown, [this] { HandActive(true); });
    m_scope.On(Input::GetStage(), event::kMouseUp, [this] { HandActive(false); });
}

void MouseDrag::StartDragObject(const BodyRef& body) {
    if (hand && IsDraggable(body)) Hold(body, {});
}

void MouseDrag::BreakDrag() { Hold(nullptr, {}); }

void MouseDrag::Hold(const BodyRef& body, Vec2 anchor) {
    m_body = body;
    // After Destroy there is no joint, and only the record of the held body changes.
    if (!hand) return;
    hand->SetBody(1, body);
    hand->anchors[1] = anchor;
    hand->active = body != nullptr;
}

void MouseDrag::HandActive(bool on) {
    if (!on) return BreakDrag();
    if (!SpaceWorldManager::IsWorldExist()) return;
    const Vec2 point = ToWorld(Input::Mouse());
    const std::vector<BodyRef> bodies = SpaceWorldManager::GetSpace().BodiesUnderPoint(point);
    // Bodies that can't be dragged are passed over, so one lying beneath them can still be taken.
    if (const auto body = std::ranges::find_if(bodies, IsDraggable); body != bodies.end())
        Hold(*body, (*body)->WorldToLocal(point));
}

void MouseDrag::Update() {
    hand->anchors[0] = ToWorld(Input::GetStage().Pointer());
    if (!hand->active) return;
    // The further the body lags, the more gently it is pulled.
    const double lag = (hand->anchors[0] - hand->WorldAnchor(1)).Length();
    // A lag of 150 gives 2, a lag of 300 gives 1 and a lag of 600 gives 0.5.
    hand->frequency = lag > 200 ? 300 / lag : 2;
}

void MouseDrag::Destroy() {
    m_scope.Clear();
    BreakDrag();
    hand->RemoveFromSpace();
    hand.reset();
}

}  // namespace game
