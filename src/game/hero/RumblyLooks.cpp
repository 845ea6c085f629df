// The hero's face, smoke, bubbles, flames and end.

#include <utility>

#include "game/frame/Game.h"
#include "game/frame/GameCamera.h"
#include "game/helpers/HelperMath.h"
#include "game/hero/Rumbly.h"
#include "game/sound/SoundManager.h"
#include "game/world/PhysObjectManager.h"

namespace game {
namespace {

// RumblyDrowned stops the eyes clip on this frame, both when drowning starts and when it ends.
constexpr int kDrownedFrame = 660;
constexpr double kLookSpeed = 30;

/// What eyes at rest start doing in this frame, if anything.
const char* PickIdleLook() {
    // One draw decides everything: up to 20 is a blink, and 30 to 60 is split into three bands of
    // ten. A draw of 45 gives "idle2", while 25 or 700 gives null and leaves the eyes to
    // UpdateEyes.
    const double q = HelperMath::Random(0, 2000);
    if (q <= 20) return "blink";
    if (q < 30 || q >= 60) return nullptr;
    return q < 40 ? "idle1" : q < 50 ? "idle2" : "idle3";
}

// The difference of two draws from 0 to 5 lies between -5 and 5 and gathers around 0, so puffs
// cluster at the exhaust.
double Jitter() {
    const double forth = HelperMath::Random(0, 5);
    return forth - HelperMath::Random(0, 5);
}

}  // namespace

void Rumbly::ShowKnightEquipment(bool sword, bool helmet, bool shield) {
    m_image->Child("sword")->SetVisible(sword);
    m_image->Child("helmet")->SetVisible(helmet);
    m_image->Child("shield")->SetVisible(shield);
}

// The sign of m_direction and the frame of the corpus must change together: smoke and wreckage go
// by the sign, the picture by the frame.
void Rumbly::ChangeDirection() {
    m_direction = -m_direction;
    const ClipRef corpus = GetUserData()->Child("corpus");
    corpus->GotoAndStop(corpus->CurrentFrame() == 1 ? 2 : 1);
    m_image->GotoAndStop(1);
    SetRumblyEyes("turn");
}

// A look up or down begins above speed 30 but is dropped only below 1, so it does not flicker: at
// 40 the eyes turn down, at 10 they stay, at 0.5 they return to "normalState". Eyes showing
// another label are left alone, so an animation that is playing is not cut off. An idle look wins
// over a fall.
void Rumbly::UpdateEyes() {
    const ClipRef eyes = GetUserDataEyes();
    const auto shows = [&](const char* label) { return eyes->CurrentLabel() == label; };
    const double falling = GetLinearVelocity().y;
    if (std::abs(falling) < 1 && (shows("lookDown") || shows("lookUp"))) eyes->GotoAndStop("normalState");
    if (!shows("normalState")) return;
    if (const char* look = PickIdleLook()) {
        eyes->GotoAndPlay(look);
    } else if (std::abs(falling) > kLookSpeed) {
        eyes->GotoAndStop(falling > 0 ? "lookDown" : "lookUp");
    }
}

void Rumbly::UpdateSmoke() {
    // The counter lets 0, 1 and 2 pass without smoke and makes a puff at 3, so one comes every
    // fourth update.
    if (!m_needUpdateSmoke || m_smokeSkipped++ <= 2) return;
    m_smokeSkipped = 0;
    // The camera offset is in scaled units, so it is divided by SCALE before it is taken from the
    // stage position. The jitter is added before scaling and grows with it.
    const Vec2 exhaust =
        GetUserData()->Child("corpus.smokePoint")->LocalToStage() - GameCamera::GetCameraOffset() / Game::SCALE;
    const ClipRef puff = MakeClip("smokeParticleAnim");
    puff->SetPosition((exhaust + Vec2{Jitter(), Jitter()}) * Game::SCALE);
    puff->SetScale(0.6 + rt::Random());
    puff->SetScaleX(puff->ScaleX() * m_direction);
    puff->RemoveAtLastFrame();
    GameCamera::AddToGameCamera(GameCameraEnum::GAMEPLAY_CLIP, puff);
}

void Rumbly::Hide(bool hide, int delay) {
    if (hide) StartSmoke(false);
    m_needHide = hide;
    m_hidingOffset = delay;
}

void Rumbly::UpdateHiding() {
    // With a delay of 2, two updates only count down and the third acts. The exchange empties the
    // request, so it is carried out once.
    if (!m_needHide || m_hidingOffset-- > 0) return;
    const bool show = !*std::exchange(m_needHide, std::nullopt);
    for (const ClipRef& part :
         {GetUserData(), GetUserData()->Child("backCar"), m_wheel1->GetUserData(), m_wheel2->GetUserData()})
        part->SetVisible(show);
    StartSmoke(show);
}

void Rumbly::RumblyFlames(bool burning) {
    if (burning) {
        SoundManager::PlaySound("s_rumblyFlame", {.volume = 1.3, .loops = 5});
    } else {
        SoundManager::StopSound("_rumblyFlame");
    }
    rumblyFlames = burning;
}

void Rumbly::RumblyDrowned(bool drowning) {
    if (drowning) {
        SoundManager::PlaySound("s_rumblyDrowned", {.volume = 0.7});
    } else {
        SoundManager::StopSound("_rumblyDrowned");
    }
    rumblyDrowned = drowning;
    GetUserDataEyes()->GotoAndStop(kDrownedFrame);
}

// Bubbles last as long as the flag, but flames also use up flamesTime, which is not refilled here.
// The update that reaches 0 ends the burning and still adds its two particles.
void Rumbly::UpdateParticles() {
    if (rumblyDrowned) AddParticle("bubbleWaterPart", HelperMath::Random(0.5, 1), -30, 15);
    if (!rumblyFlames || flamesTime <= 0) return;
    if (--flamesTime == 0) RumblyFlames(false);
    for (int i = 0; i < 2; ++i) AddParticle("fireParticle", HelperMath::Random(1, 2), -40, 10);
}

// The particle is a child of the car's picture, so its place is relative to the car and it moves
// with it.
void Rumbly::AddParticle(std::string_view symbol, double scale, double top, double bottom) {
    const ClipRef particle = MakeClip(symbol);
    particle->SetScale(scale);
    particle->SetPosition({HelperMath::Random(-36, 38), HelperMath::Random(top, bottom)});
    particle->RemoveAtLastFrame();
    GetUserData()->AddChild(particle);
}

void Rumbly::RumblyExplosion(Vec2 impulse) {
    if (std::exchange(rumblyDead, true)) return;
    SetState(false);
    Hide(true);
    const ClipRef boom = MakeClip("explosion_boom");
    boom->GotoAndPlay(2);
    boom->SetPosition(GetPosition());

    // The walk adds the layout's place once, and each piece adds it once more.
    PhysObjectManager& objects = LevelManager::GetPhysicObjectManager();
    // With the car at x 300, the layout stands at 150, and the two additions bring the pieces back
    // around 300.
    const ClipRef debris = MakeClip("phys.brokenCar");
    debris->SetPosition(GetPosition() / 2);
    objects.InitPhysicObjectInMovieClip(debris, true);
    for (int i = 1; i <= 7; ++i) objects.Require("b" + std::to_string(i))->GetBody()->ApplyImpulse(impulse);
    // The pieces are laid out for a car facing right, so for the other direction the nose is
    // mirrored and moved 70 to the left.
    if (m_direction < 0) {
        const PhysicObjectRef nose = objects.Require("b7");
        nose->GetUserData()->SetScaleX(-1);
        nose->GetBody()->SetPosition(nose->GetBody()->Position() - Vec2{70, 0});
    }

    SoundManager::PlaySound("s_barrelExplosion");
    GameCamera::AddToGameCamera(GameCameraEnum::GAMEPLAY_CLIP, boom);
    GetUserDataEyes()->GotoAndStop("amaze");
}

}  // namespace game
