#pragma once

#include <any>
#include <bitset>
#include <map>
#include <stdexcept>

#include "runtime/display/Events.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Symbol.h"

namespace rt {

class Params;
class Stage;

/// A mistake in content, or a name that code expects and the content lacks.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

/// A node of the display list: a place, an optional picture, children, and the timeline of its symbol if it has one.
///
/// A parent owns its children. A property that code has set is no longer moved by the parent's timeline.
class Clip : public EventDispatcher, public std::enable_shared_from_this<Clip> {
public:
    /// A clip of one frame, made by code: an empty container, or one that shows a picture.
    static ClipRef Create(PictureRef picture = nullptr);
    /// Builds the symbol's first frame and runs its actions.
    static ClipRef Instantiate(std::shared_ptr<const Symbol> symbol);
    ~Clip() override;

    /// Classes that content can place read their parameters here (see `Library::Register`).
    virtual void Configure(Params&) {}

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// Empty for a clip made by code.
    const std::string& SymbolName() const { return m_symbolName; }
    void SetSymbolName(std::string name) { m_symbolName = std::move(name); }
    /// The instance names from the top down, for messages.
    std::string Path() const;
    /// Greater for a clip made later.
    std::uint64_t Serial() const { return m_serial; }
    /// Values that code hangs on the clip.
    std::map<std::string, std::any>& Attachments() { return m_attachments; }

    // Place and look.

    double X() const { return m_pose[Property::X]; }
    double Y() const { return m_pose[Property::Y]; }
    Vec2 Position() const { return {X(), Y()}; }
    /// Degrees, in (-180, 180].
    double Rotation() const { return m_pose[Property::Rotation]; }
    double ScaleX() const { return m_pose[Property::ScaleX]; }
    double ScaleY() const { return m_pose[Property::ScaleY]; }
    double Alpha() const { return m_pose[Property::Alpha]; }
    bool Visible() const { return m_pose[Property::Visible] != 0; }
    void SetX(double x) { Override(Property::X, x); }
    void SetY(double y) { Override(Property::Y, y); }
    void SetPosition(Vec2 position);
    void SetRotation(double degrees) { Override(Property::Rotation, degrees); }
    void SetScaleX(double scale) { Override(Property::ScaleX, scale); }
    void SetScaleY(double scale) { Override(Property::ScaleY, scale); }
    void SetScale(double scale);
    void SetAlpha(double alpha) { Override(Property::Alpha, alpha); }
    void SetVisible(bool visible) { Override(Property::Visible, visible); }
    /// A property as it is drawn, idle motion included.
    double Drawn(Property property) const;

    const PictureRef& GetPicture() const { return m_picture; }
    void SetPicture(PictureRef picture) { m_picture = std::move(picture); }

    /// The clip shows only where the mask has ink. The mask itself is not drawn.
    void SetMask(ClipRef mask);
    const ClipRef& Mask() const { return m_mask; }
    bool IsMask() const { return m_maskUsers > 0; }
    /// Shows only this part of the clip's own coordinates, with its corner moved to the clip's origin.
    void SetClipRect(std::optional<Rect> rect);
    const std::optional<Rect>& ClipRect() const { return m_clipRect; }

    // Geometry.

    const Matrix& LocalMatrix() const;
    Matrix StageMatrix() const;
    Vec2 LocalToStage(Vec2 point = {}) const { return StageMatrix().Apply(point); }
    Vec2 StageToLocal(Vec2 point) const { return StageMatrix().Inverse().Apply(point); }
    /// The box around the picture and all children, hidden ones too, seen through `view`.
    Rect Bounds(const Matrix& view = {}) const;
    Rect StageBounds() const { return Bounds(StageMatrix()); }
    /// In the parent's units.
    double Width() const { return Bounds(LocalMatrix()).width; }
    double Height() const { return Bounds(LocalMatrix()).height; }
    /// Scales the unturned clip to that size.
    void SetWidth(double width);
    void SetHeight(double height);

    // Children.

    Clip* Parent() const { return m_parent; }
    bool IsOnStage() const;
    /// True for the clip itself too.
    bool Contains(const Clip& other) const;
    const std::vector<ClipRef>& Children() const { return m_children; }
    /// A descendant by instance names joined with dots, or null. A child that the timeline made is still found
    /// here after code has moved it elsewhere.
    ClipRef Find(std::string_view path) const;
    /// As `Find`, but a missing one is a ContentError.
    ClipRef Child(std::string_view path) const;
    template <class T>
    std::shared_ptr<T> ChildAs(std::string_view path) const {
        auto child = std::dynamic_pointer_cast<T>(Child(path));
        if (!child) Fail("has a child \"" + std::string(path) + "\" of the wrong kind");
        return child;
    }
    /// On top. The child leaves its former parent.
    void AddChild(ClipRef child) { AddChildAt(std::move(child), m_children.size()); }
    void AddChildAt(ClipRef child, std::size_t index);
    /// Ignores a clip that is not a child.
    void RemoveChild(const ClipRef& child);
    void RemoveAllChildren();
    void RemoveFromParent();

    // Timeline. Frames count from 1; a number out of range is clamped; an unknown label is a ContentError.

