// Room 5: three drums. Whichever picture all of them show comes true.

#include <utility>

#include "game/levels/Level8.h"

namespace game {
namespace {

/// A drum's steps.
enum Picture { kSaw, kWave, kKey, kLittleCar, kPictures };

constexpr int kSawsBiteFrame = 18;
// Fear comes at frame 91, drowning at 111.
constexpr int kWaterAtWheelsFrame = 91;
constexpr int kWaterOverRoofFrame = 111;
constexpr Vec2 kFloodLift{0, -10700};

/// Its first frame still shows the step before.
std::string TurnTo(int step) { return "step" + std::to_string(step); }

}  // namespace

ClipRef Level8::Machine(int n) const { return Back(5, "machine" + std::to_string(n)); }

// The drums start at steps 0, 2 and 1. As a label's first frame shows the step before, drum 2
// stops at "step3" to show step 2, the key. Drum 1 is left as it stands.
void Level8::SetUpDrums() const {
    Machine(2)->Child("wheel")->GotoAndStop(TurnTo(machineStep2 + 1));
    Machine(3)->Child("wheel")->GotoAndStop(TurnTo(machineStep3 + 1));
}

void Level8::PlayMachines(const char* label) const {
    for (const int n : {1, 2, 3}) Machine(n)->GotoAndPlay(label);
}

void Level8::StartDrums() {
    // Each listener copies its pair, but the pointer leads to the level's own counter, which
    // MachineRotate changes.
    for (const auto& drum : {std::pair{1, &machineStep1}, {2, &machineStep2}, {3, &machineStep3}}) {
        const ClipRef wheel = Machine(drum.first)->Child("wheel");
        wheel->SetHandCursor(true);
        m_drumPresses.push_back(OnPress(wheel, [this, drum] { MachineRotate(drum.first, *drum.second); }));
    }
}

void Level8::MachineRotate(int n, int& step) {
    if (const ClipRef wheel = Machine(n)->Child("wheel"); !wheel->IsPlaying()) {
        // The little car, step 3, is followed by the saw: (3 + 1) % 4 is 0.
        step = (step + 1) % kPictures;
        PlaySound("s_lvl8_drumRotate", {.overlap = true});
        wheel->GotoAndPlay(TurnTo(step));
        Machine(n)->Child("cursor")->GotoAndPlay("move");
    }
    // Judged by the counters at the press, before the picture has finished turning. From 0, 2, 1,
    // two presses on drum 1 and one on drum 3 give 2, 2, 2: the key.
    if (machineStep1 == machineStep2 && machineStep2 == machineStep3) MachineWork(machineStep1);
}

void Level8::MachineWork(int step) {
    // The little car leaves the drums working, so the player can go on to the key, the one picture
    // that opens the doors.
    if (step == kLittleCar) return OpenSecretShelf();
    if (step == kSaw) StartSaws();
    if (step == kWave) StartFlood();
    if (step == kKey) {
        PlaySound("s_lvl8_cube5Complite", {.volume = 2});
        CompliteCubeEvent();
    }
    RemoveAll(m_drumPresses);
    for (const int n : {1, 2, 3}) Machine(n)->Child("wheel")->SetHandCursor(false);
    PlayMachines("hide");
}

void Level8::OpenSecretShelf() {
    // A press on a drum that is still turning changes no step but repeats the match, so the shelf
    // has to refuse a second opening.
    if (std::exchange(littleRumblyShowed, true)) return;
    PlaySound("s_lvl8_secretShelf", {.volume = 2});
    InitLittleRumbly(Front(5, "secret.littleRumbly"));
    Front(5, "secret")->GotoAndPlay("show");
}

void Level8::StartSaws() {
    const ClipRef saws = Back(5, "saws");
    saws->SetVisible(true);
    saws->GotoAndPlay("play");
    PlaySound("s_lvl8_saws");
    // The saws are seen first; the hero is hit when their picture reaches this frame.
    OnFrame(saws, kSawsBiteFrame, [this] { SawsRumbly(); });
    RumblyAfraid();
}

void Level8::SawsRumbly() {
    m_rumbly->Hide(true);
    m_rumbly->RumblyExplosion({0, -100});
    Lose(45);
    // The pieces stay in the room.
    for (const char* wall : {"wallSensor1", "wallSensor2", "wallSensor3"}) Object(wall)->SetSensor(false);
}

void Level8::StartFlood() {
    Front(5, "water")->SetVisible(true);
    const ClipRef flood = Front(5, "water.water");
    flood->GotoAndPlay("play");
    PlaySound("s_lvl8_water", {.loops = 999});
    OnFrame(flood, kWaterAtWheelsFrame, [this] { RumblyAfraid(); });
    OnFrame(flood, kWaterOverRoofFrame, [this] { RumblyDrowned(); });
    OnFrame(flood, flood->TotalFrames() - 1, [] { SoundManager::StopSound("_lvl8_water"); });
    // The level is lost here, not in RumblyDrowned, which leaves the hero time to float up.
    OnFrame(flood, flood->TotalFrames() - 39, [] { RumblyDrownedDead(); });
}

// The hero floats off the platform, up to the ceiling.
void Level8::RumblyDrowned() {
    if (m_rumbly->RumblyDrowned()) return;
    BaseLevel::RumblyDrowned();
    // The joint has to go first, for it ties the hero to the platform; then the upward force can
    // lift the car.
    m_rumbly->GetRumblyJoin()->RemoveFromSpace();
    Object("wallSensor4")->SetSensor(false);
    m_rumbly->GetCar()->GetBody()->SetForce(kFloodLift);
    m_rumbly->SetRumblyEyes(Rumbly::SQUINT);
}

void Level8::RumblyDrownedDead() { Lose(44); }

}  // namespace game
