#include "runtime/physics/Joint.h"

#include <cmath>

#include "runtime/physics/Engine.h"
#include "runtime/physics/Space.h"

namespace rt {
namespace {
/// The share of a stiff joint's error that is taken back in one pass of the solver.
constexpr double kCorrection = 0.6;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
}  // namespace

/// Solves a joint's rows as a constraint of the library. A soft row is an implicit spring. A stiff row stops the
/// relative motion and takes its error back through the library's bias velocities, which add no energy.
struct Joint::Solver {
    struct State {
        double mass = 0;  ///< 0: the row does not act in this step.
        double softness = 0;
        double wantedSpeed = 0;
        double wantedBias = 0;
        double least = -kInfinity, most = kInfinity;
        double impulse = 0, biasImpulse = 0;
    };

    explicit Solver(Joint& owner) : joint(owner) {}

    static Solver& Of(cpConstraint* constraint) { return *static_cast<Solver*>(constraint->userData); }

    double Coupling(const Row& a, const Row& b) const {
        double sum = 0;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            for (std::size_t j = 0; j < bodies.size(); ++j) {
                if (bodies[i] == bodies[j])
                    sum += bodies[i]->m_inv * Dot(a.linear[i], b.linear[j]) +
                           bodies[i]->i_inv * a.angular[i] * b.angular[j];
            }
        }
        return sum;
    }

    /// A turn of a pair of rows, kept as its cosine and sine.
    struct Turn {
        double cos = 1, sin = 0;

        /// The turn after which two rows no longer disturb each other: half of the angle whose cosine and sine go
        /// as the difference of the rows' gives and twice their coupling. It is found without trigonometry, since
        /// every pivot asks for it on every pass.
        static Turn Decoupling(double firstGive, double secondGive, double coupling) {
            const double across = firstGive - secondGive, twice = 2 * coupling;
            const double length = std::sqrt(across * across + twice * twice);
            if (length == 0) return {};
            const double cos2 = across / length, sin2 = twice / length;
            // Each half-angle formula is taken where it does not lose its digits.
            if (cos2 >= 0) {
                const double cos = std::sqrt((1 + cos2) / 2);
                return {cos, sin2 / (2 * cos)};
            }
            const double sin = std::copysign(std::sqrt((1 - cos2) / 2), sin2);
            return {sin2 / (2 * sin), sin};
        }

        /// The turn from `before` to this one.
        Turn Since(const Turn& before) const {
            return {cos * before.cos + sin * before.sin, sin * before.cos - cos * before.sin};
        }

        template <class T>
        void Apply(T& first, T& second) const {
            const T was = first;
            first = first * cos + second * sin;
            second = second * cos - was * sin;
        }
    };

