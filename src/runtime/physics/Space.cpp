/*
 * Runs the physics library's space and turns its contacts into events for pairs of bodies. A step
 * first brings the joints up to date, then solves and moves in substeps while `NoteTouch` collects
 * the pairs that meet. Afterwards these are sorted and compared with the pairs of the step before,
 * which tells beginning, ongoing and ended touches apart. Listeners are called only then, so they
 * can add and remove bodies without disturbing the solver.
 */
#include "runtime/physics/Space.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "runtime/display/Picture.h"
#include "runtime/physics/ContactRules.h"

namespace rt {
namespace {

constexpr int kIterations = 14;
constexpr int kLeastSubsteps = 2;
constexpr int kMostSubsteps = 48;

/// A build of the library with its checks on announces that on the standard output, with the first space.
cpSpace* NewSpaceQuietly() {
    static bool announced = false;
    if (std::exchange(announced, true)) return cpSpaceNew();
    // Text already waiting in the buffer would otherwise be lost to /dev/null.
    std::fflush(stdout);
    const int output = dup(STDOUT_FILENO), nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    cpSpace* space = cpSpaceNew();
    // The announcement may still be in the buffer and must go out before the real output is back.
    std::fflush(stdout);
    dup2(output, STDOUT_FILENO);
    close(output);
    close(nowhere);
    return space;
}

Color DebugColor(const Body& body, const Shape& shape) {
    if (shape.isSensor) return Color::Rgb(0xe8c400);
    if (shape.isFluid) return Color::Rgb(0x00b7ff);
    return Color::Rgb(body.Type() == BodyType::Static    ? 0x1040ff
                      : body.Type() == BodyType::Dynamic ? 0xff2020
                                                         : 0xd000ff);
}

}  // namespace

Space::Space(Vec2 gravity) : m_space(NewSpaceQuietly()), m_world(Body::Create(BodyType::Static)) {
    SetGravity(gravity);
    cpSpaceSetIterations(m_space, kIterations);
    cpSpaceSetCollisionSlop(m_space, 0.2);
    // The library expects the share of an overlap that is left after one second. Here a quarter is
    // corrected in each 1/60 s.
    cpSpaceSetCollisionBias(m_space, std::pow(1 - 0.25, 60));
    ContactRules::Install(*this);
    // The world body enters directly, not through `Add`, which keeps it out of `m_bodies`.
    m_world->Enter(*this);
}

Space::~Space() {
    Clear();
    // `Remove` refuses the world body, so `Clear` leaves it in place; it has to go before the
    // space is freed.
    m_world->Leave();
    cpSpaceFree(m_space);
}

Vec2 Space::Gravity() const { return FromEngine(cpSpaceGetGravity(m_space)); }
void Space::SetGravity(Vec2 gravity) { cpSpaceSetGravity(m_space, ToEngine(gravity)); }

void Space::Add(const BodyRef& body) {
    if (body->m_space == this) return;
    if (body->m_space) body->m_space->Remove(body);
    // A body that comes back gets a new number, so it sorts after those that stayed.
    body->m_serial = ++m_lastSerial;
    body->Enter(*this);
    m_bodies.push_back(body);
}

void Space::Add(const JointRef& joint) {
    if (joint->m_space == this) return;
    joint->RemoveFromSpace();
    // Only the lists change here; the library learns of the joint when the next step calls `Sync`.
    joint->m_space = this;
    m_joints.push_back(joint);
}

void Space::Add(const Compound& compound) {
    for (const BodyRef& body : compound.bodies) Add(body);
    for (const JointRef& joint : compound.joints) Add(joint);
}

void Space::Remove(BodyRef body) {
    if (body->m_space != this || body == m_world) return;
    // Walks a copy, because removing a joint erases it from `m_joints`.
    for (const JointRef& joint : std::vector(m_joints)) {
        if (std::ranges::count(joint->Bodies(), body) > 0) Remove(joint);
    }
    body->Leave();
    std::erase(m_bodies, body);
}

void Space::Remove(JointRef joint) {
    if (joint->m_space != this) return;
    joint->Detach();
    joint->m_space = nullptr;
    std::erase(m_joints, joint);
}

void Space::Remove(const Compound& compound) {
    for (const JointRef& joint : compound.joints) Remove(joint);
    for (const BodyRef& body : compound.bodies) Remove(body);
}

void Space::Clear() {
    // The compound holds copies of both lists, which shrink while it is being removed.
    Remove(Compound{m_bodies, m_joints});
    // After a clear between steps, the next step has nothing to compare with and reports no ends.
    m_touching.clear();
}

std::vector<BodyRef> Space::BodiesUnderPoint(Vec2 point) const {
    std::vector<BodyRef> found;
    std::ranges::copy_if(m_bodies, std::back_inserter(found),
                         [&](const BodyRef& body) { return body->Contains(point); });
    return found;
}

void Space::Listen(Interaction when, CallbackType first, CallbackType second, InteractionHandler handler) {
    m_listeners.push_back({when, first, second, std::move(handler)});
}

int Space::CountSubsteps(double seconds) const {
    double count = kLeastSubsteps;
    for (const BodyRef& body : m_bodies) {
        if (!body->IsBullet()) continue;
        for (const Shape& shape : body->Shapes()) {
            const Rect bounds = shape.outline.Bounds();
            // A bullet should move no further in a substep than half its shape's thinner side. At
            // 600 units a second, a step of 1/60 s covers 10 units; a 4 x 20 shape then needs 10 /
            // 2 = 5 substeps.
            count = std::max(count, body->Velocity().Length() * seconds / (std::min(bounds.width, bounds.height) / 2));
        }
    }
    // The limit comes before the conversion, so that even a huge count fits an int.
    return static_cast<int>(std::ceil(std::min<double>(count, kMostSubsteps)));
}

void Space::Step(double seconds) {
    std::swap(m_before, m_touching);
    m_touching.clear();
    // Counting starts at 1, so a new arbiter, whose user data is null, never seems to be noted
    // already.
    ++m_steps;
    for (const BodyRef& body : m_bodies) body->m_contacts.clear();
    // Settings changed since the last step take effect here, before anything is solved.
    for (const JointRef& joint : m_joints) joint->Sync();
    const int substeps = CountSubsteps(seconds);
    for (int i = 0; i < substeps; ++i) Substep(seconds / substeps);

    // Two bodies that touch with several shapes were noted once for each.
    std::ranges::sort(m_touching, {}, &Touch::key);
    m_touching.erase(std::ranges::unique(m_touching, {}, &Touch::key).begin(), m_touching.end());
    const auto holds = [](const Touches& touches, std::pair<long, long> key) {
        // The search relies on the order of the keys. `m_before` has it too, as it was sorted when
        // it was `m_touching`.
        return std::ranges::binary_search(touches, key, {}, &Touch::key);
    };
    // A handler may clear the space, so the pairs are reported from a copy, and what has ended is asked anew each time.
    m_reporting.assign(m_touching.begin(), m_touching.end());
    for (const Touch& touch : m_reporting) {
        // An earlier handler may have taken either body out; the references in the pair keep both
        // alive for this question.
        if (touch.first->m_space == this && touch.second->m_space == this) {
            Report(holds(m_before, touch.key) ? Interaction::Ongoing : Interaction::Begin, *touch.first, *touch.second);
        }
    }
    m_reporting.clear();
    for (const Touch& touch : m_before) {
        // The space is not asked about here, so a touch also ends for a body that was removed
        // since the last step.
        if (!holds(m_touching, touch.key)) Report(Interaction::End, *touch.first, *touch.second);
    }
    m_before.clear();
}

// The library would move the bodies first and solve afterwards, so an impulse from outside would tear joints apart
// and push through the ground before either could answer. Here they move last.
void Space::Substep(double seconds) {
    cpSpaceStep(m_space, seconds);
    for (const BodyRef& body : m_bodies) {
        if (body->Type() != BodyType::Static) cpBodyUpdatePosition(body->m_body, seconds);
    }
}

void Space::NoteTouch(cpArbiter* arbiter, Body& a, Body& b) {
    // The library keeps one arbiter for a pair of shapes as long as they touch; it remembers the last step noted.
    if (reinterpret_cast<std::uintptr_t>(cpArbiterGetUserData(arbiter)) == m_steps) return;
    cpArbiterSetUserData(arbiter, reinterpret_cast<cpDataPointer>(m_steps));
    Body *first = &a, *second = &b;
    // The lower number goes first, so bodies 7 and 3 give the key (3, 7) whichever way round the
    // library names them.
    if (first->m_serial > second->m_serial) std::swap(first, second);
    m_touching.push_back({{first->m_serial, second->m_serial}, first->shared_from_this(), second->shared_from_this()});
    // Contacts are noted for each pair of shapes and not thinned out later: two bodies of two
    // shapes each may list each other up to four times.
    first->m_contacts.push_back(second);
    second->m_contacts.push_back(first);
}

void Space::Report(Interaction when, Body& a, Body& b) const {
    // Counts by index and asks for the size each time, because a handler may add listeners. One
    // added now is still considered for this event.
    for (std::size_t i = 0; i < m_listeners.size(); ++i) {
        const auto fits = [&listener = m_listeners[i]](const Body& first, const Body& second) {
            return first.HasCallbackType(listener.first) && second.HasCallbackType(listener.second);
        };
        if (m_listeners[i].when != when || (!fits(a, b) && !fits(b, a))) continue;
        // A copy, since a listener added by the handler may move the list and destroy the function
        // while it runs.
        const InteractionHandler handler = m_listeners[i].handler;
        // When both orders fit, the handler is called once, with the bodies as they were passed
        // in.
        fits(a, b) ? handler(a, b) : handler(b, a);
    }
}

std::shared_ptr<Drawing> Space::DebugDrawing() const {
    const auto drawing = std::make_shared<Drawing>();
    // A body parked or fallen far away would stretch the picture until nothing could be seen.
    const Rect world = Rect{}.Grown(3000);
    for (const BodyRef& body : m_bodies) {
        if (!world.Contains(body->Position())) continue;
        for (const Shape& shape : body->Shapes()) {
            const Outline outline = shape.outline.Placed(body->Position(), body->Rotation());
            const Color line = DebugColor(*body, shape), fill{line.r, line.g, line.b, 0.2};
            if (outline.IsCircle()) {
                drawing->AddEllipse(outline.Bounds(), fill, line);
                // A radius line shows how far the circle has turned.
                drawing->AddLine(outline.points[0],
                                 outline.points[0] + Vec2{outline.radius, 0}.Rotated(body->Rotation()), line);
            } else {
                drawing->AddPolygon(outline.points, fill, line);
            }
        }
    }
    for (const JointRef& joint : m_joints) {
        // Anchors are joined in twos: a pulley gets lines from 0 to 1 and from 2 to 3, but none
        // from 1 to 2.
        for (std::size_t i = 0; joint->CanAct() && i + 1 < joint->Bodies().size(); i += 2) {
            const Vec2 from = joint->WorldAnchor(i), to = joint->WorldAnchor(i + 1);
            if (!world.Contains(from) || !world.Contains(to)) continue;
            drawing->AddLine(from, to, Color::Rgb(0x00c040));
            drawing->AddEllipse(Rect{to.x, to.y, 0, 0}.Grown(3), Color::Rgb(0x00c040));
        }
    }
    return drawing;
}

}  // namespace rt
