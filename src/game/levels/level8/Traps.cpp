// The four rooms from which there is no way on.

#include "game/levels/Level8.h"

namespace game {
namespace {

constexpr double kPressSpeed = 50;
// Counted from 1, so the frost blows for 37 calls of UpdateFrost, with two particles each, before
// RumblyFreeze takes over.
constexpr int kFrozenStep = 38;

}  // namespace

// Two particles, strewn a little about the place and the direction, at up to twice the size.
void Level8::Spray(const ClipRef& nozzle, const char* symbol, Vec2 place, double direction, double size) {
    for (int i = 0; i < 2; ++i) {
        const double rotation = direction + HelperMath::Random(-10, 10);
        const Vec2 position = place + Vec2{HelperMath::Random(-3, 3), HelperMath::Random(-3, 3)};
        const double scale = size * HelperMath::Random(1, 2);
        nozzle->AddChild(CreateEmitterParticles(MakeClip(symbol), rotation, position, scale));
    }
}

// Room 3: the floor and the ceiling meet.

void Level8::StartWalls() {
    const ClipRef press = Front(3, "fatal");
    // The cues count back from the end of the clip. With 100 frames they would fall on 61, 84 and
    // 91: first the fear, then the crushing, then the loss.
    const int end = press->TotalFrames();
    press->GotoAndPlay(2);
    OnFrame(press, end - 39, [this] { RumblyAfraid(); });
    OnFrame(press, end - 16, [this] { RumblyCrashed(); });
    OnFrame(press, end - 9, [this] { WallsDeath(); });
    // The walls are bodies that move independently of the clip. They keep their opposite speeds
    // until WallsDeath sets them to zero, so that cue must be reached for them to stop.
    BodyOf("wall1").SetVelocity({0, kPressSpeed});
    BodyOf("wall2").SetVelocity({0, -kPressSpeed});
    PlaySound("s_lvl8_cube3FloorMove");
}

void Level8::RumblyCrashed() {
    PlaySound("s_lvl8_rumblyCrushed");
    DisfigureRumbly("crash");
}

void Level8::WallsDeath() {
    Lose(40);
    m_rumbly->SetRumblyEyes(Rumbly::SQUINT);
    for (const char* wall : {"wall1", "wall2"}) BodyOf(wall).SetVelocity({});
}

// Room 4: four crossbows.

void Level8::StartArrows() {
    for (const char* bow : {"arrows1", "arrows2", "arrows3", "arrows4"}) HelperMovieClip::PlayMovieClip(Back(4, bow));
    // Sets the counter going that ArrowsHitRumbly advances; at 0 that method does nothing.
    arrowStep = 1;
}

void Level8::ArrowsHitRumbly() {
    if (arrowStep == 0) return;
    // One step per call, from 1, so fear comes with the 14th call and the hit with the 42nd. The
    // sounds and the wound keep time with the bows only through these numbers.
    switch (++arrowStep) {
        case 15:
            return RumblyAfraid();
        case 30:
            return PlaySound("s_lvl8_arrowsShoot");
        case 39:
            return PlaySound("s_lvl8_arrowsHit");
        case 43:
            // Back to 0, so that the hit and the loss happen once.
            arrowStep = 0;
            m_rumbly->SetRumblyEyes(Rumbly::HITED);
            m_rumbly->GetUserData()->AddChildAt(MakeClip("arrowsHit_mc"), 0);
            return Lose(40);
    }
}

// Room 6: first the frost, then the hammer.

void Level8::StartFrostMachine() {
    const ClipRef machine = Back(6, "frostMachine");
    machine->GotoAndPlay(2);
    PlaySound("s_lvl8_frostMashine");
    // The chain of this room runs from here: frame 51 starts the frost, the frost's step count
    // releases the hammer, and the hammer's frame 86 ends the game.
    OnFrame(machine, 51, [this] { StartFrizingRumbly(); });
}

void Level8::StartFrizingRumbly() {
    // From now on UpdateFrost sprays.
    frostParticlesStep = 1;
    DisfigureRumbly("frozen");
    PlaySound("s_lvl8_frostBeam");
    Back(6, "frostMachine.sprayer")->GotoAndPlay(2);
}

void Level8::UpdateFrost() {
    if (frostParticlesStep == 0 || frostParticlesStep >= kFrozenStep) return;
    Spray(Back(6, "frostMachine.sprayer"), "frostParticle", {-20, 0}, 180, 1.2);
    // The count stays at kFrozenStep afterwards, and the check at the top then blocks both more
    // spray and a second hammer.
    if (++frostParticlesStep == kFrozenStep) RumblyFreeze();
}

void Level8::RumblyFreeze() {
    SoundManager::StopSound("_lvl8_frostBeam");
    PlaySound("s_lvl8_frostHammer");
    const ClipRef hammer = Back(6, "hammer");
    hammer->GotoAndPlay(2);
    OnFrame(hammer, 86, [this] { RumblyDestroyByHammer(); });
}

void Level8::RumblyDestroyByHammer() {
    m_rumbly->GetBodyImage()->Child("img.frozenBody")->GotoAndPlay("end");
    m_rumbly->ShowKnightEquipment(false, false, false);
    m_rumbly->GetUserData()->Child("backCar")->SetVisible(false);
    PlaySound("s_lvl8_hammerHit");
    Lose(40);
}

// Room 7: two brass dragons.

void Level8::AimFlamethrowers() {
    PlaySound("s_lvl8_flamethrower");
    const ClipRef first = Back(7, "fireSource1");
    // The first dragon's frames time both of them, so the second has no cues of its own; with them
    // everything would happen twice. The fire burns from frame 61 to 86, and the hero catches it
    // at 66.
    OnFrame(first, 61, [this] { StartFlameMashins(); });
    OnFrame(first, 66, [this] { RumblyFlames(); });
    OnFrame(first, 86, [this] { StopFlameMashins(); });
    // The bodies are started as well as the clips that hold them, because each has a timeline of
    // its own.
    for (const char* part : {"fireSource1", "fireSource2", "fireSource1.body", "fireSource2.body"})
        Back(7, part)->GotoAndPlay(2);
}

void Level8::StartFlameMashins() {
    RumblyAfraid();
    PlaySound("s_lvl9_fireNoise", {.loops = 99});
    updateFireParticles = true;
}

void Level8::UpdateFlames() {
    if (!updateFireParticles) return;
    // Each head gets two particles, so a call adds four.
    for (const char* head : {"fireSource1.body", "fireSource2.body"})
        Spray(Back(7, head), "fireEmitter", {0, -75}, -90, 1.5);
}

void Level8::StopFlameMashins() {
    // Cleared before the loss, so UpdateFlames adds no more particles while that runs.
    updateFireParticles = false;
    SoundManager::StopSound("_lvl9_fireNoise");
    Lose(90);
}

}  // namespace game