    /// Two equalities are solved exactly, one after the other, once they are turned so as not to disturb each other.
    void Decouple() {
        const auto isEquality = [](const Row& row) { return row.min == 0 && row.max == 0 && !row.alwaysStiff; };
        if (rows.size() != 2 || !isEquality(rows[0]) || !isEquality(rows[1])) return;
        const Turn turn =
            Turn::Decoupling(Coupling(rows[0], rows[0]), Coupling(rows[1], rows[1]), Coupling(rows[0], rows[1]));
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            turn.Apply(rows[0].linear[i], rows[1].linear[i]);
            turn.Apply(rows[0].angular[i], rows[1].angular[i]);
        }
        turn.Apply(rows[0].value, rows[1].value);
        turn.Since(lastTurn).Apply(states[0].impulse, states[1].impulse);
        lastTurn = turn;
    }

    void Prepare(double dt) {
        rows.clear();
        joint.Describe(rows);
        Decouple();
        for (std::size_t i = 0; i < rows.size(); ++i) states[i] = Prepared(rows[i], states[i].impulse, dt);
    }

    State Prepared(const Row& row, double lastImpulse, double dt) const {
        const double give = Coupling(row, row);
        if (give < 1e-12) return {};
        State state{.mass = 1 / give};
        const bool nearerMin = row.value < (row.min + row.max) / 2;
        if (row.min < row.max) (nearerMin ? state.least : state.most) = 0;
        state.impulse = std::clamp(lastImpulse, state.least, state.most);
        const double offset = row.value - (nearerMin ? row.min : row.max);
        const double error = std::clamp(offset, -joint.maxError, joint.maxError);
        const bool within = row.value > row.min && row.value < row.max;

        if (joint.stiff || row.alwaysStiff) {
            // Within the limits, the bodies may use up the room that is left and no more.
            state.wantedSpeed = within ? -offset / dt : 0;
            state.wantedBias = within ? -offset / dt : -error * kCorrection / dt;
            return state;
        }
        if (within || joint.frequency <= 0) return {};
        const double omega = 2 * std::numbers::pi * joint.frequency;
        const double stiffness = omega * omega / give, drag = 2 * joint.damping * omega / give;
        state.softness = 1 / (dt * (drag + dt * stiffness));
        state.wantedSpeed = -error * dt * stiffness * state.softness;
        state.mass = 1 / (give + state.softness);
        return state;
    }

    // The velocities are template arguments, so that the solver's innermost loops are compiled for each kind.
    template <cpVect cpBody::*linear, cpFloat cpBody::*angular>
    double Speed(const Row& row) const {
        double speed = 0;
        for (std::size_t i = 0; i < bodies.size(); ++i)
            speed += Dot(row.linear[i], FromEngine(bodies[i]->*linear)) + row.angular[i] * (bodies[i]->*angular);
        return speed;
    }

    template <cpVect cpBody::*linear, cpFloat cpBody::*angular>
    void Push(const Row& row, double impulse) const {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            bodies[i]->*linear =
                ToEngine(FromEngine(bodies[i]->*linear) + row.linear[i] * (impulse * bodies[i]->m_inv));
            bodies[i]->*angular += row.angular[i] * impulse * bodies[i]->i_inv;
        }
    }

    template <cpVect cpBody::*linear, cpFloat cpBody::*angular>
    void Reach(const Row& row, const State& state, double wanted, double& total) const {
        const double before = total;
        const double lack = wanted - Speed<linear, angular>(row) - state.softness * total;
        total = std::clamp(total + lack * state.mass, state.least, state.most);
        Push<linear, angular>(row, total - before);
    }

    void WarmStart(double share) {
        for (std::size_t i = 0; i < rows.size(); ++i) Push<&cpBody::v, &cpBody::w>(rows[i], states[i].impulse *= share);
    }

    // A stiff row's two reaches touch different velocities, so they are taken side by side: each one's work would
    // otherwise wait for the last one's, through the bodies.
    void ReachBoth(const Row& row, State& state) const {
        const double before = state.impulse, biasBefore = state.biasImpulse;
        const double speed = Speed<&cpBody::v, &cpBody::w>(row);
        const double biasSpeed = Speed<&cpBody::v_bias, &cpBody::w_bias>(row);
        state.impulse = std::clamp(before + (state.wantedSpeed - speed - state.softness * before) * state.mass,
                                   state.least, state.most);
        state.biasImpulse =
            std::clamp(biasBefore + (state.wantedBias - biasSpeed - state.softness * biasBefore) * state.mass,
                       state.least, state.most);
        Push<&cpBody::v, &cpBody::w>(row, state.impulse - before);
        Push<&cpBody::v_bias, &cpBody::w_bias>(row, state.biasImpulse - biasBefore);
    }

    void Solve() {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            State& state = states[i];
            if (state.mass == 0) continue;
            if (state.softness == 0) {
                ReachBoth(rows[i], state);
            } else {
                Reach<&cpBody::v, &cpBody::w>(rows[i], state, state.wantedSpeed, state.impulse);
            }
        }
    }

    static const cpConstraintClass kKind;

    Joint& joint;
    cpConstraint constraint{};
    std::vector<cpBody*> bodies;
    std::vector<Row> rows;
    std::array<State, 2> states;
    Turn lastTurn;
};

