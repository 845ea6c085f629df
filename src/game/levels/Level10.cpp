/*
 * Plays a scene in which three rune switches change what the hero can stand on, and a thrown ball
 * can hex him or a frog. Checkpoint 1 breaks the bridge and only then connects the runes, whose
 * clicks set the activeRune flags and the collision, pictures and sound that go with them.
 * Contacts of the ball come back through MagicHexComplite, and a hex then runs on through
 * callbacks tied to animation frames. Update moves what has to follow something else: the camera,
 * the gnat and the tree root.
 */
#include "game/levels/Level10.h"

#include "game/world/SpaceWorld.h"

namespace game {
namespace {

enum MagicTarget { kHero = 1, kJumpPoint, kFrog, kEndPoint };

constexpr double kScrollStep = 25;
constexpr double kFrogSlide = 150;
constexpr double kRootTravel = 40;
constexpr int kTreeRootGroup = 128;

Vec2 WorldPosition(const ClipRef& clip) { return clip->LocalToStage() * Game::SCALE; }

void PlayFromRandomFrame(const ClipRef& clip, int frames) {
    clip->GotoAndPlay(static_cast<int>(HelperMath::Random(0, frames)));
}

}  // namespace

ContactRows Level10::MakeContactRows() {
    return {.sensor = {{"mainBody", "magic", [this] { MagicHexComplite(kHero); }},
                       {"frogJump", "magic", [this] { MagicHexComplite(kJumpPoint); }},
                       {"frog", "magic", [this] { MagicHexComplite(kFrog); }},
                       {"deleteMagic", "magic", [this] { MagicHexComplite(kEndPoint); }}},
            .kinematic = {{"cloud", "stopCloud", [this] { StopCloud(); }}}};
}

void Level10::Create(ClipRef levelClip) {
    BaseLevel::Create(levelClip);
    GameCamera::SetCameraPos(0, 280);

    cloudPlatform = Object("cloud");
    cloudPlatform->GetUserData()->SetVisible(false);
    cloudPlatform->SetSensor(true);
    m_magic = Object("magic");
    InitQuestWheel(Art("back.questWheel"));
    for (const char* point : {"frogJump", "deleteMagic"}) {
        BodyOf(point).SetAllowMovement(false);
        BodyOf(point).SetAllowRotation(false);
    }
    m_treeRoot = Object("treeRoot");
    m_treeRoot->SetFixedRotation(true);
    CreateFrog();
    m_rumbly->SetKeepAngle(true, 40);
    Art("front.dragon")->Stop();
    Art("front.dragon")->SetVisible(false);
    for (const ClipRef& firefly : Art("front.fireflies")->Children()) PlayFromRandomFrame(firefly, 80);
}

void Level10::CreateFrog() {
    m_frog = Object("frog");
    m_frog->SetFixedRotation(true);
    const BodyRef frog = m_frog->GetBody(), platform = Object("frogPlatform")->GetBody();
    // The joint holds the frog to a vertical line through its starting place, 150 units either
    // way, so a jump goes straight up. The anchor is worked out from the frog's present position,
    // so this must run before the frog moves.
    m_lineJoin = std::make_shared<rt::LineJoint>(frog, platform, Vec2{}, platform->WorldToLocal(frog->Position()),
                                                 Vec2{0, -1}, -kFrogSlide, kFrogSlide);
    SpaceWorldManager::GetSpace().Add(m_lineJoin);
    // The "С" of this name is Cyrillic.
    OnFrame(m_frog->GetUserData(), 56, [] { PlaySound("s_lvl10_frogСroaks", {.volume = 0.5}); });
}

void Level10::Update(double dt) {
    BaseLevel::Update(dt);
    if (updateCamera) UpdateCamera();
    if (updateGnat) UpdateGnat();
    UpdateTreeRoot();
}

void Level10::Destroy() {
    // CreateFrog added the joint to the space by hand, so it is taken out by hand, before the base
    // class tears the level down.
    if (m_lineJoin) m_lineJoin->RemoveFromSpace();
    m_lineJoin = nullptr;
    DisableRunes();
    // A live release listener means that the root is still being dragged, and the drag belongs to
    // the stage, not to the level.
    if (m_rootRelease.IsLive()) rt::GetStage().StopDrag();
    BaseLevel::Destroy();
}

// The route.

void Level10::RumblyCheckPoint(int n) {
    // Checkpoint 3 stays because the hero may touch it while the island still stands, when nothing
    // happens, and must be able to set it off again after rune 1 has removed the island.
    if (n != 3) RemoveCheckpoint(n);
    switch (n) {
        case 1:
            return BreakBridge();
        case 2:
        case 4:
            return DriveOn();
        case 3:
            if (!activeRune1) MagicBridgeCreate();
            return;
        case 5:
            return PlaySound("s_lvl10_bridgeCreak", {.volume = 0.2, .loops = 999});
        case 6:
            ShowDragon();
            return DriveOn();
        default:
            return;
    }
}

void Level10::BreakBridge() {
    const ClipRef root = Art("front.treeRoot.body");
    InitClicableElements(root);
    OnPress(root->Child("hit"), [this] { DragTreeRoot(); });
    for (int n = 1; n <= 3; ++n) {
        const ClipRef rune = Art("front.rune" + std::to_string(n));
        InitClicableElements(rune);
        m_runePresses.On(rune->Child("hit"), event::kMouseDown, [this, n] { ClickRune(n); });
    }
    LightRune(1, true);

    // StopSound takes the name without the leading "s" that PlaySound is given.
    SoundManager::StopSound("_lvl10_bridgeCreak");
    PlaySound("s_lvl10_bridgeFall");
    m_rumbly->SetState(false);
    BodyOf("bridgeTop1").ApplyImpulse({-100, 0});
    BodyOf("bridgeTop3").ApplyImpulse({100, 0});
    SetMagicBridgeSolid(false);
    for (int k = 1; k <= 11; ++k) DestroyJoints({"bridgeJoin" + std::to_string(k)});
    updateCamera = true;
    m_rumbly->SetIgnoreClick(false);
}

void Level10::DriveOn() {
    m_rumbly->SetIgnoreClick(true);
    m_rumbly->SetState(true);
}

void Level10::ShowDragon() {
    const ClipRef dragon = Art("front.dragon");
    dragon->SetVisible(true);
    dragon->GotoAndPlay(2);
    OnFrame(dragon, 71, [] { PlaySound("s_lvl3_magicExplosion"); });
    m_rumbly->SetRumblyEyes(Rumbly::AFRAID);
}

void Level10::UpdateCamera() {
    // Scrolls up 25 a call from the 280 set in Create: 255, 230 and so on down to 30. The next
    // value, 5, is under 7, so the camera snaps to 0 and the scrolling ends.
    const double y = GameCamera::GetCameraOffset().y - kScrollStep;
    updateCamera = y >= 7;
    GameCamera::SetCameraPos(0, updateCamera ? y : 0);
}

void Level10::RumblyDrowned() {
    BaseLevel::RumblyDrowned();
    StopCloud();
    DisableRunes();
    m_rumbly->SetState(false);
    Lose(40);
}

// The runes.

void Level10::ClickRune(int n) {
    if (n == 1) {
        if (Art("front.stone.body")->IsPlaying()) return;
        SwitchIsland();
    } else if (n == 2) {
        SwitchCloud();
    } else {
        if (activeRune3) return;
        ThrowMagic();
    }
    PlaySound("s_lvl10_runeClick");
}

void Level10::LightRune(int n, bool lit) const {
    Art("front.rune" + std::to_string(n) + ".body.symbol")->GotoAndStop(lit ? 2 : 1);
}

void Level10::DisableRunes() { m_runePresses.Clear(); }

void Level10::SwitchIsland() {
    activeRune1 = !activeRune1;
    LightRune(1, activeRune1);
    Art("front.stone.body")->GotoAndPlay(activeRune1 ? "show" : "hide");
    Object("stone")->SetSensor(!activeRune1);
    Art("front.magicBridge")->SetVisible(!activeRune1);
    if (activeRune1) return SetMagicBridgeSolid(false);

    // Further right, the bridge hardens as the hero falls through checkpoint 3.
    if (m_rumbly->GetPosition().x < 200) MagicBridgeCreate();
    PlaySound("s_lvl10_islandDisappear");
    Art("front.magicBridge")->GotoAndPlay(2);
}

void Level10::MagicBridgeCreate() {
    if (!physicMagicBridge) SetMagicBridgeSolid(true);
}

void Level10::SetMagicBridgeSolid(bool solid) {
    physicMagicBridge = solid;
    for (int k = 1; k <= 5; ++k) Object("magicBridge" + std::to_string(k))->SetSensor(!solid);
}

void Level10::SwitchCloud() {
    activeRune2 = !activeRune2;
    LightRune(2, activeRune2);
    cloudPlatform->GetUserData()->SetVisible(activeRune2);
    cloudPlatform->SetSensor(!activeRune2);
    if (activeRune2) {
        PlaySound("s_lvl10_cloudNoise", {.volume = 0.4, .loops = 999});
        // The cloud starts 40 below the hero, as y grows downwards, and then rises: with the hero
        // at y 300 it starts at 340. Switching it off and on again brings it back to just under
        // his height, but always at x 400.
        cloudPlatform->GetBody()->SetPosition({400, m_rumbly->GetPosition().y + 40});
        cloudPlatform->GetBody()->SetVelocity({0, -40});
    } else {
        SoundManager::StopSound("_lvl10_cloudNoise");
        StopCloud();
    }
}

void Level10::StopCloud() { cloudPlatform->GetBody()->SetVelocity({}); }

void Level10::ThrowMagic() {
    PlaySound("s_lvl10_magicCreate");
    activeRune3 = true;
    LightRune(3, true);
    // An impulse moves only a dynamic body, so the type changes first. ParkMagic makes the ball
    // kinematic again, so gravity does not pull on it while it waits.
    m_magic->SetType(BodyType::Dynamic);
    m_magic->GetBody()->SetPosition({730, 530});
    m_magic->GetBody()->ApplyImpulse({-450, -350});
}

void Level10::ParkMagic() {
    activeRune3 = false;
    LightRune(3, false);
    m_magic->GetBody()->SetPosition({-100, -100});
    m_magic->SetType(BodyType::Kinematic);
}

// The hexes.

void Level10::MagicHexComplite(int target) {
    // The jump point does not end the flight: the frog leaps with mask 0, colliding with nothing,
    // and the ball flies on. The end point then sets the frog's mask to 128 and parks the ball.
    // Once either is hexed the frog no longer reacts, but the hero can still be hit after the frog
    // has changed.
    const bool nobodyHexed = !rumblyHexed && !frogHexed;
    if (target == kHero && !rumblyHexed) {
        HexRumbly();
        ParkMagic();
    } else if (target == kJumpPoint && nobodyHexed) {
        PlaySound("s_lvl10_frogJump");
        m_frog->SetCollisionMask(0);
        m_frog->GetBody()->ApplyImpulse({0, -770});
        m_frog->GetUserData()->GotoAndPlay("jump");
    } else if (target == kFrog && nobodyHexed) {
        HexFrog();
        ParkMagic();
    } else if (target == kEndPoint) {
        m_frog->SetCollisionMask(kTreeRootGroup);
        ParkMagic();
    }
}

void Level10::HexRumbly() {
    HaltRumbly();
    for (int i = 0; i < 5; ++i) {
        PlaySound("s_lvl10_magicHex");
        const Vec2 scatter{HelperMath::Random(-40, 40), HelperMath::Random(-40, 20)};
        const ClipRef cloud = AddClip(GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP2), "magicCloud_mc",
                                      m_rumbly->GetPosition() + scatter);
        PlayFromRandomFrame(cloud, 25);
        // The five clouds start at random frames and so get here at different times; the flag in
        // RumblyHexed lets just the first one act.
        OnFrame(cloud, cloud->TotalFrames() - 14, [this] { RumblyHexed(); });
        cloud->RemoveAtLastFrame();
    }
    StopCloud();
    DisableRunes();
}

