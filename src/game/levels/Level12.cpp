/*
 * Runs the mill as a small machine whose state is worked out frame by frame. UpdateWaterWheel
 * finds out whether the wheel is jammed, the crank sets armWheelPosition, and CheckMillWorking
 * turns both into bridgeCanMove and into clips and sounds that run or stop. RotateWheels then
 * moves whatever is connected: the millstone, or the winch with the bridge. Breaking the dam
 * raises waterWheelSpeed, and fast grinding spills the meal, which wakes the miller and sends his
 * car at the hero. Code that changes the lock, the crank or the gear has to call CheckMillWorking
 * afterwards.
 */
#include "game/levels/Level12.h"

#include "game/helpers/Driving.h"
#include "game/world/SpaceWorld.h"

namespace game {
namespace {

// The track has no height, so the wheel slides sideways from x 260 to 441. It snaps home past 440,
// at the very end of the track.
constexpr rt::Rect kRedWheelTrack{260, 290, 181, 0};
constexpr double kRedWheelHome = 440;
constexpr double kCrankLeft = -150;
constexpr double kCrankRight = -30;

// The frames must last long enough for a free wheel to turn by kLeastTurn. At the starting speed
// of 1 radian a second that takes a tenth of a second; with fewer frames a free wheel would pass
// for a jammed one.
constexpr int kJamTestFrames = 8;
constexpr double kLeastTurn = 0.1;  ///< Radians between two jam tests.
constexpr double kFastWater = 1.3;
constexpr int kTopWheelsFrames = 50;
constexpr double kBridgeMarkerTilt = 8;
constexpr int kMealSpills = 4;
constexpr int kMillerAwakeFrame = 81;
constexpr Vec2 kMillerBrake{-400, 0};

constexpr std::array kRocks{"rock1", "rock2", "rock3", "rock4", "rock5"};

}  // namespace

ContactRows Level12::MakeContactRows() {
    return {.sensor = {{"mainBody", "rumblyFallSensor", [this] { RumblyFall(); }},
                       {"carBody", "carTeleportSensor", [this] { TeleportCar(); }},
                       {"carBody", "stopCar", [this] { StopMillCar(); }}},
            .dynamic = {{"mainBody", "carBody", [this] { RumblyHited(); }},
                        {"millStrip", "blocker", [this] { RedHitSound(); }}}};
}

void Level12::Create(ClipRef levelClip) {
    BaseLevel::Create(levelClip);
    InitQuestWheel(Art("back.questWheel"));

    const ClipRef redWheel = Art("back.redWheel");
    const ClipRef handler = Art("back.arm.handler");
    const ClipRef dam = Art("back.rock.waterDam.rocks");
    m_redWheelPress = OnPress(redWheel->Child("hit"), [this] { StartDragRedWheel(); });
    OnPress(handler->Child("hit"), [this] { StartDragHandler(); });
    // Kept, like the red wheel's listener, because the press is removed once it has done its work.
    // The crank stays in use, so its listener is not kept.
    m_damPress = OnPress(dam->Child("hit"), [this] { DestroyDam(); });
    InitClicableElements(redWheel, handler, dam, PictureOf("blocker"));

    Art("back.millstone")->Stop();
    Art("back.redWheelAnim")->Stop();
    Art("back.redWheelAnim")->SetVisible(false);
    PinWaterWheel();
    HelperMovieClip::StopMovieClip(Art("back.topWheels"));
    HelperMovieClip::StopMovieClip(Art("back.rotatinWheel"));

    m_armHandler = std::make_shared<RotatingElement>(Art("back.arm"));
    m_armHandler->SetMinMaxAngle(kCrankLeft, kCrankRight);
    AddActiveObject(m_armHandler);

    for (const char* name : kRocks) {
        // The loose rocks stay hidden behind the picture of the dam until DestroyDam swaps the
        // two.
        if (const PhysicObjectRef rock = FindObject(name)) rock->GetUserData()->SetVisible(false);
    }
    Art("front.crumbledMeal")->SetVisible(false);
    m_millCar = Object("carBody");
    m_bridgeBody = Object("bridge");
    GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP2)->SetMouseHandling(false);
    PlaySound("s_lvl12_water1", {.loops = 9999});
}

void Level12::Update(double dt) {
    BaseLevel::Update(dt);
    UpdateRedWheel();
    UpdateHandler();
    // The jam test runs before RotateWheels, so a wheel that has just locked does not turn its
    // gears for one more frame.
    UpdateWaterWheel();
    RotateWheels();
    ++lastTime;
}

