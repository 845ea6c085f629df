// The nozzle on its rail, and what its fire and frost do to the box, the ice rock, the pool and the hero.

#include "game/levels/Level9.h"

namespace game {
namespace {

// The nozzle's x runs from 55 to 605.
constexpr double kRailLeft = 55;
constexpr double kRailLength = 550;

// With a reach of 40, the box catches fire from a nozzle between x 50 and 130.
constexpr double kBoxX = 90;
constexpr rt::Rect kBoxBorder{47, 180, 60, 55};

constexpr int kIceRockMelted = 60;

// The pool freezes forwards from its first frame, and thaws backwards from its last.
constexpr double kPoolX = 265;
// The nozzle works on the pool between x 160 and 370, both ends excluded.
constexpr double kPoolReach = 105;
constexpr int kPoolFrozen = 35;
constexpr int kPoolThawed = 40;

}  // namespace

// The button just sets a flag; UpdateParticles blows the fire on each update until the next
// release.
void Level9::StartFire() {
    updateFire = true;
    PlaySound("s_lvl9_fireNoise", {.loops = 99});
    OnNextRelease([this] { StopFire(); });
}

void Level9::StopFire() {
    updateFire = false;
    SoundManager::StopSound("_lvl9_fireNoise");
}

void Level9::StartCold() {
    updateCold = true;
    PlaySound("s_lvl9_coldNoise", {.loops = 99});
    OnNextRelease([this] { StopCold(); });
}

void Level9::StopCold() {
    updateCold = false;
    SoundManager::StopSound("_lvl9_coldNoise");
}

void Level9::StartDragHead() {
    // A rectangle of no height keeps the nozzle at its own y.
    Input::GetStage().StartDrag(m_head, rt::Rect{kRailLeft, m_head->Y(), kRailLength, 0});
    OnNextRelease([this] { StopDragHead(); });
}

void Level9::StopDragHead() { Input::GetStage().StopDrag(); }

void Level9::UpdateParticles() {
    // Outside the button's test, so that a lit box burns on after the fire is released.
    UpdateBox();
    if (updateFire) BlowFire();
    if (updateWater) {
        if (updateFireCar) FireCarDied();
        Spray("waterEmitter", *Art("front.waterTap"), 100, 20);
    }
    if (updateCold) BlowFrost();
}

void Level9::Spray(std::string_view symbol, const Clip& source, double angle, double spread) {
    for (int i = 0; i < 2; ++i) {
        // Fire passes 70 and 40, which gives 70 to 110 degrees, spread evenly about 90.
        const double rotation = HelperMath::Random(angle, angle + spread);
        const Vec2 place = source.Position() + Vec2{HelperMath::Random(-5, 5), HelperMath::Random(13, 27)};
        const double scale = HelperMath::Random(1, 2.3);
        GameCamera::AddToGameCamera(GameCameraEnum::GAMEPLAY_CLIP2,
                                    CreateEmitterParticles(MakeClip(symbol), rotation, place, scale));
    }
}

bool Level9::IsRumblyUnderHead() const {
    const Vec2 hero = m_rumbly->GetPosition();
    return std::abs(m_head->Y() - hero.y) < 155 && IsHeadNear(hero.x, 60);
}

// Fire.

void Level9::BlowFire() {
    if (IsRumblyUnderHead()) RumblyFlames();
    if (!iceRockDestroy && IsHeadNear(Art("front.iceRock")->X(), 50)) MeltIceRock();
    // A pool that is only partly frozen is left as it is.
    if (waterFrozen && IsHeadNear(kPoolX, kPoolReach)) ThawPool();
    // The fire object is kept after the box is gone, so the box is lit just once.
    if (!m_boxFire && IsHeadNear(kBoxX, 40)) {
        m_boxFire = std::make_shared<Fire>(kBoxBorder);
        m_boxFire->preFlameTime = 20;
        Art("back")->AddChild(m_boxFire);
    }
    Spray("fireEmitter", *m_head, 70, 40);
}

void Level9::UpdateBox() {
    const ClipRef box = Art("back.box");
    if (!m_boxFire || !box->Visible()) return;
    // The fire burns on during a pause, so a step is taken at its frame of flame or at any later one.
    if (m_boxFire->flameTime < 70) PlaySound("s_rumblyFlame");
    // Both steps can fall in one update: a flame time that jumps from 60 to 95 breaks the box and
    // then removes it. Hiding the box ends these checks, so the little one is set up once.
    if (m_boxFire->flameTime >= 75 && !boxBreaking) {
        boxBreaking = true;
        PlaySound("s_lvl9_boxDestroy");
        SoundManager::StopSound("_rumblyFlame");
    }
    if (m_boxFire->flameTime >= 90) {
        m_boxFire->StopFire();
        box->SetVisible(false);
        InitLittleRumbly(Art("back.littleRumbly"));
    }
}

void Level9::MeltIceRock() {
    const ClipRef rock = Art("front.iceRock");
    // One frame for each update under the fire, so the rock melts only while the nozzle is near.
    // At frame 60 the picture plays on by itself and the flag stops further calls; the bodies stay
    // until DestroyIceRock.
    rock->NextFrame();
    PlaySound("s_lvl9_iceMelts");
    if (rock->CurrentFrame() != kIceRockMelted) return;
    iceRockDestroy = true;
    rock->Play();
    OnFrame(rock, rock->TotalFrames() - 26, [this] { DestroyIceRock(); });
    Art("front.walls.iceWater")->GotoAndPlay(2);
}

void Level9::DestroyIceRock() { RemoveObjects({"iceRock", "iceRock2"}); }

void Level9::ThawPool() {
    // Ice at frame 37 steps back to 36, already below 40, and thaws at once.
    Pool()->PrevFrame();
    PlaySound("s_lvl9_iceMelts");
    // Ice that has only just closed has not come as far as that frame.
    if (Pool()->CurrentFrame() > kPoolThawed) return;
    // The pool can be frozen again, unless it has been drained.
    waterFrozen = false;
    if (emptyPool) HidePoolBlur();
    Pool()->GotoAndStop(1);
    SetPoolSolid(false);
}

// Frost.

void Level9::BlowFrost() {
    // Whichever comes first holds: a burning hero does not freeze, and RumblyFlames ignores a
    // frozen one.
    if (!m_rumbly->RumblyFlames() && !rumblyFrized && IsRumblyUnderHead()) FreezeRumbly();
    if (!emptyPool && !waterFrozen && IsHeadNear(kPoolX, kPoolReach)) FreezePool();
    Spray("frostParticle", *m_head, 75, 30);
}

void Level9::FreezeRumbly() {
    HaltRumbly();
    rumblyFrized = true;
    DisfigureRumbly("frozen");
    m_rumbly->SetSuspension(false);
    PlaySound("s_rumblyFrozen");
    Lose(50);
}

void Level9::FreezePool() {
    Pool()->NextFrame();
    PlaySound("s_lvl9_waterFrozen");
    // Frames go up one at a time, so equality is enough. Until this frame the surface does not
    // carry anything.
    if (Pool()->CurrentFrame() != kPoolFrozen) return;
    waterFrozen = true;
    Pool()->Play();
    SetPoolSolid(true);
}

// Ice is solid when its body is not a sensor. Once the hero has drowned or frozen the body stays
// as it was, though the picture still changes.
void Level9::SetPoolSolid(bool solid) {
    if (!m_rumbly->RumblyDrowned() && !rumblyFrized) Object("iceWater")->SetSensor(!solid);
}

}  // namespace game
