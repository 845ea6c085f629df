// Room 8: two mirrors must lead a beam into its target, and not onto the hero. It must be off again before leaving.

#include "game/levels/Level8.h"

namespace game {
namespace {

/// The beam that a mirror throws at one angle. At all other angles it swallows the light.
struct Reflection {
    const char* incoming;
    const char* mirror;
    // Compared with == in CheckLasers, so it must be a value that the mirror really reaches in
    // steps of kMirrorStep from SetUpMirrors. triangle2 starts at -65 and reads -95 after one
    // press, -125 after two and -155 after three, and each of these has its row.
    double angle;
    const char* outgoing;
};

/// In the order in which the light travels.
constexpr Reflection kReflections[] = {
    {"laser1", "triangle1", 30, "laserFake1"},   {"laser1", "triangle1", -30, "deathLaser1"},
    {"laser1", "triangle1", -60, "laser2"},      {"laser2", "triangle2", -65, "laserFake2"},
    {"laser2", "triangle2", -155, "laserFake3"}, {"laser2", "triangle2", -95, "deathLaser2"},
    {"laser2", "triangle2", -125, "laser3"},
};

constexpr double kMirrorStep = -30;

}  // namespace

void Level8::SetUpMirrors() const {
    Back(8, "triangle1")->SetRotation(0);
    Back(8, "triangle2")->SetRotation(-65);
}

// Sets the visibility of laser1 alone, which is the switch that all other beams depend on. The
// beams behind it are only started or stopped here; CheckLasers decides which of them show, so it
// has to run afterwards.
void Level8::SwitchLasers(bool on) {
    const auto run = [&](const char* beam) { on ? Back(8, beam)->Play() : Back(8, beam)->Stop(); };
    Back(8, "laser1")->SetVisible(on);
    run("laser1");
    for (const Reflection& reflection : kReflections) run(reflection.outgoing);
}

void Level8::StartLasers() {
    InitClicableElements(Back(8, "triangle1"), Back(8, "triangle2"), Back(8, "arm"));
    // Kept apart from the mirror presses, because LockMirrors drops those while the arm must still
    // work to turn the beam off.
    m_armPress = OnPress(Back(8, "arm.hit"), [this] { LaserArmClick(); });
    for (const ClipRef& mirror : {Back(8, "triangle1"), Back(8, "triangle2")})
        m_mirrorPresses.push_back(OnPress(mirror->Child("hit"), [this, mirror] { RotateTriangle(mirror); }));
}

void Level8::LaserArmClick() {
    const ClipRef arm = Back(8, "arm");
    // A press while the arm is still moving is ignored.
    if (arm->IsPlaying()) return;
    const bool on = !Back(8, "laser1")->Visible();
    SwitchLasers(on);
    arm->GotoAndPlay(on ? "on" : "off");
    on ? PlaySound("s_lvl8_laser", {.volume = 3, .loops = 999}) : SoundManager::StopSound("_lvl8_laser");
    // With this flag set, the press being handled is the last that the arm takes.
    if (deactivateArm8) {
        DisableClicableElements(arm);
        m_armPress.Remove();
    }
    CheckLasers();
}

void Level8::RotateTriangle(const ClipRef& mirror) {
    mirror->SetRotation(mirror->Rotation() + kMirrorStep);
    CheckLasers();
    PlaySound("s_lvl8_trianglesRotate", {.overlap = true});
}

void Level8::CheckLasers() {
    const auto shines = [this](const char* beam) { return Back(8, beam)->Visible(); };
    Back(8, "box.blue")->SetVisible(false);
    // One pass is enough because the rows follow the light: a row that sets laser2 comes before
    // those that read it. With triangle1 at -60 and triangle2 at -125, laser1 lights laser2, which
    // then lights laser3. With laser1 hidden, every outgoing beam goes dark in the same pass.
    for (const auto& [incoming, mirror, angle, outgoing] : kReflections)
        Back(8, outgoing)->SetVisible(shines(incoming) && Back(8, mirror)->Rotation() == angle);

    // The flag lets the target be lit only once, however often the arm is thrown afterwards.
    if (shines("laser3") && !trianglesComplite) LightTarget();
    if (shines("deathLaser1") || shines("deathLaser2")) {
        RumblyShoked(0);
        LockMirrors();
    }
}

void Level8::LightTarget() {
    Back(8, "box.blue")->SetVisible(true);
    LockMirrors();
    trianglesComplite = true;
    Back(8, "box.traps")->GotoAndPlay(2);
    CompliteCubeEvent();
    PlaySound("s_lvl8_cube8Complite");
}

void Level8::LockMirrors() {
    DisableClicableElements(Back(8, "triangle1"), Back(8, "triangle2"));
    RemoveAll(m_mirrorPresses);
}

void Level8::RumblyShoked(int n) {
    // 0 shocks without a condition. 1 needs laser1 to be visible, and any other number needs
    // laser3.
    if (n != 0 && !Back(8, n == 1 ? "laser1" : "laser3")->Visible()) return;
    rumblyShoked = true;
    RemoveObjects({"electricSensor1", "electricSensor2"});
    PlaySound("s_electricDeat");
    Lose(50);
    if (const ClipRef shock = m_rumbly->GetUserData()->Find("corpus.shock")) shock->GotoAndPlay(2);
    StopMovePlatform();
}

}  // namespace game