// Defined once the class is complete, since its members are called.
const cpConstraintClass Joint::Solver::kKind{
    [](cpConstraint* constraint, cpFloat dt) { Of(constraint).Prepare(dt); },
    [](cpConstraint* constraint, cpFloat share) { Of(constraint).WarmStart(share); },
    [](cpConstraint* constraint, cpFloat) { Of(constraint).Solve(); },
    [](cpConstraint*) { return 0.0; },
};

Joint::Joint(std::vector<BodyRef> bodies, std::vector<Vec2> bodyAnchors)
    : anchors(std::move(bodyAnchors)), m_bodies(std::move(bodies)) {}

Joint::~Joint() = default;

void Joint::SetBody(std::size_t index, BodyRef body) {
    Detach();
    m_bodies[index] = std::move(body);
}

void Joint::RemoveFromSpace() {
    if (m_space) m_space->Remove(shared_from_this());
}

bool Joint::CanAct() const {
    return active && m_space &&
           std::ranges::all_of(m_bodies, [&](const BodyRef& body) { return body && body->m_space == m_space; });
}

void Joint::Sync() {
    const auto other = std::ranges::find_if(m_bodies, [&](const BodyRef& body) { return body != m_bodies[0]; });
    if (!CanAct() || other == m_bodies.end()) return Detach();
    if (!m_solver) {
        m_solver = std::make_unique<Solver>(*this);
        for (const BodyRef& body : m_bodies) m_solver->bodies.push_back(body->m_body);
        cpConstraintInit(&m_solver->constraint, &Solver::kKind, m_bodies[0]->m_body, (*other)->m_body);
        m_solver->constraint.userData = m_solver.get();
        cpSpaceAddConstraint(m_space->m_space, &m_solver->constraint);
    }
    m_solver->constraint.collideBodies = !ignore;
}

void Joint::Detach() {
    if (m_solver) cpSpaceRemoveConstraint(m_space->m_space, &m_solver->constraint);
    m_solver.reset();
}

void Joint::AddPoint(Row& row, std::size_t body, Vec2 worldPoint, Vec2 direction) const {
    row.linear[body] += direction;
    row.angular[body] += Cross(worldPoint - m_bodies[body]->CentreOfMass(), direction);
}

void PivotJoint::Describe(std::vector<Row>& rows) const {
    const Vec2 a = WorldAnchor(0), b = WorldAnchor(1);
    for (const Vec2 axis : {Vec2{1, 0}, Vec2{0, 1}}) {
        Row& row = rows.emplace_back(Row{.value = Dot(b - a, axis)});
        AddPoint(row, 0, a, -axis);
        AddPoint(row, 1, b, axis);
    }
}

void LineJoint::Describe(std::vector<Row>& rows) const {
    const Vec2 a = WorldAnchor(0), b = WorldAnchor(1);
    const Vec2 along = Bodies()[0]->Turned(m_direction);
    const auto add = [&](Vec2 axis, Row row) {
        row.value = Dot(b - a, axis);
        AddPoint(row, 0, b, -axis);
        AddPoint(row, 1, b, axis);
        rows.push_back(row);
    };
    add(along.Perpendicular(), {.alwaysStiff = true});
    add(along, {.min = m_min, .max = m_max});
}

void AngleJoint::Describe(std::vector<Row>& rows) const {
    rows.push_back({.angular = {-1, m_ratio},
                    .value = m_ratio * Bodies()[1]->Rotation() - Bodies()[0]->Rotation(),
                    .min = m_min,
                    .max = m_max});
}

void PulleyJoint::Describe(std::vector<Row>& rows) const {
    Row& row = rows.emplace_back(Row{.min = m_min, .max = m_max});
    for (const auto& [first, weight] : {std::pair<std::size_t, double>{0, 1}, {2, m_ratio}}) {
        const Vec2 from = WorldAnchor(first), to = WorldAnchor(first + 1);
        const Vec2 pull = (to - from).Normalized() * weight;
        row.value += (to - from).Length() * weight;
        AddPoint(row, first, from, -pull);
        AddPoint(row, first + 1, to, pull);
    }
}

}  // namespace rt
