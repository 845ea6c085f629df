#pragma once

#include "game/hero/RumblyEvent.h"
#include "game/world/PhysicObject.h"
#include "runtime/physics/Joint.h"

namespace game {

/// The hero: a little car that drives or stands, as the player clicks it. A new one is made for every level start.
///
/// Its driving is in Rumbly.cpp, its looks in RumblyLooks.cpp and its flip on a spring in RumblyFlip.cpp.
class Rumbly : public rt::EventDispatcher {
public:
    // Looks for `SetRumblyEyes`.
    static constexpr const char* AFRAID = "afraidIdle";
    static constexpr const char* HITED = "hited";
    static constexpr const char* SQUINT = "koluchka";

    /// Builds the car at the marker. Ignores null.
    void Create(const ClipRef& marker);
    void Destroy();
    /// Once a frame, after the physics step.
    void Update();
    bool IsRumblyExist() const { return m_isRumblyExist; }

    // Driving.

    bool GetState() const { return m_isCarActive; }
    /// Starts or stops the motor, with all that goes with it.
    void SetState(bool on);
    void SetIgnoreClick(bool ignore) { m_ignoreClick = ignore; }
    /// The idle bounce.
    void SetSuspension(bool on) { m_updateSuspension = on; }
    /// Pushes the car back when it tilts more than `lock` degrees.
    void SetKeepAngle(bool on, double lock = 60);
    /// Lets the standing car roll, its wheels no faster than `maxSpeed` unless that is 0.
    void IgnoreWheelsFixedRotation(bool on, double maxSpeed = 0);
    /// With a time, the opposite holds again after that many updates.
    void SetJointStiff(bool stiff, int time = 0);
    void ChangeDirection();
    void ChangeDirectionOnSpring(const Body& spring);

    // The body.

    const PhysicObjectRef& GetCar() const { return m_car; }
    /// 1 is the rear wheel when facing right, 2 the front one; otherwise null.
    PhysicObjectRef GetWheel(int n) const { return n == 1 ? m_wheel1 : n == 2 ? m_wheel2 : nullptr; }
    Vec2 GetPosition() const { return CarBody().Position(); }
    void SetPosition(Vec2 point, bool wheelsToo = false);
    Vec2 GetLinearVelocity() const { return CarBody().Velocity(); }
    void SetLinearVelocity(Vec2 velocity) { CarBody().SetVelocity(velocity); }
    void SetImpulse(Vec2 impulse, std::optional<Vec2> point = std::nullopt) { CarBody().ApplyImpulse(impulse, point); }
    /// Ties the car softly to another body, in place of an earlier tie. Ignores null.
    void JoinToBody(const PhysicObjectRef& object);
    const rt::JointRef& GetRumblyJoin() const { return _rumblyJoin; }

    // Looks.

    /// The car's picture.
    const ClipRef& GetUserData() const { return m_car->GetUserData(); }
    /// `corpus.corpusWithLighting.img`: it holds the eyes, the knight's gear and the inner picture `img`.
    const ClipRef& GetBodyImage() const { return m_image; }
    ClipRef GetUserDataEyes() const { return m_image->Child("eyes"); }
    void SetRumblyEyes(const std::string& label) { GetUserDataEyes()->GotoAndPlay(label); }
    void ShowKnightEquipment(bool sword, bool helmet, bool shield);
    void StartSmoke(bool on) { m_needUpdateSmoke = on; }
    /// Takes effect in the update after `delay` more. The bodies stay in the world.
    void Hide(bool hide, int delay = 0);
    bool IsHide() const { return !GetUserData()->Visible(); }
    bool RumblyFlames() const { return rumblyFlames; }
    void RumblyFlames(bool burning);
    bool RumblyDrowned() const { return rumblyDrowned; }
    void RumblyDrowned(bool drowning);
    /// Once in the car's life.
    void RumblyExplosion(Vec2 impulse);

    bool RumblyMouseOver = false;
    bool rumblyDrowned = false;
    bool rumblyFlames = false;
    int flamesTime = 80;  ///< Updates of burning left in the car's whole life.

private:
    /// The timer of one end's idle bounce.
    struct Bounce {
        int counter = 0;
        int period = 0;
    };

    Body& CarBody() const { return *m_car->GetBody(); }
    std::array<Body*, 2> Wheels() const { return {m_wheel1->GetBody().get(), m_wheel2->GetBody().get()}; }
    /// Pushes straight down, or up when negative, this far right of the car's middle.
    void Kick(double impulse, double offsetX) { SetImpulse({0, impulse}, Vec2{GetPosition().x + offsetX, 0}); }

    void CreatePictures();
    void StartDriving();
    void StopDriving();
    void PlaceBackPart();
    void UpdateMotor();
    void UpdateBounce(Bounce& bounce, Body& wheel, double offsetX);
    void UpdateKeeper();
    void UpdateStiffTimer();
    void UpdateLandingSound();

    void UpdateEyes();
    void UpdateSmoke();
    void UpdateHiding();
    void UpdateParticles();
    void AddParticle(std::string_view symbol, double scale, double top, double bottom);

    void UpdateFlip();
    void LaunchFlip();
    void EndFlip();
    void KeepUpright();

    bool m_isRumblyExist = false;
    PhysicObjectRef m_car, m_wheel1, m_wheel2;
    ClipRef m_image;
    Scope m_scope;

    bool m_isCarActive = false;
    double m_speed = 4;
    int m_direction = 1;
    bool m_ignoreClick = false;
    bool m_keepAngle = true;
    int m_angleLock = 60;
    bool m_updateSuspension = true;
    Bounce m_rearBounce, m_frontBounce;
    bool m_ignoreWheelsFixedRotation = false;
    double m_fixingRotationSpeed = 0;
    int m_stiffTime = 0;
    bool m_isStiff = false;
    bool m_springWorked = true;  ///< False from a fall until the landing has sounded.
    rt::JointRef _rumblyJoin;

    bool m_needUpdateSmoke = false;
    int m_smokeSkipped = 0;
    bool rumblyDead = false;
    std::optional<bool> m_needHide;
    int m_hidingOffset = 0;

    ClipRef m_walls;  ///< Set while a flip lasts.
    int m_updateTurningOffset = -1;
    bool m_carTurn = false;
    int m_carOffset = 0;
    bool m_carChangeDir = false;
    int m_carChangeDirOffset = 0;
    int m_springWorkOffset = 0;
    bool m_updateVelosity = false;
    bool m_oldState = false;
};

}  // namespace game