void Level10::HexFrog() {
    // Set now and not when the cloud ends, so that the frog neither jumps nor is hexed twice in
    // the meantime.
    frogHexed = true;
    PlaySound("s_lvl10_magicHex");
    const ClipRef cloud = AddClip(m_frog->GetUserData(), "magicCloud_mc");
    OnFrame(cloud, cloud->TotalFrames() - 19, [this] { FrogHexed(); });
    cloud->RemoveAtLastFrame();
}

void Level10::FrogHexed() {
    HelperMovieClip::StopAndRemoveMovieClip(m_frog->GetUserData());
    InitLittleRumbly(AddClip(m_frog->GetUserData(), "smallQuestRumbly", {0, 12}));
}

void Level10::RumblyHexed() {
    if (rumblyHexed) return;
    rumblyHexed = true;
    PlaySound("s_lvl10_gnatNoise", {.volume = 1.5});
    m_rumbly->Hide(true);
    gnat = AddClip(GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP), "gnat_mc",
                   m_rumbly->GetPosition() - Vec2{0, 30});
    // A changed frog can't eat the gnat, so the level is lost here. Otherwise the loss waits for a
    // chain: frame 66 of the gnat's eyes starts the frog's "eat", and frame 116 of the frog calls
    // FrogEatRumbly.
    if (frogHexed) return Lose(50);
    OnFrame(gnat->Child("eyes"), 66, [this] { m_frog->GetUserData()->GotoAndPlay("eat"); });
    OnFrame(m_frog->GetUserData(), 116, [this] { FrogEatRumbly(); });
}

