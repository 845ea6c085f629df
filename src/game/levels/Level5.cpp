/*
 * The ambush, the troll, the hidden bag and the forest's small events are chained here through
 * contacts and animation frames. Checkpoint 1 rings a bell whose frames wake and drop the robber;
 * his landing in RobinFall opens the bow and quiver to the player. An arrow that reaches the
 * troll's sensor starts the troll walking, and UpdateTrollPosition takes him to the robber and
 * then away with him. `rumblyDiedSoon`, `trollWakeUp` and `robinHits` decide whether touching the
 * robber still loses, so they must be set at the moments shown.
 */
#include "game/levels/Level5.h"

#include "game/helpers/Driving.h"

namespace game {
namespace {

constexpr double kTrollStep = 4;
constexpr double kTrollReach = 250;
constexpr double kTrollGoneX = 1200;
/// The collision groups of the arrows and of the hero.
constexpr int kArrowsAndHero = 512 | 1024 | 2048;
constexpr int kOpenBagFrame = 40;
constexpr std::array<Vec2, 8> kLeafPlaces = {
    {{144, 225}, {213, 238}, {315, 175}, {470, 80}, {585, 88}, {685, 130}, {755, 185}, {565, 335}}};

// Both ends are included: the cast cuts the fraction off, so (21, 25) draws from 21 up to just
// under 26.
int RandomFrame(int first, int last) { return static_cast<int>(HelperMath::Random(first, last + 1)); }

}  // namespace

// `arrow` is the one dragged from the quiver to the bow, while `pike` is the heavy body of a shot.
// The handlers check the state themselves, because these bodies stay in the world between shots.
ContactRows Level5::MakeContactRows() {
    return {.sensor =
                {
                    {"robinBody", "robinFall", [this] { RobinFall(); }},
                    {"pike", "trollSensor", [this] { TrollWakeUp(); }},
                    {"pike", "bagSensor", [this] { SeverBag(); }},
                    {"little", "lwFallSensor", [this] { LittleRumblyFall(); }},
                },
            .dynamic = {
                {"arrow", "robinWeapons", [this] { ChargeArrow(); }},
                {"pike", "earth", [this] { ArrowHitEarth(); }},
                {"mainBody", "robinBody", [this] { RumblyRobinCollision(); }},
            }};
}

void Level5::Create(ClipRef levelClip) {
    BaseLevel::Create(levelClip);

    Object("earth")->SetType(BodyType::Static);
    m_robin = Object("robinBody");
    m_robinWeapon = Object("robinWeapons");
    m_arrow = Object("arrow");
    m_pike = Object("pike");
    // A steady downward pull, which bends the flight of the shot.
    m_pike->GetBody()->SetForce({0, 400});
    m_arrowFly = Object("arrowFly");
    m_troll = Art("back.troll");
    m_bow = m_robinWeapon->GetUserData()->Child("bow");
    // Shown by ChargeArrow once an arrow has been loaded.
    m_bow->Child("arrow")->SetVisible(false);
    Art("back.arrows.body")->GotoAndStop("off");
    HangBag();
    InitQuestWheel(Art("back.questWheel"));
    PlaySound("s_lvl5_ambient", {.volume = 1.5, .loops = 999});
}

void Level5::Update(double dt) {
    BaseLevel::Update(dt);
    UpdateRotateBow();
    UpdateArrowPosition();
    UpdateTrollPosition();
    UpdateFunnyEvents();
}

void Level5::Destroy() {
    SoundManager::StopSound("_lvl5_robinFriction");
    BaseLevel::Destroy();
}

void Level5::RumblyCheckPoint(int n) {
    RemoveCheckpoint(n);
    if (n == 1) {
        SpringAmbush();
    } else if (n == 3) {
        Art("back.bird")->GotoAndPlay(2);
        PlaySound("s_lvl5_birdEvent");
    }
}

// The robber.

void Level5::SpringAmbush() {
    Art("front.trap")->GotoAndPlay(2);
    PlaySound("s_lvl5_woodWallUp", {.volume = 3});
    // The trap turns from a sensor into a solid wall.
    Object("trap")->SetSensor(false);
    HaltRumbly();

    const ClipRef bell = Art("back.tree.bell");
    // The bell is the clock of the ambush: the robber stirs at frame 26 and the trapdoors open at
    // frame 56.
    OnFrame(bell, 26, [this] { RobinWakeUp(); });
    OnFrame(bell, 56, [this] { RobinStartFall(); });
    bell->GotoAndPlay(2);
    PlaySound("s_lvl5_bell");
}

// Each label used here has to exist in both clips.
void Level5::PlayRobin(const char* label) const {
    m_robinWeapon->GetUserData()->GotoAndPlay(label);
    m_robin->GetUserData()->GotoAndPlay(label);
}

void Level5::RobinWakeUp() { PlayRobin("wakeUp"); }

void Level5::RobinStartFall() {
    m_rumbly->SetIgnoreClick(false);
    Art("front.traps")->GotoAndPlay(2);
    PlaySound("s_lvl5_houseTraps");
    // With the trapdoors gone he drops onto the `robinFall` sensor, which leads to RobinFall.
    RemoveObjects({"trapdoors"});
}

void Level5::RobinFall() {
    PlaySound("s_lvl5_robinFall");
    m_rumbly->IgnoreWheelsFixedRotation(true);
    m_rumbly->SetImpulse({-600, 0});
    m_rumbly->SetRumblyEyes(Rumbly::AFRAID);
    // The wheels were freed for the knock above; the hero's next start fixes them again, once.
    m_scope.Once(*m_rumbly, RumblyEvent::START, [this] { m_rumbly->IgnoreWheelsFixedRotation(false); });

    Drive(m_robin, -10, -10);

    // The quiver and the bow answer presses from here on, so no shot can come before the robber
    // has landed.
    InitClicableElements(Art("back.arrows"), m_bow);
    OnPress(Art("back.arrows.hit"), [this] { StartDragArrow(); });
    OnPress(m_bow->Child("hit"), [this] { StartRotateBow(); });

    // Removing the sensor keeps a second contact from adding another bubble and more press
    // handlers.
    RemoveObjects({"robinFall"});
    PlayRobin("menace");
    m_robinBubble = AddClip(m_robin->GetUserData(), "robinBubble_mc", {-90, -80});
    m_robinBubble->SetScaleX(-1);
    PlaySound("s_lvl5_robinMuttering", {.volume = 0.4});
}

void Level5::RumblyRobinCollision() {
    // Contacts during the attack, or after the troll's blow, change nothing.
    if (robinHits || rumblyDiedSoon) return;
    HaltRumbly();
    // Once the troll has reached the robber, a touch still stops the hero but no longer loses.
    if (trollWakeUp) return;
    m_robin->SetType(BodyType::Static);
    rumblyDiedSoon = true;
    PlayRobin("attack");
    // The loss waits for the frame on which the blow lands.
    OnFrame(m_robin->GetUserData(), 141, [this] { RumblyHited(); });
}

void Level5::RumblyHited() {
    PlaySound("s_lvl5_robinAgression", {.volume = 10});
    m_robin->GetBody()->ApplyImpulse({-2000, 0});
    m_rumbly->SetImpulse({-6000, -1500});
    HaltRumbly();
    m_rumbly->SetRumblyEyes(Rumbly::HITED);
    Lose(40);
}

// The troll.

void Level5::TrollWakeUp() {
    // The pike can touch the sensor when no shot is under way; the visible shaft tells whether one
    // is.
    if (!IsArrowInFlight()) return;
    RemoveObjects({"trollSensor"});
    StickArrowInTroll();
    // The arrow sticks in either case, but the troll does not come if the robber is already
    // attacking.
    if (rumblyDiedSoon) return;
    m_troll->GotoAndPlay("wakeUp");
    OnFrame(m_troll, 117, [this] { StartMoveTroll(-1); });
    PlaySound("s_lvl5_trollWakeUp", {.volume = 2});
}

void Level5::StartMoveTroll(int direction) {
    trollMove = direction;
    // The rest is for the way back, when the robber is dragged along and the player may drive
    // again.
    if (direction != 1) return;
    m_robin->SetType(BodyType::Dynamic);
    for (const char* name : {"robinBody", "robinWheel1", "robinWheel2"}) Object(name)->SetCollisionMask(kArrowsAndHero);
    PlaySound("s_lvl5_robinFriction", {.loops = 99});
    m_rumbly->SetIgnoreClick(false);
}

void Level5::UpdateTrollPosition() {
    if (trollMove == 0) return;
    m_troll->SetX(m_troll->X() + kTrollStep * trollMove);
    Body& robin = *m_robin->GetBody();
    const double gap = m_troll->X() - robin.Position().x;
    if (trollMove < 0) {
        // The troll comes from the right, so the gap shrinks: at 252 he walks on, at 248 he
        // attacks.
        if (gap < kTrollReach) TrollAttacks();
        return;
    }
    // The robber is moved when the troll is more than kTrollReach ahead, so he trails behind
    // instead of sticking to him.
    if (gap > kTrollReach) robin.SetPosition(robin.Position() + Vec2{kTrollStep * Game::SCALE, 0});
    // Keep this last: TrollLeaves removes the body that `robin` refers to.
    if (m_troll->X() > kTrollGoneX) TrollLeaves();
}

void Level5::TrollAttacks() {
    trollMove = 0;
    // Set before the blow at frame 169, so that the hero cannot lose to the robber in between.
    trollWakeUp = true;
    m_troll->GotoAndPlay("attack");
    PlaySound("s_lvl5_trollAttack");
    OnFrame(m_troll, 169, [this] { RobinHits(); });
    OnFrame(m_troll, 181, [] { PlaySound("s_lvl5_orkStrike"); });
    OnFrame(m_troll, 191, [] { PlaySound("s_lvl5_robinStars", {.volume = 0.5, .loops = 6}); });
    OnFrame(m_troll, 261, [this] { StartMoveTroll(1); });
}

void Level5::RobinHits() {
    // A drawn bow is let go first, while it still hangs on the robber.
    if (rotateBow) StopRotateBow();
    robinHits = true;
    AddClip(GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP), "dirtyCloud_mc",
            m_robin->GetBody()->Position() + Vec2{50, -37})
        ->RemoveAtLastFrame();

