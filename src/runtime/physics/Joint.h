#pragma once

#include <array>
#include <limits>

#include "runtime/physics/Body.h"

struct cpConstraint;

namespace rt {

/// Holds bodies together, exactly or as a spring. Its settings may be changed at any time, in or out of a space.
/// It acts while it is active and all its bodies are in its space.
class Joint : public std::enable_shared_from_this<Joint> {
public:
    virtual ~Joint();
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;

    const std::vector<BodyRef>& Bodies() const { return m_bodies; }
    /// Null leaves that end empty.
    void SetBody(std::size_t index, BodyRef body);
    Vec2 WorldAnchor(std::size_t index) const { return m_bodies[index]->LocalToWorld(anchors[index]); }
    Space* GetSpace() const { return m_space; }
    /// Harmless when it is in none.
    void RemoveFromSpace();

    std::vector<Vec2> anchors;  ///< One in each body's own coordinates.
    bool active = true;
    bool stiff = true;
    bool ignore = false;    ///< The bodies pass through each other.
    double frequency = 10;  ///< Of a soft joint, in hertz.
    double damping = 1;     ///< Of a soft joint; 1 is critical.
    /// No more error than this is corrected at a time.
    double maxError = std::numeric_limits<double>::infinity();

protected:
    Joint(std::vector<BodyRef> bodies, std::vector<Vec2> bodyAnchors);

    /// One measure of the bodies' places, kept between two limits.
    struct Row {
        std::array<Vec2, 4> linear{};     ///< How the measure changes as each body moves...
        std::array<double, 4> angular{};  ///< ...and as it turns about its centre of mass.
        double value = 0;
        double min = 0;
        double max = 0;
        bool alwaysStiff = false;
    };

    /// At most two rows, for the bodies as they are now.
    virtual void Describe(std::vector<Row>& rows) const = 0;
    /// Adds the motion of a world point of one body, along a direction, to a row.
    void AddPoint(Row& row, std::size_t body, Vec2 worldPoint, Vec2 direction) const;

private:
    friend class Space;
    struct Solver;

    bool CanAct() const;
    /// Puts the joint into the library's space, or takes it out, as its settings now ask.
    void Sync();
    void Detach();

    std::vector<BodyRef> m_bodies;
    Space* m_space = nullptr;
    std::unique_ptr<Solver> m_solver;
};

using JointRef = std::shared_ptr<Joint>;

/// Keeps two anchors at one point.
class PivotJoint final : public Joint {
public:
    PivotJoint(BodyRef a, BodyRef b, Vec2 anchorA, Vec2 anchorB)
        : Joint({std::move(a), std::move(b)}, {anchorA, anchorB}) {}

private:
    void Describe(std::vector<Row>& rows) const override;
};

/// Keeps the second anchor on a line through the first, between two distances along it. Softness makes springs of
/// the two stops; the line itself always holds.
class LineJoint final : public Joint {
public:
    /// `direction` is in the first body's coordinates.
    LineJoint(BodyRef a, BodyRef b, Vec2 anchorA, Vec2 anchorB, Vec2 direction, double min, double max)
        : Joint({std::move(a), std::move(b)}, {anchorA, anchorB}),
          m_direction(direction.Normalized()),
          m_min(min),
          m_max(max) {}

private:
    void Describe(std::vector<Row>& rows) const override;

    Vec2 m_direction;
    double m_min, m_max;
};

/// Keeps ratio x the second body's angle - the first body's angle between two limits.
class AngleJoint final : public Joint {
public:
    AngleJoint(BodyRef a, BodyRef b, double min, double max, double ratio = 1)
        : Joint({std::move(a), std::move(b)}, {{}, {}}), m_min(min), m_max(max), m_ratio(ratio) {}

private:
    void Describe(std::vector<Row>& rows) const override;

    double m_min, m_max, m_ratio;
};

/// Keeps the distance of anchors 0 and 1, plus ratio x the distance of anchors 2 and 3, between two limits.
class PulleyJoint final : public Joint {
public:
    PulleyJoint(const std::array<BodyRef, 4>& bodies, const std::array<Vec2, 4>& bodyAnchors, double min, double max,
                double ratio = 1)
        : Joint({bodies.begin(), bodies.end()}, {bodyAnchors.begin(), bodyAnchors.end()}),
          m_min(min),
          m_max(max),
          m_ratio(ratio) {}

private:
    void Describe(std::vector<Row>& rows) const override;

    double m_min, m_max, m_ratio;
};

}  // namespace rt
