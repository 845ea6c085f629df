/*
 * Runs a level with a turning platform, a hidden secret and an elevator wound by hand. The
 * platform and the lift are animated as art, and their physics bodies are moved to match. Clicking
 * the arm sends the platform to the next of four positions, and the third of them unlocks the cave
 * wheel. Checkpoints take control from the player and give it back, and one of them brings out the
 * crank, whose turns Update feeds to the cable.
 */
#include "game/levels/Level7.h"

namespace game {
namespace {

constexpr int kPositions = 4;
constexpr int kSecretPosition = 2;
/// Degrees by which the platform's body leads its turning part.
constexpr double kPlatformTilt = 3;
/// A fall halts the platform only once it is past this frame.
constexpr int kHaltAfterFrame = 60;

// The indicator's frames: all lamps out, then one for each position.
constexpr int kMovingFrame = 1;
constexpr int kFirstPositionFrame = 2;

constexpr double kMaxCable = 280;
/// A greater turn in one frame is the crank jumping to the pointer.
constexpr double kMaxCrankStep = 100;

// The cable pays out faster than it winds in.
double CableStep(double degrees) { return degrees / (degrees > 0 ? 9 : 12); }

void MoveToArt(const PhysicObject& object, const Clip& point) {
    object.GetBody()->SetPosition(point.LocalToStage() * Game::SCALE);
}

}  // namespace

ContactRows Level7::MakeContactRows() {
    return {.sensor = {{"mainBody", "death", [this] { RumblyFall(); }}}};
}

void Level7::Create(ClipRef levelClip) {
    BaseLevel::Create(levelClip);

    const ClipRef grip = Art("front.platformArm.rotator.handler");
    InitClicableElements(grip);
    m_armPress = OnPress(grip->Child("hit"), [this] { ClickArm(); });
    Art("back.platform")->Stop();
    Art("front.platformArm")->Stop();
    Art("front.platformArm.steps")->GotoAndStop(kFirstPositionFrame);

    m_platform = Object("platform");
    platform_mc = Art("back.platform.plat1.plat2");
    TurnPlatformBody();
    // The lift's drawn height is the zero of cableLength, so it has to be read before the cable
    // moves.
    startLiftY = Art("front.cave.elevator.lift")->Y();
    m_lift = Object("elevator");

    InitQuestWheel(Art("back.questWheel"));
    InitLittleRumbly(Art("front.cave.secret.littleRumbly"));
    Art("front.cave.blur")->SetMouseEnabled(false);
    Art("front.cave.wheelAnim.body.blue")->SetVisible(false);
}

void Level7::Update(double dt) {
    BaseLevel::Update(dt);
    if (updatePlatform) UpdatePlatform();
    // The crank doesn't exist until PressButton, hence the null check. After that it is followed
    // only while it is held.
    if (m_rotatingArm && m_rotatingArm->updateElement()) UpdateRotatedArm();
}

// The platform.

void Level7::ClickArm() {
    // Clicks are ignored during a move, so armStep can't run ahead of the animation.
    if (Art("back.platform")->IsPlaying()) return;
    updatePlatform = true;
    PlaySound("s_lvl7_platformMove");
    Art("front.platformArm.steps")->GotoAndStop(kMovingFrame);
    for (const char* part : {"back.platform", "front.platformArm"})
        Art(part)->GotoAndPlay("step" + std::to_string(armStep));
    // Advanced after the label is played: from position 3 the art plays "step3" and armStep wraps
    // to 0. From here on it names the destination.
    armStep = (armStep + 1) % kPositions;
    // Leaving position 2 makes armStep 3, which takes the cave wheel out of use as soon as the
    // platform sets off.
    if (!CanOpenSecret()) DisarmCaveWheel();
}

void Level7::UpdatePlatform() {
    // The move is over once the art has stopped. The lamp shown is then frame 2 + armStep, such as
    // frame 4 for position 2, and the body is still placed one last time below.
    if (!Art("back.platform")->IsPlaying()) {
        updatePlatform = false;
        SoundManager::StopSound("_lvl7_platformMove");
        Art("front.platformArm.steps")->GotoAndStop(kFirstPositionFrame + armStep);
        if (CanOpenSecret()) ArmCaveWheel();
    }
    MoveToArt(*m_platform, *platform_mc);
    TurnPlatformBody();
}

void Level7::TurnPlatformBody() {
    const double degrees = Art("back.platform.plat1")->Rotation() + kPlatformTilt;
    // The art turns in degrees and the body in radians. A part at 0 degrees gives the body 3
    // degrees, about 0.05 radians.
    m_platform->GetBody()->SetRotation(HelperMath::DegreesToRadians(degrees));
}

// The secret.

bool Level7::CanOpenSecret() const { return armStep == kSecretPosition && !secretOpened; }

void Level7::ArmCaveWheel() {
    const ClipRef wheel = Art("front.cave.wheelAnim");
    wheel->Child("body.blue")->SetVisible(true);
    InitClicableElements(wheel);
    m_caveWheelPress = OnPress(wheel->Child("hit"), [this] { OpenSecret(); });
}

void Level7::DisarmCaveWheel() {
    const ClipRef wheel = Art("front.cave.wheelAnim");
    wheel->Child("body.blue")->SetVisible(false);
    DisableClicableElements(wheel);
    m_caveWheelPress.Remove();
}

void Level7::OpenSecret() {
    // Set first, so CanOpenSecret stays false and later visits to this position don't arm the
    // wheel again.
    secretOpened = true;
    PlaySound("s_lvl7_platformMove");
    Art("front.cave.secret")->Play();
    Art("front.cave.wheelAnim")->Play();
    DisarmCaveWheel();
}

// The route.

void Level7::RumblyCheckPoint(int n) {
    // Cases that break fall through to RemoveCheckpoint and fire once. Checkpoints 1 and 6 take
    // the clicks away, and 2 and 7 give them back.
    switch (n) {
        case 1:  // Out onto the platform.
            TakeOverRumbly();
            break;
        case 2:
        case 7:
            m_rumbly->SetIgnoreClick(false);
            break;
        case 3:  // The ramp is a dead end: the only way off it is to roll back.
            m_rumbly->IgnoreWheelsFixedRotation(true);
            break;
        case 4:
            PressButton();
            break;
        case 5:  // The middle of the platform. It is crossed both ways, so it stays.
            // Undoes checkpoint 3, but only on the way back from the button; on the way out
            // nothing changes.
            if (rumblyPressButton) m_rumbly->IgnoreWheelsFixedRotation(false);
            return;
        case 6:  // Into the shaft, where an elevator overhead must not pin the hero.
            TakeOverRumbly();
            // y grows downwards, so a greater y puts the hero below the lift. As a sensor, the
            // lift no longer collides with him.
            if (m_rumbly->GetPosition().y > m_lift->GetBody()->Position().y) m_lift->SetSensor(true);
            break;
        default:
            break;
    }
    RemoveCheckpoint(n);
}

void Level7::TakeOverRumbly() {
    m_rumbly->SetState(true);
    m_rumbly->SetIgnoreClick(true);
}

void Level7::RumblyFall() {
    if (Art("back.platform")->CurrentFrame() > kHaltAfterFrame) {
        Art("back.platform")->Stop();
        Art("front.platformArm")->Stop();
    }
    // Without the death sensor, the same fall can't be reported again.
    RemoveObjects({"platform", "death"});
    PlaySound("s_lvl7_rumblyFall");
    m_armPress.Remove();
    m_rumbly->SetRumblyEyes(Rumbly::AFRAID);
    Lose(40);
}

// The crank and the elevator.

void Level7::PressButton() {
    rumblyPressButton = true;
    PlaySound("s_lvl7_pressButton");
    PlaySound("s_lvl7_armMove");
    Art("front.walls.button")->Play();
    Art("front.walls.rotator")->Play();

    m_rotatedArm = Art("front.walls.rotator.arm.rotator");
    m_rotatingArm = std::make_shared<RotatingElement>(m_rotatedArm);
    AddActiveObject(m_rotatingArm);
    InitClicableElements(m_rotatedArm->Child("handler"));
    OnPress(m_rotatedArm->Child("handler.hit"), [this] { GrabCrank(); });
}

void Level7::GrabCrank() {
    m_rotatingArm->updateElement(true);
    // The crank follows the pointer until the next release, wherever that happens.
    m_crankRelease = OnNextRelease([this] { m_rotatingArm->updateElement(false); });
}

void Level7::UpdateRotatedArm() {
    const double degrees = m_rotatingArm->GetAngleChange();
    // The jump is dropped whole, so neither the drum nor the cable sees it.
    if (std::abs(degrees) > kMaxCrankStep) return;
    // Turns of a degree or less skip the sound and the drum but still wind the cable, so slow
    // cranking isn't lost.
    if (std::abs(degrees) > 1) {
        PlaySound("s_lvl7_armRotate", {.volume = 0.7});
        StepDrum(degrees);
    }
    WindCable(degrees);
}

void Level7::WindCable(double degrees) {
    const double wanted = cableLength + CableStep(degrees);
    cableLength = std::clamp(wanted, 0.0, kMaxCable);
    // clamp returns a value within range unchanged, so equality means that no end was hit. At 275
    // a step of 10 wants 285 and gets 280, and the wheel stays still.
    if (cableLength == wanted) {
        const ClipRef wheel = Art("front.wheel");
        wheel->SetRotation(wheel->Rotation() + degrees / 3);
    }
    const ClipRef lift = Art("front.cave.elevator.lift");
    lift->SetY(startLiftY + cableLength);
    MoveToArt(*m_lift, *lift->Child("body"));
}

// The drum's frames are a ring that runs clockwise.
void Level7::StepDrum(double degrees) {
    const ClipRef drum = Art("front.walls.rotator.arm");
    const int frames = drum->TotalFrames();
    const int step = degrees < 0 ? 1 : frames - 1;
    // Frames count from 1, so the sum is done from 0 and shifted back. Stepping back adds frames -
    // 1, which avoids a negative remainder: with 10 frames, frame 1 goes to 10.
    drum->GotoAndStop((drum->CurrentFrame() - 1 + step) % frames + 1);
}

}  // namespace game
