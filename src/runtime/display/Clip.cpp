/*
 * Implements a node of the display tree: its pose and matrix, its children, event dispatch and hit
 * testing. Parents own their children through shared references, while a child points back with a
 * plain pointer that has to be cleared whenever the two part. Pose changes drop a cached matrix,
 * which is rebuilt when next asked for. Hit tests carry a point down the tree, turning it into the
 * coordinates of each child on the way, with the stage point alongside for masks.
 */
#include "runtime/display/Clip.h"

#include <utility>

#include "runtime/display/Stage.h"

namespace rt {
namespace {

// Gives an angle above -180 and up to 180: 190 becomes -170, and 540 becomes 180 because the -180
// that `remainder` yields is turned over.
double WrapDegrees(double degrees) {
    if (degrees > -180 && degrees <= 180) return degrees;
    const double wrapped = std::remainder(degrees, 360);
    return wrapped == -180 ? 180 : wrapped;
}

}  // namespace

ClipRef Clip::Create(PictureRef picture) {
    auto clip = std::make_shared<Clip>();
    clip->m_picture = std::move(picture);
    return clip;
}

Clip::~Clip() {
    SetMask(nullptr);
    // A child may live on through other references, so its pointer back must not dangle.
    for (const ClipRef& child : m_children) child->m_parent = nullptr;
    for (const auto& [frame, script] : m_frameScripts) {
        if (const auto handler = script.lock()) handler->Remove();
    }
}

// The root is left out: a button in a menu on the stage gives "menu.button". A clip without a name
// shows its symbol in brackets.
std::string Clip::Path() const {
    const std::string own = !m_name.empty() ? m_name : "(" + m_symbolName + ")";
    return m_parent && m_parent->m_parent ? m_parent->Path() + "." + own : own;
}

void Clip::Fail(const std::string& what) const {
    throw ContentError(m_symbol ? m_symbol->where : Path(),
                       "\"" + (m_symbolName.empty() ? m_name : m_symbolName) + "\" " + what);
}

void Clip::Override(Property property, double value) {
    m_setByCode.set(static_cast<std::size_t>(property));
    Assign(property, value);
}

void Clip::Assign(Property property, double value) {
    m_pose[property] = property == Property::Rotation ? WrapDegrees(value) : value;
    m_matrix.reset();
}

void Clip::SetPosition(Vec2 position) {
    SetX(position.x);
    SetY(position.y);
}

void Clip::SetScale(double scale) {
    SetScaleX(scale);
    SetScaleY(scale);
}

// The sway is added on reading and never stored, so it does not build up in the pose.
double Clip::Drawn(Property property) const {
    double value = m_pose[property];
    for (const IdleMotion& motion : m_idleMotions) {
        if (motion.property == property) value += motion.At(m_idleFrame);
    }
    return value;
}

void Clip::SetMask(ClipRef mask) {
    // The count on the mask has to change together with the pointer. Setting the same mask again
    // takes one off and puts it back.
    if (m_mask) --m_mask->m_maskUsers;
    m_mask = std::move(mask);
    if (m_mask) ++m_mask->m_maskUsers;
}

void Clip::SetClipRect(std::optional<Rect> rect) {
    m_clipRect = rect;
    // The rectangle's corner is part of the local matrix, so the cached one is out of date.
    m_matrix.reset();
}

const Matrix& Clip::LocalMatrix() const {
    // Scale and skew apply first, then rotation and position. With a skew of 45 and a scale of 1,
    // the point 0,10 leans to -10,10. The result also depends on `m_idleFrame`, so moving that on
    // must reset the cache for the sway to show.
    if (!m_matrix) {
        const double angle = Drawn(Property::Rotation) * kRadiansPerDegree;
        const double c = std::cos(angle), s = std::sin(angle);
        const double lean = std::tan(Drawn(Property::Skew) * kRadiansPerDegree);
        const double scaleY = Drawn(Property::ScaleY);
        m_matrix = Matrix{c, s, -s, c, Drawn(Property::X), Drawn(Property::Y)} *
                   Matrix{Drawn(Property::ScaleX), 0, -lean * scaleY, scaleY, 0, 0};
        // Puts the rectangle's top left corner at the clip's position.
        if (m_clipRect) m_matrix = *m_matrix * Matrix::Translation({-m_clipRect->x, -m_clipRect->y});
    }
    return *m_matrix;
}

Matrix Clip::StageMatrix() const { return m_parent ? m_parent->StageMatrix() * LocalMatrix() : LocalMatrix(); }

Rect Clip::Bounds(const Matrix& view) const {
    // A clip rectangle settles the bounds whatever lies inside it. Otherwise invisible children
    // count too.
    if (m_clipRect) return view.Apply(*m_clipRect);
    Rect bounds = m_picture ? view.Apply(m_picture->Bounds()) : Rect{};
    for (const ClipRef& child : m_children) bounds = bounds.United(child->Bounds(view * child->LocalMatrix()));
    return bounds;
}

void Clip::SetWidth(double width) {
    // `Bounds` leaves out the clip's own scale, so a width of 50 on content 100 wide gives 0.5
    // whatever the scale was. An empty clip keeps its scale, and a negative width counts as 0.
    if (const Rect own = Bounds(); !own.Empty()) SetScaleX(std::max(width, 0.0) / own.width);
}

void Clip::SetHeight(double height) {
    if (const Rect own = Bounds(); !own.Empty()) SetScaleY(std::max(height, 0.0) / own.height);
}

bool Clip::IsOnStage() const { return m_parent ? m_parent->IsOnStage() : dynamic_cast<const Stage*>(this) != nullptr; }

bool Clip::Contains(const Clip& other) const { return &other == this || (other.m_parent && Contains(*other.m_parent)); }

ClipRef Clip::Find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    for (const auto* candidates : {&m_layers, &m_children}) {
        for (const ClipRef& child : *candidates) {
            // The first child of that name decides: if the rest of the path fails below it, no
            // namesake is tried. Entries of `m_layers` can be null.
            if (child && child->m_name == name) return dot == path.npos ? child : child->Find(path.substr(dot + 1));
        }
    }
    return nullptr;
}