    int CurrentFrame() const { return m_frame; }
    int TotalFrames() const { return m_totalFrames; }
    /// The nearest label at or before the current frame, or "".
    const std::string& CurrentLabel() const;
    bool HasLabel(std::string_view label) const { return m_symbol && m_symbol->FindLabel(label); }
    const std::shared_ptr<const Symbol>& GetSymbol() const { return m_symbol; }
    bool IsPlaying() const { return m_playing && TotalFrames() > 1; }
    void Play() {
        m_playing = true;
        MayAdvance();
    }
    void Stop() { m_playing = false; }
    /// A jump builds the frame's children and runs its scripts at once. Naming the current frame is no jump.
    void GotoAndPlay(const FrameRef& frame) { Goto(frame, true); }
    void GotoAndStop(const FrameRef& frame) { Goto(frame, false); }
    void NextFrame() { GotoAndStop(m_frame + 1); }
    void PrevFrame() { GotoAndStop(m_frame - 1); }
    /// Plays or stops the clip and all clips in it, idle motions too.
    void SetPlayingThroughout(bool playing);
    /// The clip stops and leaves its parent when it reaches its last frame.
    void RemoveAtLastFrame() { m_removeAtLastFrame = true; }

    // Pointer.

    /// Whether the clip itself can be the target of pointer events.
    void SetMouseEnabled(bool enabled) { m_mouseEnabled = enabled; }
    /// When off, a hit on a child counts as a hit on this clip.
    void SetMouseChildren(bool enabled) { m_mouseChildren = enabled; }
    /// Both of the above. When off, the pointer goes through.
    void SetMouseHandling(bool enabled) { m_mouseEnabled = m_mouseChildren = enabled; }
    bool MouseChildren() const { return m_mouseChildren; }
    /// The hand shows over the clip and its children.
    void SetHandCursor(bool hand) { m_handCursor = hand; }
    bool HandCursor() const { return m_handCursor; }
    /// Whether any visible picture in the clip lies at the stage point.
    bool CoversStagePoint(Vec2 point) const { return Covers(StageToLocal(point), point); }

    /// Down from the top to this clip (capture), at it, and up again if the event bubbles.
    void Dispatch(Event& event) override;

protected:
    /// The topmost clip that takes the pointer at `local`, which is `stagePoint` in this clip's coordinates.
    Clip* Pick(Vec2 local, Vec2 stagePoint);
    /// Moves every playing clip in the tree one frame on, then runs the scripts of the frames entered.
    void AdvanceTimelines();

private:
    friend class Scope;

    [[noreturn]] void Fail(const std::string& what) const;
    void Override(Property property, double value);
    void Assign(Property property, double value);
    void Attach(ClipRef child, std::size_t index);
    void AnnounceOnStage();
    bool Admits(Vec2 local, Vec2 stagePoint) const;
    bool Covers(Vec2 local, Vec2 stagePoint) const;
    std::optional<Vec2> FromParent(Vec2 point) const;
    /// Asks for the head of every child at once. After a drawn frame a walk finds little of the tree in the cache,
    /// and loads that each wait for the one before cost it most of its time.
    void LoadChildrenAhead() const;

    void Goto(const FrameRef& frame, bool play);
    /// Marks the clip and its ancestors as ones that the next ticks must visit.
    void MayAdvance();
    void Advance(std::vector<ClipRef>& entered);
    void BuildFrame();
    /// As BuildFrame, for the frame that follows the one built last.
    void StepFrame();
    void AssignTracks(std::size_t layer);
    void SetMasks();
    void MakeLayer(std::size_t index);
    void SetFrameScript(int frame, const std::shared_ptr<Handler>& handler);
    void RunScripts();
    void Perform(const Action& action);

    static inline std::uint64_t s_lastSerial = 0;

    // What every tick reads of every clip comes first and together, from here to m_matrix: the timeline's walk and
    // the pointer's. See LoadChildrenAhead.
    Clip* m_parent = nullptr;
    std::vector<ClipRef> m_children;
    std::vector<IdleMotion> m_idleMotions;
    int m_frame = 1;
    int m_totalFrames = 1;
    /// False once a tick has found nothing in this branch that plays or idles; see Advance.
    bool m_mayAdvance = true;
    bool m_playing = true;
    bool m_idling = true;
    bool m_scriptsDue = false;
    bool m_mouseEnabled = true;
    bool m_mouseChildren = true;
    bool m_isPlainArt = false;  ///< An unnamed picture: a hit on it is a hit on its parent.
    bool m_handCursor = false;
    int m_idleFrame = 0;
    int m_maskUsers = 0;
    std::bitset<static_cast<std::size_t>(Property::Count)> m_setByCode;
    Pose m_pose;
    mutable std::optional<Matrix> m_matrix;

    std::string m_name;
    std::string m_symbolName;
    std::uint64_t m_serial = ++s_lastSerial;
    std::map<std::string, std::any> m_attachments;

    PictureRef m_picture;
    ClipRef m_mask;
    std::optional<Rect> m_clipRect;

    std::shared_ptr<const Symbol> m_symbol;
    std::vector<ClipRef> m_layers;  ///< The child made for each of the symbol's layers, null while it is absent.
    std::map<int, std::weak_ptr<Handler>> m_frameScripts;
    int m_passes = 0;
    unsigned m_jumps = 0;
    bool m_removeAtLastFrame = false;
};

}  // namespace rt
