/*
 * Builds the hero's car from a layout of bodies and joints, and drives it. Create has to come
 * before the other operations, since they use the parts it looks up by name. SetState switches
 * between driving and standing, with a sound, an animation and a jolt to the suspension. Update
 * then does the lasting work each frame: it holds the wheels to their speed, times the bounces and
 * the stiff joints, and keeps the car's tilt in check. A direction of 1 or -1 mirrors the effects.
 */
#include "game/hero/Rumbly.h"

#include "game/frame/GameCamera.h"
#include "game/frame/LevelManager.h"
#include "game/helpers/HelperMath.h"
#include "game/sound/SoundManager.h"
#include "game/world/BodyCombiner.h"
#include "game/world/IngameJointsManager.h"
#include "game/world/PhysObjectManager.h"
#include "game/world/SpaceWorld.h"

namespace game {
namespace {

constexpr double kKeeperImpulse = 12000;
constexpr double kFallingSpeed = 50;
/// The frame of the stop animation on which the suspension firms up again.
constexpr int kSettledFrame = 91;

PhysObjectManager& Objects() { return LevelManager::GetPhysicObjectManager(); }

/// The suspension on the left (-1) or on the right (1).
IJoint& Suspension(int side) { return *IngameJointsManager::GetJointByName(side < 0 ? "joint1" : "joint2"); }

// Takes the same sides as Suspension: -1 is body8 with joint1, and 1 is body10 with joint2.
void SoftenSide(int side) {
    Objects().Require(side < 0 ? "body8" : "body10")->SetSensor(true);
    Suspension(side).SetStiff(false);
}

}  // namespace

void Rumbly::Create(const ClipRef& marker) {
    // Without a marker there is no car, and IsRumblyExist stays false.
    if (!marker) return;
    if (m_isRumblyExist)
        throw std::logic_error("Rumbly уникален и может существовать только в единственном экземпляре");
    m_isRumblyExist = true;

    const ClipRef layout = MakeClip("rumblyCar");
    // The objects come first, because Require below finds the parts by the names they are
    // registered under.
    Objects().InitPhysicObjectInMovieClip(layout);
    BodyCombinerManger::InitCombinerInMovieClip(layout);
    IngameJointsManager::InitJointInMovieClip(layout);
    m_car = Objects().Require("mainBody");
    m_wheel1 = Objects().Require("wheel1");
    m_wheel2 = Objects().Require("wheel2");
    CreatePictures();
    SetPosition(marker->Position(), true);
    // The bodies have just been moved by hand, so their pictures are brought along at once.
    for (const auto& part : {m_car, m_wheel1, m_wheel2}) SpaceWorld::MovePictureToBody(*part->GetBody());
    PlaceBackPart();
}

void Rumbly::CreatePictures() {
    const ClipRef picture = MakeClip("fullCar");
    m_car->ChangeGraphic(picture);
    m_image = picture->Child("corpus.corpusWithLighting.img");
    for (const auto& wheel : {m_wheel1, m_wheel2}) {
        wheel->ChangeGraphic(MakeClip("carWheel"));
        wheel->GetUserData()->Child("body")->SetRotation(HelperMath::Random(0, 360));
    }
    // The order is the drawing order: the back part lies behind the wheels, and the body's picture
    // covers both.
    for (const ClipRef& part : {picture->Child("backCar"), m_wheel1->GetUserData(), m_wheel2->GetUserData(), picture}) {
        GameCamera::AddToGameCamera(GameCameraEnum::GAMEPLAY_CLIP, part);
    }

    const ClipRef hit = picture->Child("carHit");
    const auto light = [this](bool on) {
        RumblyMouseOver = on;
        GetUserData()->Child("corpus.corpusWithLighting")->GotoAndStop(on ? 2 : 1);
    };
    hit->SetHandCursor(true);
    m_scope.On(hit, event::kMouseOver, [light] { light(true); });
    m_scope.On(hit, event::kMouseOut, [light] { light(false); });
    m_scope.On(hit, event::kMouseDown, [this] {
        if (!m_ignoreClick) SetState(!GetState());
    });
}

void Rumbly::Destroy() {
    // A second call throws, so callers ask IsRumblyExist first.
    if (!m_isRumblyExist) throw std::logic_error("Rumbly уже и так не существует");
    m_isRumblyExist = m_needUpdateSmoke = false;
    m_scope.Clear();
    for (const auto& part : {m_car, m_wheel1, m_wheel2}) part->Destroy();
}

void Rumbly::Update() {
    PlaceBackPart();
    UpdateMotor();
    UpdateEyes();
    UpdateSmoke();
    if (m_updateSuspension) {
        UpdateBounce(m_rearBounce, *m_wheel1->GetBody(), -60);
        UpdateBounce(m_frontBounce, *m_wheel2->GetBody(), 60);
    }
    UpdateKeeper();
    UpdateHiding();
    UpdateStiffTimer();
    UpdateLandingSound();
    UpdateParticles();
    UpdateFlip();
}

void Rumbly::SetState(bool on) {
    // Asking for the present state does nothing, so the sound, the event and the kick come only
    // with a real change.
    if (on == m_isCarActive) return;
    m_isCarActive = on;
    on ? StartDriving() : StopDriving();
}

void Rumbly::StartDriving() {
    RumblyEvent started(RumblyEvent::START);
    Dispatch(started);

    m_image->Child("img.stopLamp")->GotoAndStop(1);
    m_image->GotoAndPlay("startCar");
    const ClipRef smoke = m_image->Child("startSmoke");
    smoke->SetVisible(true);
    smoke->GotoAndPlay(1);
    m_scope.OnFrame(smoke, smoke->TotalFrames(), [this] { StartSmoke(true); });

    // The rear squats and the nose lifts.
    SoftenSide(-m_direction);
    Kick(300, -100 * m_direction);
    StartSmoke(true);
    SoundManager::PlaySound("carQStart", {.overlap = true});
}

void Rumbly::StopDriving() {
    SoundManager::PlaySound("carStop", {.overlap = true});
    RumblyEvent stopped(RumblyEvent::STOP);
    Dispatch(stopped);

    m_image->GotoAndPlay("stopCar");
    m_image->Child("img.stopLamp")->GotoAndStop(2);
    const ClipRef smoke = m_image->Child("startSmoke");
    smoke->SetVisible(false);
    smoke->GotoAndStop(1);
    m_scope.OnFrame(smoke, smoke->TotalFrames(), [this] { StartSmoke(false); });

    // The nose dips.
    SoftenSide(m_direction);
    Kick(2 * 800, 60 * m_direction);
    StartSmoke(false);
    // A lower frequency makes this side's spring slower while the car settles. Both sides return
    // to 5 on the settled frame, so it does not matter which one was changed.
    Suspension(m_direction).SetFrequency(3.5);
    m_scope.OnFrame(m_image, kSettledFrame, [] {
        for (const int side : {-1, 1}) Suspension(side).SetFrequency(5);
    });
}

void Rumbly::SetKeepAngle(bool on, double lock) {
    m_keepAngle = on;
    // The limit loses its fraction: 12.9 becomes 12.
    m_angleLock = static_cast<int>(lock);
}

void Rumbly::IgnoreWheelsFixedRotation(bool on, double maxSpeed) {
    // The limit changes only when this is switched on, and 0 means no limit. Once it is off again,
    // UpdateMotor locks the wheels at the next update if the car is standing.
    if (on) m_fixingRotationSpeed = maxSpeed;
    m_ignoreWheelsFixedRotation = on;
    for (Body* wheel : Wheels()) wheel->SetAllowRotation(true);
}

// After `time` updates the joints switch to the opposite of `stiff`; with 0 they stay as set.
void Rumbly::SetJointStiff(bool stiff, int time) {
    for (const int side : {-1, 1}) Suspension(side).SetStiff(stiff);
    m_isStiff = stiff;
    m_stiffTime = time;
}

void Rumbly::SetPosition(Vec2 point, bool wheelsToo) {
    // The helpers keep their offset from the car, so they must move before it does. With the car
    // at x 100 and a helper at 110, a target of 200 puts the helper at 210.
    for (const char* name : {"body8", "body9", "body10", "body11", "body12"}) {
        Body& helper = *Objects().Require(name)->GetBody();
        helper.SetPosition(point + helper.Position() - GetPosition());
    }
    CarBody().SetPosition(point);
    if (!wheelsToo) return;
    // The wheels take fixed offsets instead of keeping their own: a target x of 200 puts them at
    // 170 and 215.
    m_wheel1->GetBody()->SetPosition({point.x - 30, point.y});
    m_wheel2->GetBody()->SetPosition({point.x + 15, point.y});
}

void Rumbly::JoinToBody(const PhysicObjectRef& object) {
    if (!object) return;
    // The car has at most one such joint, so the earlier one leaves the space before its pointer
    // is replaced.
    if (_rumblyJoin) _rumblyJoin->RemoveFromSpace();
    _rumblyJoin = std::make_shared<rt::PivotJoint>(object->GetBody(), m_car->GetBody(), Vec2{}, Vec2{});
    // A soft joint with a low frequency draws the two bodies together gradually instead of locking
    // them.
    _rumblyJoin->stiff = false;
    _rumblyJoin->frequency = 1;
    SpaceWorldManager::GetSpace().Add(_rumblyJoin);
}

// The back part is a layer child of its own, so it does not follow the body's picture and is
// placed by hand. Bodies turn in radians, clips in degrees.
void Rumbly::PlaceBackPart() {
    const ClipRef back = GetUserData()->Child("backCar");
    back->SetPosition(GetPosition());
    back->SetRotation(HelperMath::RadiansToDegrees(CarBody().Rotation()));
}

void Rumbly::UpdateMotor() {
    const auto turnWheels = [this](double speed) {
        for (Body* wheel : Wheels()) wheel->SetAngularVelocity(speed);
    };
    if (m_isCarActive) {
        const double speed = m_speed * m_direction;
        // The speed is set anew at each update, so whatever slowed a wheel in between does not
        // last.
        turnWheels(speed);
        if (speed != 4 && m_wheel1->GetBody()->Shapes().front().material.dynamicFriction != 1) {
            for (const auto& wheel : {m_wheel1, m_wheel2}) wheel->SetFriction(4);
        }
    } else if (m_ignoreWheelsFixedRotation) {
        const double speed = m_wheel1->GetBody()->AngularVelocity();
        // Caps a freely rolling wheel and keeps its direction: with a limit of 5, a speed of -8
        // becomes -5. The first wheel's speed decides for both.
        if (m_fixingRotationSpeed != 0 && std::abs(speed) >= m_fixingRotationSpeed)
            turnWheels(std::copysign(m_fixingRotationSpeed, speed));
    } else {
        // A standing car is braked by stopping the wheels and then forbidding them to turn, so it
        // does not roll off on a slope.
        turnWheels(0);
        for (Body* wheel : Wheels()) wheel->SetAllowRotation(false);
    }
}

void Rumbly::UpdateBounce(Bounce& bounce, Body& wheel, double offsetX) {
    // A period of 7 lets seven updates pass and bounces on the eighth.
    if (bounce.counter++ < bounce.period) return;
    // The cast drops the fraction, so the factor is 50 to 149 and the impulse runs from -65 to
    // -193.7. Negative is up.
    const double impulse = -1.3 * static_cast<int>(HelperMath::Random(50, 150));
    Kick(impulse, offsetX);
    wheel.ApplyImpulse({0, 2 * impulse});
    // A new period of 7 to 12 is drawn each time, so the two ends of the car do not bounce in step
    // for long.
    bounce = {.period = static_cast<int>(HelperMath::Random(7, 13))};
}

void Rumbly::UpdateKeeper() {
    const double tilt = HelperMath::RadiansToDegrees(CarBody().Rotation());
    // The impulse works against the tilt and has one size however far the car leans. With a lock
    // of 20, a tilt of 25 gives -12000 and a tilt of 15 gives none.
    if (m_keepAngle && std::abs(tilt) > m_angleLock)
        CarBody().ApplyAngularImpulse(-std::copysign(kKeeperImpulse, tilt));
}

void Rumbly::UpdateStiffTimer() {
    // 0 means no timer is running. A time of 30 reaches 0 on the thirtieth update, and the joints
    // switch once.
    if (m_stiffTime == 0 || --m_stiffTime != 0) return;
    for (const int side : {-1, 1}) Suspension(side).SetStiff(!m_isStiff);
}

void Rumbly::UpdateLandingSound() {
    const std::size_t contacts = m_wheel1->GetBody()->Contacts().size() + m_wheel2->GetBody()->Contacts().size();
    // The flag allows one sound for each landing. The contacts of both wheels are added up, so two
    // on a single wheel are enough.
    if (!m_springWorked && contacts > 1) {
        SoundManager::PlaySound("carSpring");
        m_springWorked = true;
    }
    // The sound is armed again only when both wheels are off the ground and the car falls faster
    // than 50, so small hops stay silent.
    if (contacts == 0 && !IsHide() && GetLinearVelocity().y > kFallingSpeed) m_springWorked = false;
}

}  // namespace game
