/*
 * Maps the design area onto the screen and turns pointer, touch and key input into events on
 * clips. Pointer calls first settle what is hovered through UpdateHover, then Send delivers the
 * event there. The first finger is replayed through the same pointer methods. Hovered, pressed and
 * dragged clips are held weakly, so each use must lock them first.
 */
#include "runtime/display/Stage.h"

#include <utility>

namespace rt {

void Stage::SetScreenSize(Vec2 pixels) {
    if (pixels == m_screenSize) return;
    m_screenSize = pixels;
    Event event(event::kResize);
    Dispatch(event);
}

Matrix Stage::ScreenMatrix() const {
    Vec2 scale{m_screenSize.x / m_designSize.x, m_screenSize.y / m_designSize.y};
    switch (m_scaleMode) {
        case ScaleMode::ExactFit:
            break;
        case ScaleMode::ShowAll:
            scale.x = scale.y = std::min(scale.x, scale.y);
            break;
        case ScaleMode::NoBorder:
            scale.x = scale.y = std::max(scale.x, scale.y);
            break;
        case ScaleMode::NoScale:
            scale = {1, 1};
            break;
    }
    // An 800x600 design on a 1600x900 screen has scales 2 and 1.5. ShowAll takes 1.5 and leaves
    // 400 spare pixels across, so a centred picture moves right by 200. NoBorder takes 2, the
    // spare height is -300 and the picture moves up by 150, cropped at both ends.
    const Vec2 spare{m_screenSize.x - m_designSize.x * scale.x, m_screenSize.y - m_designSize.y * scale.y};
    return {scale.x,
            0,
            0,
            scale.y,
            m_align == StageAlign::TopLeft ? 0 : std::round(spare.x / 2),
            m_align == StageAlign::Centre ? std::round(spare.y / 2) : 0};
}

void Stage::RunFrame() {
    AdvanceTimelines();
    Event event(event::kEnterFrame);
    Dispatch(event);
    // The drag and hover follow the timelines and listeners, as those may move clips under a
    // pointer that stays still.
    UpdateDrag();
    UpdateHover();
}

void Stage::PointerMove(Vec2 point) {
    m_pointer = point;
    m_pointerPresent = true;
    UpdateDrag();
    Send(UpdateHover(), event::kMouseMove);
}

void Stage::PointerDown() {
    m_pointerPresent = true;
    const ClipRef target = UpdateHover();
    m_pressed = target;
    Send(target, event::kMouseDown);
}

void Stage::PointerUp() {
    const ClipRef target = UpdateHover();
    // The press is forgotten before any handler runs. A click needs the release on the clip that
    // was pressed; if that clip has died, the lock gives null, which never equals the target.
    const ClipRef pressed = std::exchange(m_pressed, {}).lock();
    Send(target, event::kMouseUp);
    if (target == pressed) Send(target, event::kClick);
}

void Stage::PointerLeave() {
    m_pointerPresent = false;
    UpdateHover();
}

void Stage::Touch(TouchPhase phase, int id, Vec2 point) {
    Event event(phase == TouchPhase::Begin  ? event::kTouchBegin
                : phase == TouchPhase::Move ? event::kTouchMove
                                            : event::kTouchEnd,
                true);
    event.stagePoint = point;
    event.touchId = id;
    HitTest(point)->Dispatch(event);

    if (phase == TouchPhase::Begin && !m_pointerFinger) m_pointerFinger = id;
    // Also true when no finger is the pointer, so a move or end of any other finger stops here
    // after its touch event.
    if (m_pointerFinger != id) return;
    PointerMove(point);
    if (phase == TouchPhase::Begin) PointerDown();
    if (phase == TouchPhase::End) {
        m_pointerFinger.reset();
        PointerUp();
        // A lifted finger hovers over nothing, unlike a mouse after its button is released.
        PointerLeave();
    }
}

bool Stage::Key(int keyCode, bool down) {
    Event event(down ? event::kKeyDown : event::kKeyUp, true);
    event.keyCode = keyCode;
    Dispatch(event);
    return !event.defaultPrevented;
}

ClipRef Stage::HitTest(Vec2 point) {
    Clip* hit = Pick(point, point);
    return (hit ? hit : this)->shared_from_this();
}

bool Stage::ShowsHandCursor() const {
    const ClipRef hovered = m_hovered.lock();
    // A clip inside a button shows the hand too, since any ancestor may ask for it.
    for (const Clip* clip = hovered.get(); clip; clip = clip->Parent()) {
        if (clip->HandCursor()) return true;
    }
    return false;
}

void Stage::StartDrag(const ClipRef& clip, std::optional<Rect> bounds) {
    if (!clip->Parent()) return;
    m_dragged = clip;
    // Kept in the parent's units: a clip at x 100 grabbed at 90 has offset 10, and with the
    // pointer at 120 it goes to 130.
    m_dragOffset = clip->Position() - clip->Parent()->StageToLocal(m_pointer);
    m_dragBounds = bounds;
}

void Stage::Send(const ClipRef& target, std::string_view type) {
    Event event(type, true);
    event.stagePoint = m_pointer;
    // An over or out handler may have taken the target away; the stage must still hear of a release.
    (target->IsOnStage() || type == event::kMouseOut ? *target : *this).Dispatch(event);
}

ClipRef Stage::UpdateHover() {
    const ClipRef target = m_pointerPresent ? HitTest(m_pointer) : shared_from_this();
    // The new target is stored before the out and over events go out, so a handler that leads back
    // here compares with it and does not repeat them.
    const ClipRef before = std::exchange(m_hovered, target).lock();
    if (before != target) {
        if (before && before.get() != this) Send(before, event::kMouseOut);
        if (target.get() != this) Send(target, event::kMouseOver);
    }
    return target;
}

void Stage::UpdateDrag() {
    const ClipRef clip = m_dragged.lock();
    // A clip that died or left the stage ends its drag, and beyond this check a parent is there to
    // convert through.
    if (!clip || !clip->IsOnStage()) return StopDrag();
    const Vec2 wanted = clip->Parent()->StageToLocal(m_pointer) + m_dragOffset;
    clip->SetPosition(m_dragBounds ? m_dragBounds->Clamp(wanted) : wanted);
}

}  // namespace rt