void Level12::Destroy() {
    SoundManager::StopSound("_lvl12_water2");
    BaseLevel::Destroy();
}

// The red wheel and the crank.

void Level12::StartDragRedWheel() {
    Input::GetStage().StartDrag(Art("back.redWheel"), kRedWheelTrack);
    m_release = OnNextRelease(StopDragRedWheel);
}

void Level12::StopDragRedWheel() { Input::GetStage().StopDrag(); }

void Level12::UpdateRedWheel() {
    const ClipRef redWheel = Art("back.redWheel");
    // The flag makes this happen once. The drag is ended here because the player may still be
    // holding the wheel when it reaches its place.
    if (redWheelOnPosition || redWheel->X() <= kRedWheelHome) return;
    redWheelOnPosition = true;
    StopDragRedWheel();
    DisableClicableElements(redWheel);
    m_redWheelPress.Remove();
    redWheel->SetVisible(false);
    Art("back.redWheelAnim")->SetVisible(true);
    // The crank may already be on the winch, and then the new gear has to start the bridge at
    // once.
    CheckMillWorking();
}

void Level12::StartDragHandler() {
    m_armHandler->updateElement(true);
    m_release = OnNextRelease([this] { StopDragHandler(); });
}

void Level12::StopDragHandler() { m_armHandler->updateElement(false); }

void Level12::UpdateHandler() {
    if (!m_armHandler->updateElement()) return;
    const ClipRef train = Art("back.rotatinWheel");
    // One frame for each degree from the left stop: -150 shows frame 1, and -90 shows frame 61.
    // The first and the last frame are the two connected positions, and anything between them
    // drives nothing.
    train->GotoAndStop(1 + static_cast<int>(m_armHandler->GetAngle() - kCrankLeft));

    if (train->CurrentFrame() == 1) {
        armWheelPosition = kMillstone;
        // The millstone takes over the big wheel's frame, so that the two mesh from the moment
        // they are connected.
        if (!waterWheelLock) Art("back.millstone")->GotoAndStop(BigWheel()->CurrentFrame());
    } else if (train->CurrentFrame() == train->TotalFrames()) {
        armWheelPosition = kRedWheel;
        CheckMillWorking();
    } else {
        armWheelPosition = kNothing;
    }

    // bridgeCanMove is cleared before the call, since CheckMillWorking does not clear it for a
    // crank that has left the winch. With it cleared, the winch and its sounds stop, and this
    // block is not entered again on the next frame.
    if (bridgeCanMove && armWheelPosition != kRedWheel) {
        bridgeCanMove = false;
        CheckMillWorking();
    }
}

// The water wheel, and what it drives.

void Level12::PinWaterWheel() {
    millWheel = Object("millWheel");
    const BodyRef& wheel = millWheel->GetBody();
    rt::Space& space = SpaceWorldManager::GetSpace();
    // Ties the wheel's centre to the spot where it stands now, so that pushes and collisions turn
    // it but do not carry it off. The wheel must already be in its place.
    space.Add(std::make_shared<rt::PivotJoint>(wheel, space.WorldBody(), Vec2{}, wheel->Position()));
}

// The water gives the wheel a push, and the mill looks whether the last one turned it.
void Level12::UpdateWaterWheel() {
    if (++idle < kJamTestFrames) return;
    idle = 0;
    Body& wheel = *millWheel->GetBody();
    // The speed is set anew at each test, since whatever the wheel strikes slows it down.
    wheel.SetAngularVelocity(waterWheelSpeed);

    const bool jammed = std::abs(wheel.Rotation() - lastAngle) < kLeastTurn;
    // Acting on a change alone keeps the lock sound from repeating with every test. The lock
    // starts as true, so a wheel that is jammed from the beginning makes no sound.
    if (jammed != waterWheelLock) {
        waterWheelLock = jammed;
        if (jammed) PlaySound("s_lvl12_wheelLock");
        CheckMillWorking();
    }
    lastAngle = wheel.Rotation();
}

void Level12::RedHitSound() {
    // Keeps the splashes apart however often the contact is reported. With a delay of 18 the next
    // one can sound after 19 frames, and after the dam breaks, with a delay of 10, after 11.
    if (waterWheelLock || lastTime <= minTimeDelay) return;
    lastTime = 0;
    PlaySound("s_lvl12_waterUnlock", {.volume = 0.5, .overlap = true});
}