    DestroyJoints({"weaponJoin1", "weaponJoin2"});
    m_robinWeapon->SetSensor(false);
    m_robinWeapon->SetType(BodyType::Static);
    m_robinWeapon->SetCollisionMask(kArrowsAndHero);
    m_robin->SetType(BodyType::Kinematic);
    PlayRobin("die");
    ShakeTree();
}

void Level5::TrollLeaves() {
    SoundManager::StopSound("_lvl5_robinFriction");
    HelperMovieClip::StopAndRemoveMovieClip(m_troll, true);
    // Stops UpdateTrollPosition before it can reach for the removed robber.
    trollMove = 0;
    // The joints go while the bodies they tie still exist.
    DestroyJoints({"robinJoin1", "robinJoin2"});
    RemoveObjects({"robinBody", "robinWheel1", "robinWheel2"});
}

// The bag with the little car.

void Level5::HangBag() {
    // A car found earlier is not offered again: its body and sensor go, and the bag is shown
    // already open.
    if (IsLittleRumblyFound()) {
        RemoveObjects({"little", "bagSensor"});
        Art("front.secret.bag.bag2")->GotoAndStop(kOpenBagFrame);
        Art("front.secret.bag")->Stop();
    } else {
        PictureOf("little")->SetScale(0.9);
        // Static, so that it hangs in the air until SeverBag makes it dynamic.
        Object("little")->SetType(BodyType::Static);
    }
}