ClipRef Clip::Child(std::string_view path) const {
    ClipRef child = Find(path);
    if (!child) Fail("has no child \"" + std::string(path) + "\" on frame " + std::to_string(m_frame));
    return child;
}

void Clip::AddChildAt(ClipRef child, std::size_t index) {
    if (child->Contains(*this)) throw std::logic_error("A clip cannot be put inside itself: " + child->Path());
    // Taken before the child leaves its old parent, so a move within the stage is not announced.
    // The index counts after the removal: moving a to 2 in a, b, c gives b, c, a.
    const bool arrives = !child->IsOnStage() && IsOnStage();
    child->RemoveFromParent();
    Attach(child, index);
    if (arrives) child->AnnounceOnStage();
}

void Clip::Attach(ClipRef child, std::size_t index) {
    child->m_parent = this;
    if (child->m_mayAdvance) MayAdvance();
    m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_children.size())),
                      std::move(child));
}

void Clip::AnnounceOnStage() {
    // Children that a handler adds are announced by their own arrival.
    const std::vector<ClipRef> children = m_children;
    if (HasListener(event::kAddedToStage)) {
        Event event(event::kAddedToStage);
        Dispatch(event);
    }
    for (const ClipRef& child : children) {
        // A handler may have moved the child elsewhere by now.
        if (child->m_parent == this) child->AnnounceOnStage();
    }
}

void Clip::RemoveChild(const ClipRef& child) {
    if (child && child->m_parent == this) child->RemoveFromParent();
}

void Clip::RemoveAllChildren() {
    for (const ClipRef& child : std::exchange(m_children, {})) child->m_parent = nullptr;
}

