#pragma once

#include "game/world/Descriptors.h"
#include "runtime/physics/Joint.h"

namespace game {

/// A joint of a layout, found by its descriptor's name. One that found no body holds nothing, and does nothing.
class IJoint {
public:
    virtual ~IJoint() = default;

    virtual void Create() = 0;
    /// Takes the joint out of the world at once.
    virtual void Destroy();
    const std::string& GetName() const { return m_descriptor->Name(); }
    void Active(bool active) { Set(&rt::Joint::active, active); }
    void SetStiff(bool stiff) { Set(&rt::Joint::stiff, stiff); }
    void SetFrequency(double hertz) { Set(&rt::Joint::frequency, hertz); }
    void SetMaxError(double error) { Set(&rt::Joint::maxError, error); }
    double GetFrequency() const { return m_joint ? m_joint->frequency : 0; }

protected:
    explicit IJoint(std::shared_ptr<IDJoint> descriptor) : m_descriptor(std::move(descriptor)) {}

    template <class Kind>
    const Kind& Description() const {
        return static_cast<const Kind&>(*m_descriptor);
    }
    /// Puts the joint into the world with the descriptor's active, stiff and ignore flags.
    void Place(rt::JointRef joint);
    void LeaveRegistry();

    rt::JointRef m_joint;

private:
    template <class Value>
    void Set(Value rt::Joint::*setting, Value value) {
        if (m_joint) (*m_joint).*setting = value;
    }

    std::shared_ptr<IDJoint> m_descriptor;
};

using IJointRef = std::shared_ptr<IJoint>;

/// A pivot. Once destroyed it is no longer found by name.
class IngameJoint final : public IJoint {
public:
    explicit IngameJoint(std::shared_ptr<IDJoint> descriptor) : IJoint(std::move(descriptor)) { Create(); }
    void Create() override;
    void Destroy() override;
};

class MyLineJoint final : public IJoint {
public:
    explicit MyLineJoint(std::shared_ptr<IDJoint> descriptor) : IJoint(std::move(descriptor)) { Create(); }
    void Create() override;
};

/// Once destroyed it is no longer found by name.
class MyAngleJoint final : public IJoint {
public:
    explicit MyAngleJoint(std::shared_ptr<IDJoint> descriptor) : IJoint(std::move(descriptor)) { Create(); }
    void Create() override;
    void Destroy() override;
};

class MyPulleyJoint final : public IJoint {
public:
    explicit MyPulleyJoint(std::shared_ptr<IDJoint> descriptor) : IJoint(std::move(descriptor)) { Create(); }
    void Create() override;
};

}  // namespace game
