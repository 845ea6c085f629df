#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/physics/Joint.h"

struct cpSpace;
struct cpArbiter;

namespace rt {

class Drawing;

enum class Interaction { Begin, Ongoing, End };

/// Bodies and joints that enter and leave a space together.
struct Compound {
    std::vector<BodyRef> bodies;
    std::vector<JointRef> joints;
};

/// A rigid-body simulation.
class Space {
public:
    /// Gets the body of the listener's first type first.
    using InteractionHandler = std::function<void(Body&, Body&)>;

    explicit Space(Vec2 gravity);
    ~Space();
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    /// A static body at the origin, without shapes, to pin joints to. It is not among `Bodies`.
    const BodyRef& WorldBody() const { return m_world; }

    /// Adding what is here already, or removing what is not, does nothing.
    void Add(const BodyRef& body);
    void Add(const JointRef& joint);
    void Add(const Compound& compound);
    /// The body's joints leave with it.
    void Remove(BodyRef body);
    void Remove(JointRef joint);
    void Remove(const Compound& compound);
    void Clear();

    /// In the order in which they were added.
    const std::vector<BodyRef>& Bodies() const { return m_bodies; }
    const std::vector<JointRef>& Joints() const { return m_joints; }
    std::vector<BodyRef> BodiesUnderPoint(Vec2 point) const;

    /// Reports contacts, sensor overlaps and fluid overlaps alike, once for each pair of bodies. Handlers run inside
    /// `Step`, after the solver, and may change anything in the space.
    void Listen(Interaction when, CallbackType first, CallbackType second, InteractionHandler handler);

    void Step(double seconds);

    /// Every shape, coloured by its kind, and the joints.
    std::shared_ptr<Drawing> DebugDrawing() const;

private:
    friend class Body;
    friend class Joint;
    friend struct ContactRules;

    struct Listener {
        Interaction when;
        CallbackType first, second;
        InteractionHandler handler;
    };
    /// Two bodies that touch, named by their order of entry so that events come in the same order in every run.
    struct Touch {
        std::pair<long, long> key;
        BodyRef first, second;
    };
    using Touches = std::vector<Touch>;

    int CountSubsteps(double seconds) const;
    void Substep(double seconds);
    /// Once for each pair of shapes and step, however many substeps meet it.
    void NoteTouch(cpArbiter* arbiter, Body& a, Body& b);
    void Report(Interaction when, Body& a, Body& b) const;

    cpSpace* m_space;
    BodyRef m_world;
    std::vector<BodyRef> m_bodies;
    std::vector<JointRef> m_joints;
    std::vector<Listener> m_listeners;
    Touches m_touching;  ///< At any time in the current step; in order of their keys once it is over.
    /// Those of the step before, and a copy of m_touching to report from, kept between steps for their room only.
    Touches m_before, m_reporting;
    std::uintptr_t m_steps = 0;
    long m_lastSerial = 0;
};

}  // namespace rt
