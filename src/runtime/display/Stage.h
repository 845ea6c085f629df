#pragma once

#include "runtime/display/Clip.h"

namespace rt {

enum class ScaleMode { ExactFit, ShowAll, NoBorder, NoScale };
enum class StageAlign { Centre, Top, TopLeft };
enum class Quality { Low, Medium, High };
enum class TouchPhase { Begin, Move, End };

/// The root of the display list. It fits the picture to the screen and turns input into events.
class Stage final : public Clip {
public:
    explicit Stage(Vec2 designSize) : m_designSize(designSize), m_screenSize(designSize) {}

    /// The size that the content was made for; without scaling, the screen's.
    Vec2 Size() const { return m_scaleMode == ScaleMode::NoScale ? m_screenSize : m_designSize; }
    /// In pixels.
    Vec2 ScreenSize() const { return m_screenSize; }
    void SetScreenSize(Vec2 pixels);
    ScaleMode GetScaleMode() const { return m_scaleMode; }
    void SetScaleMode(ScaleMode mode) { m_scaleMode = mode; }
    void SetAlign(StageAlign align) { m_align = align; }
    /// From stage units to screen pixels.
    Matrix ScreenMatrix() const;

    Quality GetQuality() const { return m_quality; }
    void SetQuality(Quality quality) { m_quality = quality; }

    /// Timelines, frame scripts, the per-frame event, then over and out.
    void RunFrame();

    // Input, in stage units.

    void PointerMove(Vec2 point);
    void PointerDown();
    void PointerUp();
    /// The pointer has left the screen: nothing is under it until it moves again.
    void PointerLeave();
    /// Sends the touch event. The first finger down also acts as the pointer.
    void Touch(TouchPhase phase, int id, Vec2 point);
    /// False when a listener prevented the default.
    bool Key(int keyCode, bool down);

    ClipRef Focus() const { return m_focus.lock(); }
    void SetFocus(const ClipRef& clip) { m_focus = clip; }

    Vec2 Pointer() const { return m_pointer; }
    /// What a press at the point would reach; the stage itself where there is nothing.
    ClipRef HitTest(Vec2 point);
    bool ShowsHandCursor() const;

    /// The clip follows the pointer, keeping its present offset, within bounds in its parent's units.
    void StartDrag(const ClipRef& clip, std::optional<Rect> bounds = std::nullopt);
    void StopDrag() { m_dragged.reset(); }

private:
    void Send(const ClipRef& target, std::string_view type);
    ClipRef UpdateHover();
    void UpdateDrag();

    Vec2 m_designSize;
    Vec2 m_screenSize;
    ScaleMode m_scaleMode = ScaleMode::ShowAll;
    StageAlign m_align = StageAlign::Centre;
    Quality m_quality = Quality::High;

    Vec2 m_pointer;
    bool m_pointerPresent = false;
    std::optional<int> m_pointerFinger;
    std::weak_ptr<Clip> m_hovered;
    std::weak_ptr<Clip> m_pressed;
    std::weak_ptr<Clip> m_focus;

    std::weak_ptr<Clip> m_dragged;
    Vec2 m_dragOffset;
    std::optional<Rect> m_dragBounds;
};

}  // namespace rt
