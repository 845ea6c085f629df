#pragma once

#include <any>
#include <deque>
#include <memory>
#include <optional>

#include "runtime/physics/Shape.h"

struct cpBody;
struct cpShape;

namespace rt {

class Body;
class Space;
using BodyRef = std::shared_ptr<Body>;

enum class BodyType { Dynamic, Static, Kinematic };

/// A tag that interaction listeners select bodies by. Each one made is different from all others.
class CallbackType {
public:
    friend bool operator==(CallbackType, CallbackType) = default;

private:
    static inline int s_lastId = 0;
    int m_id = ++s_lastId;
};

/// A rigid body. It can be used just the same before it is put into a space and after it has left it.
/// Angles are in radians, clockwise on screen; its position is that of its origin, not of its centre of mass.
class Body : public std::enable_shared_from_this<Body> {
public:
    static BodyRef Create(BodyType type = BodyType::Dynamic) { return BodyRef(new Body(type)); }
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    BodyType Type() const { return m_type; }
    /// Also brings the body to rest.
    void SetType(BodyType type);
    Space* GetSpace() const { return m_space; }

    Shape& AddShape(Shape shape);
    std::deque<Shape>& Shapes() { return m_shapes; }
    const std::deque<Shape>& Shapes() const { return m_shapes; }
    /// Call this after changing a shape's outline or density.
    void Reshape();
    /// Call this after changing a shape's filters or whether it senses.
    void Refilter();
    double Mass() const { return m_mass; }
    double Inertia() const { return m_inertia; }
    Rect Bounds() const;
    bool Contains(Vec2 worldPoint) const;

    Vec2 Position() const;
    void SetPosition(Vec2 position);
    double Rotation() const;
    /// Turns the body about its origin.
    void SetRotation(double radians);
    Vec2 CentreOfMass() const;
    /// A direction of the body's own turned as the body is.
    Vec2 Turned(Vec2 direction) const;
    Vec2 LocalToWorld(Vec2 point) const { return Position() + Turned(point); }
    Vec2 WorldToLocal(Vec2 point) const;

    /// A static body keeps no velocity.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    double AngularVelocity() const;
    void SetAngularVelocity(double radiansPerSecond);
    /// Acts at the centre of mass in every step, until it is set again.
    Vec2 Force() const { return m_force; }
    void SetForce(Vec2 force) { m_force = force; }
    /// Without a point, at the centre of mass.
    void ApplyImpulse(Vec2 impulse, std::optional<Vec2> worldPoint = std::nullopt);
    void ApplyAngularImpulse(double impulse);

    /// A locked body keeps the velocity that it is given: no force, gravity, impulse or contact changes it.
    void SetAllowMovement(bool allow);
    /// The same for its angular velocity.
    void SetAllowRotation(bool allow);
    /// A bullet moves in steps short enough that it passes through nothing.
    void SetBullet(bool bullet) { m_isBullet = bullet; }
    bool IsBullet() const { return m_isBullet; }

    /// The other body of each pair of shapes that touched in the last step, sensors and fluids included.
    std::vector<BodyRef> Contacts() const;

    void AddCallbackType(CallbackType type);
    void RemoveCallbackType(CallbackType type) { std::erase(m_callbackTypes, type); }
    bool HasCallbackType(CallbackType type) const {
        return std::ranges::find(m_callbackTypes, type) != m_callbackTypes.end();
    }

    std::any userData;

private:
    friend class Space;
    friend class Joint;
    friend struct ContactRules;

    explicit Body(BodyType type);
    void Enter(Space& space);
    void Leave();
    void AttachShapes();
    void DetachShapes();
    void ApplyMass();
    void Moved();

    cpBody* m_body;
    std::deque<Shape> m_shapes;
    std::vector<cpShape*> m_attached;
    Space* m_space = nullptr;
    long m_serial = 0;  ///< The order of entering the space.
    BodyType m_type;
    double m_mass = 1;
    double m_inertia = 1;
    Vec2 m_force;
    bool m_allowMovement = true;
    bool m_allowRotation = true;
    bool m_isBullet = false;
    std::vector<CallbackType> m_callbackTypes;
    /// Noted in the space's step, whose list of touches keeps each of them alive until the next one.
    std::vector<Body*> m_contacts;
};

}  // namespace rt