void Level10::FrogEatRumbly() {
    PlaySound("s_lvl10_frogEating");
    gnat->Child("eyes")->Stop();
    gnat->GotoAndPlay(2);
    updateGnat = true;
    Lose(40);
}

void Level10::UpdateGnat() {
    // The gnat rides on the tongue for as long as the frog's picture has one. When Find gives
    // null, the gnat is hidden and the following ends.
    if (const ClipRef tongue = m_frog->GetUserData()->Find("tongue")) {
        gnat->SetPosition(WorldPosition(tongue->Child("point")));
    } else {
        updateGnat = false;
        gnat->SetVisible(false);
    }
}

// The tree root.

void Level10::DragTreeRoot() {
    rt::GetStage().StartDrag(Art("front.treeRoot.body"), rt::Rect{0, 0, kRootTravel, 0});
    m_rootRelease = OnNextRelease([] { rt::GetStage().StopDrag(); });
}

void Level10::UpdateTreeRoot() {
    const ClipRef root = Art("front.treeRoot.body");
    // The drag moves only the picture, so the body is put in its place on each update. The tree
    // behind moves twice as far as the root: x 0 gives y 153, and the drag's limit of 40 gives
    // 233.
    m_treeRoot->GetBody()->SetPosition(WorldPosition(root));
    Art("back.hidenTree")->SetY(153 + 2 * root->X());
}

}  // namespace game
