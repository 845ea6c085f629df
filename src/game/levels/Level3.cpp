/*
 * Stages a contest between the hero and a rival knight, decided by which of three weapons the
 * player takes. The choice sets weaponKind, both weapons drop into hand, and the rival's charge
 * starts once his own has landed. From then on contacts, checkpoints, clicks and clip-frame
 * callbacks move the story on, while Update polls flags and non-null references to run whatever is
 * under way. Sword, mace and spear reach victory by separate chains, through WarriorLose or
 * WarriorHex, and all end in RumblyWinBattle. Defeat goes through StrikeRumbly, which sets
 * rumblyLoseLvl so that no second blow can follow.
 */
#include "game/levels/Level3.h"

#include <utility>

#include "game/helpers/Driving.h"

namespace game {
namespace {

// The test is strict: at exactly 450 the weapon is still dropping.
constexpr double kCatchHeight = 450;  ///< A dropping weapon is in hand once it is below this.
constexpr double kStrikingDistance = 140;
constexpr int kTargetRaisedAfter = 10;

// Clips and bodies are both placed with this value, so a body can take over where a picture was.
// It depends on the clip's current parent, so read it before the clip is moved or removed.
Vec2 WorldPosition(const ClipRef& clip) { return clip->LocalToStage() * Game::SCALE; }

/// Moves a dropping weapon down. True when it has arrived, and is gone.
bool Drop(ClipRef& weapon, double speed) {
    weapon->SetY(weapon->Y() + speed);
    if (weapon->Y() <= kCatchHeight) return false;
    // Clearing the caller's reference is what ends the drop, since UpdateFallWeapon runs only
    // while it is set.
    HelperMovieClip::StopAndRemoveMovieClip(std::exchange(weapon, nullptr), true);
    return true;
}

}  // namespace

ContactRows Level3::MakeContactRows() {
    return {.sensor = {{"warrior", "stopWarrior", [this] { StopWarrior(); }},
                       {"warrior", "warriorLose", [this] { WarriorLose(kInPit); }}},
            .kinematic = {{"staffSensor", "physMace", [this] { StaffBegin(); }}}};
}

// Anything that is neither sword nor mace gives "spear", kNoWeapon included, so call it only after
// a choice has been made.
std::string Level3::WeaponName(int kind) { return kind == kSword ? "sword" : kind == kMace ? "mace" : "spear"; }

const char* Level3::AttackSound(int kind) {
    return kind == kSword ? "s_lvl3_swordAttack" : kind == kMace ? "s_lvl3_maceAttack" : "s_lvl3_spearAttack";
}

void Level3::Create(ClipRef levelClip) {
    BaseLevel::Create(levelClip);
    m_rumbly->SetState(true);

    m_warrior = Object("warrior");
    // He rolls in straight away and goes on until the stopWarrior contact parks him. StartBattle
    // sets him moving again for the charge.
    Drive(m_warrior, -100, -100);
    for (const char* wheel : {"wheel1", "wheel2"}) m_warrior->GetUserData()->Child(wheel)->SetVisible(false);

    m_mag = Object("mageBody");
    m_mag->GetUserData()->Child("body.eye")->GotoAndStop(10);
    // The mage stays static until EnemyCome makes him dynamic. The staff may not turn until
    // StaffBegin releases it.
    m_mag->SetType(BodyType::Static);
    m_staff = Object("staff");
    // Visibility doubles as the switch for UpdateMagicCast, so the magic has to start hidden.
    m_staff->GetUserData()->Child("magic")->SetVisible(false);
    m_staff->SetFixedRotation(true);

    const ClipRef lever = Art("back.walls.targetArm.handler");
    m_targetPress = OnPress(lever->Child("hit"), [this] { ShowTarget(); });
    InitClicableElements(lever);

    m_magHat = Object("hat");
    m_magHat->SetFixedRotation(true);
    m_mag->GetUserData()->Child("body.littleQuestRumbly")->SetVisible(false);
    const ClipRef hat = m_magHat->GetUserData()->Child("hat");
    InitClicableElements(hat);
    OnPress(hat->Child("hit"), [this] { StartDragHat(); });
    m_staff->GetUserData()->Child("staffGlow")->SetVisible(false);

    InitQuestWheel(Art("front.questWheel"));
    GameCamera::AddToGameCameraAt(GameCameraEnum::BACKOBJECTS_CLIP, MakeClip("lvl3_backFon"), 0);
    Art("front.dragon")->Stop();
    Art("front.dragon")->SetVisible(false);
    PlaySound("s_lvl3_ambient", {.loops = 999});
}

// Each step tests its own flag or reference and does nothing until its stage begins. UpdateWarrior
// comes before UpdateSwordPower, so a duel that starts in this tick also begins to drain in it.
void Level3::Update(double dt) {
    BaseLevel::Update(dt);
    UpdateFallWeapon();
    UpdateWarrior();
    WarriorKeepAngle();
    UpdateMagEvent();
    UpdateSwordPower();
    UpdatePhysMace();
    UpdateMagicCast();
}

void Level3::StopWarrior() {
    // With the sensor gone, a later contact can't park the knight again during his charge.
    RemoveObjects({"stopWarrior"});
    Park(m_warrior);
}

void Level3::RumblyCheckPoint(int n) {
    // The checkpoint goes whether or not its action succeeds. For the second one this means that
    // the target must be up and the spear in hand by the time the hero gets there.
    RemoveCheckpoint(n);
    if (n == 1) OpenRack();
    if (n == 2) ThrustSpear();
}

// The choice of weapons.

void Level3::OpenRack() {
    Object("leftwall")->SetCollisionMask(0);
    HaltRumbly();
    for (const Weapon kind : {kSword, kMace, kSpear}) {
        const ClipRef weapon = Art("back.weapons1." + WeaponName(kind));
        weapon->Child("body.red")->SetVisible(true);
        InitClicableElements(weapon);
        // All three listeners share one scope, so that SelectWeapon can drop them together.
        m_rackScope.On(weapon->Child("hit"), event::kMouseDown, [this, kind] { SelectWeapon(kind); });
    }
}

void Level3::SelectWeapon(Weapon kind) {
    PlaySound("s_lvl3_weaponSelect");
    PlaySound("s_lvl3_gorn");
    SoundTrumpet("signal_start");

    // Ends the choice: no weapon can be clicked after this, so weaponKind is set once and both
    // racks give the same kind.
    m_rackScope.Clear();
    for (const Weapon other : {kSword, kMace, kSpear}) {
        const ClipRef weapon = Art("back.weapons1." + WeaponName(other));
        DisableClicableElements(weapon);
        weapon->Child("body.red")->SetVisible(false);
    }
    // Must be set before the two TakeFromRack calls, which read it to find their clip.
    weaponKind = kind;
    fallingWeapon = TakeFromRack("back.weapons1");
    fallingWarrriorWeapon = TakeFromRack("back.weapons2");
    fallingWarrriorWeapon->SetScaleX(-1);
}

ClipRef Level3::TakeFromRack(const std::string& rack) const {
    ClipRef weapon = Art(rack)->Child(WeaponName(weaponKind));
    // The position is worked out while the clip still hangs on the rack, because the next line
    // gives it a new parent. The 20 units lift it a little before it drops.
    weapon->SetPosition(WorldPosition(weapon) - Vec2{0, 20});
    GameCamera::AddToGameCamera(GameCameraEnum::GAMEPLAY_CLIP2, weapon);
    return weapon;
}

void Level3::UpdateFallWeapon() {
    if (fallingWeapon) {
        // Speed grows by 0.2 a tick from 2, so the first tick moves both weapons 2.2 and the
        // second 2.4. It grows only while the hero's weapon is dropping; if the rival's takes
        // longer, it goes on at the last speed.
        acceleration += 0.2;
        if (Drop(fallingWeapon, acceleration)) {
            selectedWeapon = AddClip(m_rumbly->GetUserData(), WeaponName(weaponKind) + "Anim_mc");
            // Only the mace has a body that follows the swing. For the other weapons physMace
            // stays null, which keeps UpdatePhysMace idle.
            if (weaponKind == kMace) physMace = Object("physMace");
            m_heroPress = OnPress(m_rumbly->GetUserData(), [this] { WaveWeapon(); });
        }
    }
    if (fallingWarrriorWeapon && Drop(fallingWarrriorWeapon, acceleration)) {
        selectedWarriorWeapon = AddClip(m_warrior->GetUserData(), WeaponName(weaponKind) + "Anim_mc", {0, 25});
        selectedWarriorWeapon->SetScaleX(-1);
        const ClipRef eye = m_warrior->GetUserData()->Child("eye");
        eye->GotoAndPlay("close");
        // The battle waits for the rival's weapon and then for frame 41 of his eye, not for the
        // hero's weapon.
        OnFrame(eye, 41, [this] { StartBattle(); });
    }
}

void Level3::WaveWeapon() {
    // A click in the middle of a swing is ignored, so neither sound nor animation restarts. The
    // spear never swings on a click; ThrustSpear plays it.
    if (!selectedWeapon || selectedWeapon->IsPlaying() || weaponKind == kSpear) return;
    PlaySound(AttackSound(weaponKind));
    selectedWeapon->Play();
}

// Swaps a held picture for a loose body of the same weapon, at the same place and angle. Callers
// do this before they remove the clip, as its position is read here.
void Level3::ShowFallWeapon(int kind, const ClipRef& clip) {
    const PhysicObjectRef weapon = Object(WeaponName(kind));
    weapon->SetType(BodyType::Dynamic);
    weapon->GetBody()->SetPosition(WorldPosition(clip));
    // A mirrored clip points the other way, which a body can only show by turning: a rotation of
    // 30 with a negative scale becomes 210 degrees.
    weapon->GetBody()->SetRotation(HelperMath::DegreesToRadians(clip->Rotation() + (clip->ScaleX() < 0 ? 180 : 0)));
    // The mace has a second body, which has to be brought along to the same spot.
    if (kind == kMace) BodyOf("mace2").SetPosition(WorldPosition(clip));
}

void Level3::DisarmWarrior() {
    // Several endings call this; once the reference is cleared, another call does nothing.
    if (!selectedWarriorWeapon) return;
    ShowFallWeapon(weaponKind, selectedWarriorWeapon);
    HelperMovieClip::StopAndRemoveMovieClip(std::exchange(selectedWarriorWeapon, nullptr), true);
}

// The charge.

void Level3::StartBattle() {
    Art("back.girl")->GotoAndPlay("idle_2");
    Drive(m_warrior, -50, -200);
    m_rumbly->SetState(true);
    updateWarrior = true;
}

void Level3::UpdateWarrior() {
    // The gap is signed, not absolute: at 150 he keeps coming, at 139 he attacks, and a hero who
    // has got past him also counts as within reach. Clearing the flag makes this happen once per
    // charge.
    if (!updateWarrior || m_warrior->GetBody()->Position().x - m_rumbly->GetPosition().x >= kStrikingDistance) return;
    updateWarrior = false;
    WarriorAttackRumbly();
}

void Level3::WarriorKeepAngle() {
    Body& body = *m_warrior->GetBody();
    const double tilt = HelperMath::RadiansToDegrees(body.Rotation());
    // A push against the tilt, repeated every tick while he leans more than 60 degrees: at 70 it
    // is -8000, at -70 it is 8000.
    if (std::abs(tilt) > 60) body.ApplyAngularImpulse(tilt > 0 ? -8000 : 8000);
}

// Reached from the charge and again from a lost duel. Once the staff has been knocked, magShootHex
// holds the blow back, because the hex is on its way. With the sword the first call opens the
// duel, and the call after losing it strikes.
void Level3::WarriorAttackRumbly() {
    if (rumblyLoseLvl || magShootHex) return;
    if (weaponKind != kSword || rumblyLoseSwordBattle) {
        StrikeRumbly();
    } else if (!swordPower) {
        StartDuel();
    }
}

void Level3::StrikeRumbly() {
    PlaySound(AttackSound(weaponKind));
    rumblyLoseLvl = true;
    HaltRumbly();
    Park(m_warrior);
    selectedWarriorWeapon->GotoAndPlay(2);
    OnFrame(selectedWarriorWeapon, 16, [this] { RumblyLoseBattle(); });
    m_rumbly->SetImpulse({-11000, 5000});
    // The loose weapon is placed before its clip is removed. After that the null selectedWeapon
    // stops WaveWeapon, UpdatePhysMace and ThrustSpear.
    ShowFallWeapon(weaponKind, selectedWeapon->Child("body"));
    HelperMovieClip::StopAndRemoveMovieClip(std::exchange(selectedWeapon, nullptr), true);
}

void Level3::RumblyLoseBattle() {
    m_rumbly->SetRumblyEyes(Rumbly::HITED);
    m_heroPress.Remove();
    Lose(50);
}

void Level3::WarriorLose(int how) {
    if (how == kInDuel) {
        RemoveObjects({"swordBattleWall1", "swordBattleWall2"});
        Object("swordBattleWall3")->SetSensor(false);
        DisarmWarrior();
        // Cancels the last force that UpdateSwordPower set, so that only the impulse away from the
        // hero acts on him.
        m_warrior->GetBody()->SetForce({});
        m_warrior->GetBody()->ApplyImpulse({100, 0});
    } else if (how == kInPit) {
        PlaySound("s_lvl3_enemyInPit");
        RemoveObjects({"warriorLose"});
        DisarmWarrior();
    }
    RumblyWinBattle();
}

// The sword: a pushing match, won by clicking fast.

void Level3::StartDuel() {
    // The walls turn solid for the match and are taken away by WarriorLose when the rival is
    // beaten.
    for (const char* wall : {"swordBattleWall1", "swordBattleWall2"}) Object(wall)->SetSensor(false);
    m_heroPress.Remove();
    // A non-null meter also marks the duel as begun. It is hidden at the end rather than removed,
    // which keeps WarriorAttackRumbly from opening another.
    swordPower = AddClip(GameCamera::GetGameCamera(GameCameraEnum::GUI_CLIP), "swordProgress_mc", {400, 335});
    InitClicableElements(swordPower->Child("swordButton"));
    OnPress(swordPower->Child("swordButton.hit"), [this] { AddSwordPower(); });
    m_spark = AddClip(selectedWeapon, "sparks_mc", {15, -110});
}

// One click pays for 25 ticks of the drain in UpdateSwordPower. With no clicks, the starting 50
// lasts about 125 ticks.
void Level3::AddSwordPower() { rumblySwordPower += 10; }

void Level3::UpdateSwordPower() {
    if (!swordPower || !swordPower->Visible()) return;
    rumblySwordPower -= 0.4;
    // The rival pushes towards the hero at any reading within the scale, but less as it fills:
    // -7900 at 0, -5900 at 50, -3900 at 100.
    m_warrior->GetBody()->SetForce({-5900 + 40 * (rumblySwordPower - 50), 0});
    swordPower->Child("scale.progress")->SetScaleX(rumblySwordPower / 100);
    if (rumblySwordPower >= 0 && rumblySwordPower <= 100) return;

    swordPower->SetVisible(false);
    if (rumblySwordPower < 0) {
        // This flag turns the next call from a duel into a strike.
        rumblyLoseSwordBattle = true;
        WarriorAttackRumbly();
    } else {
        m_warrior->GetUserData()->Child("eye")->GotoAndPlay("hit");
        // A swing left over from the charge may be past the frame of the blow, and must not stand in for this one.
        selectedWeapon->GotoAndStop(1);
        OnFrame(selectedWeapon, 13, [this] { WarriorLose(kInDuel); });
        m_rumbly->SetState(false);
        // WaveWeapon refuses a weapon that is already playing, so the stop above is also what lets
        // this swing start.
        WaveWeapon();
    }
    HelperMovieClip::StopAndRemoveMovieClip(std::exchange(m_spark, nullptr), true);
}

// The mace: it knocks the sleeping mage's staff, and he hexes the first knight that he sees.

void Level3::UpdatePhysMace() {
    if (!physMace || !selectedWeapon) return;
    // The body is carried along by the drawn swing, and its contact with staffSensor calls
    // StaffBegin.
    physMace->GetBody()->SetPosition(WorldPosition(selectedWeapon->Child("body.macePosition")));
}

void Level3::StaffBegin() {
    // Tests and sets in one step, so repeated contacts cast a single spell. From here a chain of
    // frame callbacks runs: glow, MageCastSpell, WarriorHex, victory.
    if (std::exchange(magShootHex, true)) return;
    m_staff->SetFixedRotation(false);
    m_staff->GetBody()->SetAngularVelocity(-5);
    RemoveObjects({"staffSensor"});
    const ClipRef glow = m_staff->GetUserData()->Child("staffGlow");
    glow->SetVisible(true);
    glow->GotoAndPlay(2);
    OnFrame(glow, 16, [this] { MageCastSpell(); });
    for (const char* snore : {"body.z1", "body.z2", "body.z3"}) m_mag->GetUserData()->Child(snore)->SetVisible(false);
    WakeMage();
    PlaySound("s_lvl3_magWakeUp");
}

void Level3::WakeMage() {
    const ClipRef mage = m_mag->GetUserData()->Child("body");
    for (const ClipRef& clip : {mage, mage->Child("eye"), m_magHat->GetUserData()}) clip->GotoAndPlay("fear_start");
}

void Level3::MageCastSpell() {
    PlaySound("s_lvl3_magShoot");
    const ClipRef magic = m_staff->GetUserData()->Child("magic");
    magic->SetVisible(true);
    m_rumbly->SetState(false);
    m_heroPress.Remove();
    magic->Child("hexSpell")->GotoAndPlay(2);
    OnFrame(magic->Child("hexSpell"), 28, [this] { WarriorHex(); });
}

// The spell stays aimed at the rival, however the staff turns.
void Level3::UpdateMagicCast() {
    const ClipRef magic = m_staff->GetUserData()->Child("magic");
    if (!magic->Visible()) return;
    const Vec2 fromWarrior = WorldPosition(magic->Child("hexSpell")) - m_warrior->GetBody()->Position();
    // The magic is drawn inside the staff's picture, so the staff's own rotation is taken off the
    // world angle. With a direction of 0 and the staff at 30 degrees, the result is 160.
    magic->SetRotation(190 + HelperMath::RadiansToDegrees(fromWarrior.Angle() - m_staff->GetBody()->Rotation()));
}

void Level3::WarriorHex() {
    m_staff->GetUserData()->Child("magic")->SetVisible(false);
    PlaySound("s_lvl3_hex");
    DisarmWarrior();
    // Holds him in place while his clip plays the change. The drawn wheels, hidden since Create,
    // stand in for the wheel bodies removed below.
    m_warrior->SetType(BodyType::Static);
    const ClipRef picture = m_warrior->GetUserData();
    for (const char* wheel : {"wheel1", "wheel2"}) picture->Child(wheel)->SetVisible(true);
    picture->GotoAndPlay(2);
    OnFrame(picture, 146, [this] { RumblyWinBattle(); });
    RemoveObjects({"warriorWheel1", "warriorWheel2"});
}

// The spear: it hits the raised target, which unlatches the pit.

void Level3::ShowTarget() {
    PlaySound("s_lvl3_targetUp");
    targetIsInit = true;
    Art("back.walls.targetArm")->GotoAndPlay("hide");
    DisableClicableElements(Art("back.walls.targetArm.handler"));
    m_targetPress.Remove();
    Art("back.target")->GotoAndPlay("show");
}

void Level3::ThrustSpear() {
    // The target counts as up from frame 11 on; at frame 10 the thrust does nothing.
    const bool targetIsUp = targetIsInit && Art("back.target")->CurrentFrame() > kTargetRaisedAfter;
    if (rumblyLoseLvl || !targetIsUp || weaponKind != kSpear || !selectedWeapon) return;
    OpenHole();
    PlaySound("s_lvl3_spearAttack");
    m_rumbly->SetState(false);
    selectedWeapon->GotoAndPlay("attack");
    OnFrame(selectedWeapon, 11, [] { PlaySound("s_lvl3_spearHit"); });
    // Without this body the rival can drop to the warriorLose sensor. Victory comes from that
    // contact, not from the thrust itself.
    RemoveObjects({"pitBody"});
}

void Level3::OpenHole() {
    PlaySound("s_lvl3_pitTraps");
    Art("back.target")->GotoAndPlay("hide");
    Art("front.earth.hole")->GotoAndPlay("open");
}

}  // namespace game