void Level12::CheckMillWorking() {
    const ClipRef drive = Art("back.rotatinWheel.body");
    if (waterWheelLock) {
        HelperMovieClip::StopMovieClip(drive);
        bridgeCanMove = false;
    } else {
        HelperMovieClip::PlayMovieClip(drive);
        // The bridge may move when the wheel is free, the crank is on the winch and the gear is in
        // place. This is the one spot that sets bridgeCanMove to true.
        if (armWheelPosition == kRedWheel) {
            // Lines the gear up with the big wheel before RotateWheels advances both by the same
            // number of frames.
            Art("back.redWheelAnim")->GotoAndStop(BigWheel()->CurrentFrame());
            if (redWheelOnPosition) {
                bridgeCanMove = true;
                PlaySound("s_lvl12_bridgeWheels");
                HelperMovieClip::PlayMovieClip(Art("back.topWheels.rope1"));
                HelperMovieClip::PlayMovieClip(Art("back.topWheels.rope2"));
            }
        } else {
            SoundManager::StopSound("_lvl12_bridgeWheels");
            SoundManager::StopSound("_lvl12_bridgeDown");
        }
    }
    if (!bridgeCanMove) HelperMovieClip::StopMovieClip(Art("back.topWheels"));
}

void Level12::RotateWheels() {
    if (waterWheelLock) return;
    // The first push from the waterfall, from 1 to 1.5, already passes 1.3 and doubles the steps.
    const bool fast = waterWheelSpeed > kFastWater;
    const int steps = fast ? 2 : 1;
    NextFrameWheel(BigWheel(), steps);

    if (redWheelOnPosition && armWheelPosition == kRedWheel) {
        const ClipRef redWheel = Art("back.redWheelAnim");
        NextFrameWheel(redWheel, steps);
        // A remainder of 0 shows the last frame, so that the winch turns evenly.
        Art("back.topWheels")->GotoAndStop((redWheel->CurrentFrame() - 1) % kTopWheelsFrames + 1);
        if (bridgeCanMove && !bridgeOnPosition) LowerBridge(steps);
    }

    if (armWheelPosition == kMillstone) {
        NextFrameWheel(Art("back.millstone"), steps);
        if (fast) MealCrumbled();
        Art("back.millstone.meal")->NextFrame();
    }
}

void Level12::NextFrameWheel(const ClipRef& wheel, int steps) {
    // Frames count from 1, so the remainder is taken before adding 1: in a clip of 60 frames, 59
    // leads to 60 and 60 to 1.
    for (int i = 0; i < steps; ++i) wheel->GotoAndStop(wheel->CurrentFrame() % wheel->TotalFrames() + 1);
}

void Level12::LowerBridge(int steps) {
    const ClipRef bridge = Art("front.bridgeAnim");
    // Two steps from the last frame but one ask for a frame past the end. The test for the
    // finished bridge relies on the clip holding at its last frame.
    bridge->GotoAndStop(bridge->CurrentFrame() + steps);
    PlaySound("s_lvl12_bridgeDown");

    const ClipRef marker = bridge->Child("bridgeBody");
    Body& body = *m_bridgeBody->GetBody();
    // The animation leads and the body follows its marker, from stage to world units and from
    // degrees to radians. Without this the hero would meet the bridge where it used to be.
    body.SetPosition(marker->LocalToStage() * Game::SCALE);
    body.SetRotation(HelperMath::DegreesToRadians(marker->Rotation() + kBridgeMarkerTilt));
    bridgeOnPosition = bridge->CurrentFrame() == bridge->TotalFrames();
}

// The dam and the miller.

void Level12::DestroyDam() {
    if (waterDamDestroy) return;
    for (const char* name : kRocks) {
        const PhysicObjectRef rock = FindObject(name);
        if (!rock) continue;
        rock->GetUserData()->SetVisible(true);
        // Dynamic before the force, which would not move a static body.
        rock->SetType(BodyType::Dynamic);
        rock->GetBody()->SetForce({-15, -10});
    }

    waterDamDestroy = true;
    PlaySound("s_lvl12_stones");
    PlaySound("s_lvl12_water2", {.loops = 9999});
    SoundManager::StopSound("_lvl12_water1");

    const ClipRef dam = Art("back.rock.waterDam.rocks");
    DisableClicableElements(dam);
    m_damPress.Remove();
    dam->SetVisible(false);

    const ClipRef waterfall = Art("back.rock.waterfall");
    // The frames are hooked before the waterfall plays. Each of the two adds 0.5, so the wheel
    // goes from 1 to 1.5 and then to 2.
    for (const int frame : {26, 44}) OnFrame(waterfall, frame, [this] { WaterWheelSpeedUp(); });
    waterfall->GotoAndPlay("start");
}

