// The ride on the lift across the castle's hall, and the end of the mage.

#include <utility>

#include "game/levels/Level13.h"

namespace game {
namespace {

constexpr double kLiftBottom = 530;
// Both periods count calls of UpdateShoots. The counters they bound live in the level and stay at
// 0, which means idle, until BoardLift sets them.
constexpr int kDragonPeriod = 190;
constexpr int kMagePeriod = 180;
constexpr double kMagicBallSpeed = 130;
constexpr Vec2 kShelves{350, 250};

void Launch(const PhysicObjectRef& ball, Vec2 position, Vec2 velocity) {
    ball->GetBody()->SetPosition(position);
    ball->GetBody()->SetVelocity(velocity);
}

void Park(const PhysicObjectRef& ball, Vec2 position) { Launch(ball, position, {}); }

/// Counts a running counter on, and tells when it has come round.
bool IsDue(int& counter, int period) {
    // A counter at 0 never starts by itself. One at 60 with a period of 190 comes due on the 131st
    // call, when it reaches 191; it then restarts at 1, not 0, and comes due again every 190
    // calls.
    if (counter <= 0 || ++counter <= period) return false;
    counter = 1;
    return true;
}

}  // namespace

// The lift.

void Level13::BoardLift() {
    // The two start values set the opening of the fight. The dragon's 60 leaves 131 calls before
    // its first shot, while 1400 is already past kMagePeriod, so the mage casts on the first call
    // and every 180 after it.
    dragonShoot = 60;
    magShoot = 1400;
    m_platform->GetBody()->SetVelocity({-17, 0});
    m_rumbly->SetKeepAngle(true);
    m_rumbly->JoinToBody(m_platform);
    m_rumbly->SetIgnoreClick(false);
    // The first START breaks the tie to the lift. The handler removes its own listener, so later
    // starts do not come back here.
    m_heroStart = m_scope.On(*m_rumbly, RumblyEvent::START, [this] { DestroyJoinToPlatform(); });
}

void Level13::ButtonDown(int direction) {
    PlaySound("s_lvl13_buttonPress");
    platformDirection = direction;
}

void Level13::UpdateMovedPlatform() {
    Body& lift = *m_platform->GetBody();
    const Vec2 place = lift.Position();
    // The lift is stepped by position, so the sideways velocity from BoardLift carries on
    // undisturbed. The bound is tested before the step and can be overshot by less than one step:
    // going down from 529 ends at 531.5.
    if (platformDirection < 0 && place.y > hightPosition) {
        lift.SetPosition({place.x, place.y - 2});
    } else if (platformDirection > 0 && place.y < kLiftBottom) {
        lift.SetPosition({place.x, place.y + 2.5});
    }
}

// Ends the sideways drift only. The buttons still work, because UpdateMovedPlatform sets the
// height without using velocity.
void Level13::PlatformStop() {
    RemoveObjects({"stopPlatform"});
    m_platform->GetBody()->SetVelocity({});
}

void Level13::DestroyJoinToPlatform() {
    m_heroStart.Remove();
    m_rumbly->SetKeepAngle(false);
    // There may be no joint to remove, since both the hero's start and a magic hit lead here.
    if (const rt::JointRef& join = m_rumbly->GetRumblyJoin()) join->RemoveFromSpace();
}

void Level13::RumblyGhost() {
    RemoveObjects({"rumblyGhost"});
    PlaySound("s_lvl13_rumblyFall");
    RumblyDead();
    const ClipRef ghost = Art("front.ghost");
    ghost->SetX(m_rumbly->GetPosition().x * Game::SCALE);
    OnFrame(ghost, 51, [this] { LevelLose(); });
    ghost->GotoAndPlay(2);
}

void Level13::LevelLose() { Lose(40); }

// Under fire.

void Level13::UpdateShoots() {
    // The mage's death silences the dragon as well, and both counters stand still from then on.
    if (magDied) return;
    if (IsDue(dragonShoot, kDragonPeriod)) {
        for (const char* part : {"front.dragon", "front.dragon.dragon", "front.dragon.dragon.ikNode_7"})
            Art(part)->GotoAndPlay("shoot");
    }
    // This only starts the casting animation; the ball leaves in ShootMagBall.
    if (IsDue(magShoot, kMagePeriod)) m_cast->GotoAndPlay(2);
}

void Level13::ShootDragonBall() {
    PlaySound("s_lvl13_dragonAttack");
    Launch(m_dragonBall, {260, 475}, {150, 0});
}

void Level13::ShootMagBall() {
    // One ball serves the mage and, after his death, his fallen staff. He fires on a fixed, nearly
    // level line: (10, 1.5) scaled to speed 130 gives about (128.6, 19.3). The staff aims from
    // wherever it lies at kShelves, at the same speed.
    const Vec2 start = WorldPosition(magDied ? m_magicStaff->GetUserData()->Child("body.cast") : m_cast);
    const Vec2 aim = magDied ? kShelves - start : Vec2{10, 1.5};
    Launch(m_magBall, start, aim.Normalized() * kMagicBallSpeed);
    m_magBall->GetBody()->SetRotation(aim.Angle());
    if (!magDied) return;
    PlaySound("s_lvl13_magAttack");
    // Only the staff's shot gets this mask, as the mage's own shots have returned above.
    m_magBall->SetCollisionMask(kHeroGroups);
}

void Level13::ShootHitRumbly(int k) {
    // The effect starts out of view and is moved to the ball before the ball is parked, since
    // parking overwrites the position. A magic hit after the mage's death leaves the effect out
    // there and does not park the ball.
    const ClipRef explosion =
        AddEffect(k == kFireball ? "lvl13_explosion_mc" : "lvl13_magicExplosion_mc", {-200, -200});
    explosion->RemoveAtLastFrame();
    if (k == kFireball) {
        explosion->SetPosition(m_dragonBall->GetBody()->Position());
        Park(m_dragonBall, {-300, -300});
    } else if (!magDied) {
        explosion->SetPosition(m_magBall->GetBody()->Position());
        Park(m_magBall, {-200, -200});
    }
    HaltRumbly();

    if (k == kFireball) {
        RumblyFlames();
        Lose(85);
    } else {
        // The pit does the rest.
        RemoveObjects({"destroyWall1"});
        // The tie has to go before the impulse, or the hero would still be held to the lift.
        // Unlike the fireball's branch, this one does not call Lose itself.
        DestroyJoinToPlatform();
        m_platform->SetCollisionMask(kHeroGroups);
        m_rumbly->SetImpulse({0, -5000});
        m_rumbly->GetCar()->GetBody()->SetAngularVelocity(5);
    }
    // The magic branch has already let go of the angle through DestroyJoinToPlatform; this line
    // matters for the fireball.
    m_rumbly->SetKeepAngle(false);
}

// At the mind controller. The mage takes the way up away.

void Level13::ReachController() {
    Art("front.swordButton")->SetPosition({345, 557});
    DrawSword();
    rumblyOnPosition = true;

    // The lightning hangs on the staff's tip and so moves with it. It lasts until its body reaches
    // the last frame, and the up button works until then.
    m_lightning = AddClip(m_cast, "magicLightning_mc");
    m_lightning->SetScaleX(1.8);
    const ClipRef bolt = m_lightning->Child("body");
    OnFrame(bolt, bolt->TotalFrames(), [this] { DestroyLiftButton(); });
    Art("front.backUp")->GotoAndStop(2);
}

void Level13::UpdateMagLightning() {
    if (!m_lightning) return;
    // The button's place is converted into the space of m_cast, the lightning's parent, because
    // the rotation is relative to that parent.
    const Vec2 target = m_cast->StageToLocal(Art("front.upButton.body")->LocalToStage());
    m_lightning->SetRotation(HelperMath::RadiansToDegrees(target.Angle()));
}

void Level13::DestroyLiftButton() {
    // The member is cleared as the clip is handed over, so UpdateMagLightning does nothing from
    // here on.
    HelperMovieClip::StopAndRemoveMovieClip(std::exchange(m_lightning, nullptr), true);
    DisableClicableElements(Art("front.upButton"));
    m_upPress.Remove();
    Art("front.upButton.body")->GotoAndStop("destroy");
}

void Level13::UpdateMagicParts() {
    const auto makeSpark = [](int frame, double scale, double rotation, Vec2 position = {}) {
        const ClipRef spark = CreateEmitterParticles(MakeClip("magicPart"), rotation, position, scale);
        spark->GotoAndPlay(frame);
        return spark;
    };
    if (updateMagicParts) {
        const double scale = HelperMath::Random(0.5, 0.8);
        Art("front.controller")->AddChild(makeSpark(22, scale, HelperMath::Random(-180, 180)));
    }
    const Vec2 ball = m_magBall->GetBody()->Position();
    // Sparks trail the ball only inside the 800 by 600 view, on about half the calls. The parking
    // places all have negative coordinates, so a parked ball gives none.
    if (ball.x > 0 && ball.x < 800 && ball.y > 0 && ball.y < 600 && HelperMath::Random(0, 1) < 0.5) {
        const double scale = HelperMath::Random(0.7, 1.2);
        m_magBall->GetUserData()->AddChildAt(makeSpark(10, scale, 180, {0, HelperMath::Random(-13, 13)}), 0);
    }
}

void Level13::DestroyMindController() {
    updateMagicParts = false;
    Art("front.swordButton")->SetVisible(false);
    PlaySound("s_lvl13_magicBallDestroyed");
    PlaySound("s_lvl13_magicLightning");
    RemoveObjects({"destrWall"});
    destroyMindController = true;

    HelperMovieClip::PlayMovieClip(Art("front.lightning"));
    Art("front.lightning")->SetVisible(true);
    const ClipRef bolt = Art("front.lightning.lightning1");
    // The mage dies when the bolt has played out, not at the blow. Until then UpdateShoots keeps
    // counting.
    OnFrame(bolt, bolt->TotalFrames(), [this] { MagDies(); });
    Art("front.controller.backBall")->GotoAndStop(2);
    Art("front.controller.frontBall")->GotoAndPlay(2);
}

void Level13::MagDies() {
    // Both the end of the bolt and FlyAway come here; whichever is second finds the work done.
    if (magDied) return;
    PlaySound("s_lvl13_enemyMagDrop");
    const ClipRef staff = m_magicStaff->GetUserData();
    staff->SetVisible(true);
    m_magicStaff->SetType(BodyType::Dynamic);
    InitClicableElements(staff);
    m_staffPress = OnPress(staff->Child("hit"), [this] { UseMagStaff(); });

    const ClipRef dragon = Art("front.dragon");
    HelperMovieClip::PlayMovieClip(dragon);
    HelperMovieClip::StopMovieClip(dragon->Child("mag"));
    HelperMovieClip::StopMovieClip(Art("front.lightning"));
    Art("front.controller")->SetVisible(false);
    Art("front.lightning")->SetVisible(false);

    dragon->GotoAndPlay("magDies");
    dragon->Child("dragon")->GotoAndPlay("magDies");
    dragon->Child("mag.mag")->GotoAndPlay(2);
    dragon->Child("dragon.ikNode_7")->GotoAndPlay("nom");
    dragon->Child("dragon.ikNode_7.topHead.eye")->GotoAndPlay("normal");
    // From here UpdateShoots is silent and ShootMagBall fires from the staff.
    magDied = true;
}

// The staff has one shot left in it, for the shelves.

void Level13::UseMagStaff() {
    PlaySound("s_lvl13_useMagicStaff");
    const ClipRef staff = m_magicStaff->GetUserData();
    // Removing the press at once keeps the staff to a single shot, although the ball leaves only
    // at frame 31 of the cast.
    m_staffPress.Remove();
    DisableClicableElements(staff);
    const ClipRef cast = staff->Child("body.cast");
    cast->GotoAndPlay("shoot");
    OnFrame(cast, 31, [this] { ShootMagBall(); });
}

void Level13::HitSecret() {
    PlaySound("s_lvl13_shelvesDestroyed");
    // The sensor's position is needed here, so the sensor is removed only further down.
    AddEffect("lvl13_magicExplosion_mc", BodyOf("secretSensor").Position() + Vec2{0, 20})->RemoveAtLastFrame();
    InitLittleRumbly(Art("front.secret.littleRumbly"));
    Art("front.secret")->GotoAndPlay(2);
    RemoveObjects({"secretSensor"});
    Park(m_magBall, {-100, -100});
}

void Level13::FlyAway() {
    MagDies();  // A hero that outruns the lightning must not leave it a dragon that is gone.
    m_rumbly->Hide(true);
    m_rumbly->SetState(false);
    const ClipRef dragon = Art("front.dragon");
    // magDied is set by now, so UpdateShoots no longer looks for the dragon's parts, which give
    // way to the flight clip.
    HelperMovieClip::StopAndRemoveMovieClip(dragon);
    const ClipRef flight = AddClip(dragon, "dragonFly_mc");
    OnFrame(flight, flight->TotalFrames() - 1, [this] { FinishLevel(); });
}

}  // namespace game