void Level5::SeverBag() {
    RemoveObjects({"bagSensor"});
    Art("front.secret.bag.bag2")->GotoAndPlay(2);
    Art("front.secret.bag")->Stop();
    Object("little")->SetType(BodyType::Dynamic);
    InitLittleRumbly(PictureOf("little"));
    PlaySound("s_lvl5_breaksBag");
}

void Level5::LittleRumblyFall() {
    RemoveObjects({"lwFallSensor"});
    PlaySound("s_lvl5_lwFall", {.volume = 4});
}

// The forest.

void Level5::ShakeTree() {
    // Branches 1 and 2 shed twice, 3 to 6 once: 2 * 2 + 4 = 8 leaves in one pass, as many as
    // kLeafPlaces holds.
    const auto shed = [this] { SpawnNewLeaf(); };
    for (int n = 1; n <= 6; ++n) {
        const ClipRef branch = Art("back.tree.branch" + std::to_string(n));
        if (n <= 2) {
            OnFrame(branch, RandomFrame(21, 25), shed);
            OnFrame(branch, RandomFrame(26, 32), shed);
        } else {
            OnFrame(branch, RandomFrame(21, 33), shed);
        }
        branch->GotoAndPlay(2);
    }
}

void Level5::SpawnNewLeaf() {
    // Leaves take the places in order, and any after the eighth fall from the first place.
    const ClipRef leaf = AddClip(GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP2),
                                 HelperMath::Random(0, 1) < 0.5 ? "leafAnim_mc" : "leafAnim_mc2",
                                 kLeafPlaces[leafCount < std::ssize(kLeafPlaces) ? leafCount : 0]);
    leaf->GotoAndPlay(RandomFrame(1, 30));
    leaf->RemoveAtLastFrame();
    ++leafCount;
}

void Level5::UpdateFunnyEvents() {
    // The bear first scratches on the 100th update and then every 700 updates.
    eventStep = (eventStep + 1) % 700;
    if (eventStep != 100) return;
    Art("back.bear")->GotoAndPlay(2);
    PlaySound("s_lvl5_bearScratch", {.volume = 1.2});
}

}  // namespace game