void Level12::WaterWheelSpeedUp() {
    // The wheel feels the new speed at its next jam test, where the speed is applied.
    waterWheelSpeed += 0.5;
    minTimeDelay = 10;
    CheckMillWorking();
}

void Level12::MealCrumbled() {
    if (mealCrumbled < 100) ++mealCrumbled;
    // Runs once for each frame of fast grinding. The first three calls do nothing, the fourth
    // spills the meal, and later ones return here. The cap of 100 merely stops the count, and
    // turning the crank away does not reset it.
    if (mealCrumbled != kMealSpills) return;
    PlaySound("s_lvl12_millFail");
    Art("front.millerBubble")->GotoAndPlay(2);
    Art("front.crumbledMeal")->SetVisible(true);
    Art("front.crumbledMeal")->GotoAndPlay(2);

    const ClipRef miller = m_millCar->GetUserData();
    miller->Child("corpus")->GotoAndStop(1);
    miller->Child("eye")->GotoAndPlay("wakeUp");
    miller->Child("corpus.body")->GotoAndPlay(2);
    // The car sets off when the miller's waking animation gets to this frame, not when the meal
    // falls.
    OnFrame(miller->Child("corpus.body"), kMillerAwakeFrame, [this] { MillCarMove(); });
}

void Level12::MillCarMove() {
    InitLittleRumbly(Art("back.littleRumbly"));
    Drive(m_millCar, -100, -200);
}

// Out of sight, the miller has raced up to the high road.
void Level12::TeleportCar() {
    RemoveObjects({"carTeleportSensor"});
    m_millCar->GetBody()->SetPosition({-94, 165});
    // The wheels move along with the body, 44 to either side and 35 below it. If the body were
    // moved alone, they would be left behind.
    BodyOf("carWheel1").SetPosition({-50, 200});
    BodyOf("carWheel2").SetPosition({-138, 200});
    m_millCar->GetBody()->SetVelocity({640, 0});
}

void Level12::StopMillCar() {
    CalmMiller();
    RemoveObjects({"stopCar"});
    Body& car = *m_millCar->GetBody();
    // Half the speed goes at once, and the steady force to the left takes the rest. The vertical
    // speed is kept, so the car goes on following the ground.
    car.SetVelocity({car.Velocity().x / 2, car.Velocity().y});
    car.SetForce(kMillerBrake);
}

void Level12::CalmMiller() {
    const ClipRef eye = m_millCar->GetUserData()->Child("eye");
    // Both the stop and the hit call this, and an eye that is already playing is not started
    // again.
    if (!eye->IsPlaying()) eye->GotoAndPlay("end_anger");
}

// The hero.

void Level12::RumblyHited() {
    PlaySound("s_lvl12_millHit");
    CalmMiller();
    rumblyHited = true;
    m_rumbly->SetRumblyEyes(Rumbly::HITED);
    m_rumbly->SetImpulse({2000, -300});
    HaltRumbly();

    Body& car = *m_millCar->GetBody();
    car.SetForce(kMillerBrake);
    car.SetVelocity({0, car.Velocity().y});
    AddClip(GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP2), "millerHit_mc", car.Position() + Vec2{75, 10});
    Lose(90);
}

void Level12::RumblyFall() {
    RemoveObjects({"rumblyFallSensor"});
    m_rumbly->SetRumblyEyes(Rumbly::AFRAID);
    Lose(40);
}

// There is no stopping between the two ends of the bridge.
void Level12::RumblyCheckPoint(int n) {
    RemoveCheckpoint(n);
    if (n == 1) {
        // A hero who has been hit may still be thrown across this checkpoint, and must not be set
        // going again.
        if (!rumblyHited) m_rumbly->SetState(true);
        m_rumbly->SetIgnoreClick(true);
    } else if (n == 2) {
        m_rumbly->SetIgnoreClick(false);
    }
}

}  // namespace game