void Clip::RemoveFromParent() {
    if (!m_parent) return;
    // Keeps the clip alive when the parent held the last reference.
    const ClipRef self = shared_from_this();
    std::erase(std::exchange(m_parent, nullptr)->m_children, self);
}

void Clip::Dispatch(Event& event) {
    // The path is fixed, and kept alive, before any handler can change the tree.
    std::vector<ClipRef> ancestors;
    for (Clip* clip = m_parent; clip; clip = clip->m_parent) ancestors.push_back(clip->shared_from_this());
    event.target = shared_from_this();

    // The list runs from the parent up, so it is walked backwards here: stage, menu, then the
    // button itself, then menu and stage again if the event bubbles. An event that does not bubble
    // still passes down through the ancestors.
    for (auto clip = ancestors.rbegin(); clip != ancestors.rend() && !event.stopped; ++clip)
        (*clip)->Notify(event, true);
    if (!event.stopped) Notify(event, false);
    if (!event.bubbles) return;
    for (auto clip = ancestors.begin(); clip != ancestors.end() && !event.stopped; ++clip)
        (*clip)->Notify(event, false);
}

std::optional<Vec2> Clip::FromParent(Vec2 point) const {
    // A clip scaled to nothing has no inverse and cannot be hit.
    if (!Visible() || IsMask() || !LocalMatrix().IsInvertible()) return std::nullopt;
    return LocalMatrix().Inverse().Apply(point);
}

void Clip::LoadChildrenAhead() const {
    constexpr std::uintptr_t kLine = 64;
    for (const ClipRef& child : m_children) {
        // Asks for the cache lines from `m_parent` to the end of `m_matrix`, so it depends on the
        // order of those members. It is a hint to the processor and changes no result.
        const auto from = reinterpret_cast<std::uintptr_t>(&child->m_parent) & ~(kLine - 1);
        const auto end = reinterpret_cast<std::uintptr_t>(&child->m_matrix + 1);
        for (std::uintptr_t line = from; line < end; line += kLine) __builtin_prefetch(reinterpret_cast<void*>(line));
    }
}

bool Clip::Admits(Vec2 local, Vec2 stagePoint) const {
    // The mask may sit elsewhere in the tree, so it is asked with the stage point, not the local
    // one.
    return (!m_clipRect || m_clipRect->Contains(local)) && (!m_mask || m_mask->CoversStagePoint(stagePoint));
}

bool Clip::Covers(Vec2 local, Vec2 stagePoint) const {
    if (!Admits(local, stagePoint)) return false;
    if (m_picture && m_picture->Covers(local)) return true;
    return std::ranges::any_of(m_children, [&](const ClipRef& child) {
        const auto inChild = child->FromParent(local);
        return inChild && child->Covers(*inChild, stagePoint);
    });
}

Clip* Clip::Pick(Vec2 local, Vec2 stagePoint) {
    // With its children closed to the mouse the clip is one target, and whatever they cover counts
    // as its own.
    if (!m_mouseChildren) return m_mouseEnabled && Covers(local, stagePoint) ? this : nullptr;
    if (!Admits(local, stagePoint)) return nullptr;
    LoadChildrenAhead();
    for (auto child = m_children.rbegin(); child != m_children.rend(); ++child) {
        if (!(*child)->m_mouseEnabled && !(*child)->m_mouseChildren) continue;
        const auto inChild = (*child)->FromParent(local);
        Clip* hit = inChild ? (*child)->Pick(*inChild, stagePoint) : nullptr;
        // Plain art is not a target itself: the hit goes to this clip if it takes the mouse, and
        // otherwise the search goes on with the children before it.
        if (hit && !hit->m_isPlainArt) return hit;
        if (hit && m_mouseEnabled) return this;
    }
    return m_mouseEnabled && m_picture && m_picture->Covers(local) ? this : nullptr;
}

}  // namespace rt
