/*
 * Sneaking, pursuit and the talk in the hall run as small steps that flags and counters switch on.
 * Checkpoint 1 lets the player drag a shrub from the tree; dropped on the hero, it halves the
 * suspicion that UpdateDetection adds while he drives. Past the limit SoundAlarm sends one card
 * player after him, and UpdateAlarmedWarden measures when he is within reach. At checkpoint 5 an
 * uncaught hero enters the hall, and at checkpoint 7 MeetKing starts the count that UpdateDialogs
 * plays out. `activeWarden`, `rumblyCaught` and `rumblyShrub` link these stages, so it matters
 * when each is set and cleared.
 */
#include "game/helpers/Driving.h"
#include "game/levels/Level4.h"

namespace game {
namespace {

/// The frame of a warden's `cards` on which one lands on the table.
constexpr int kCardLands = 46;
constexpr double kAlarmProgress = 100;
/// Left of the card table, warden 3 sees the hero; from there on, warden 2 does.
constexpr double kTableX = 580;
constexpr double kHalberdReach = 125;
constexpr double kHallCameraX = -750;
constexpr double kFastestScroll = 20;

// Stops the clip as well as hiding it, so that it does not play on unseen.
void PutAway(const ClipRef& clip) {
    HelperMovieClip::StopMovieClip(clip);
    clip->SetVisible(false);
}

// Without `picture` the bubble keeps the icon it last showed.
void Speak(const ClipRef& bubble, std::optional<int> picture = std::nullopt) {
    bubble->SetVisible(true);
    if (picture) bubble->Child("icon.picture")->GotoAndStop(*picture);
    bubble->Child("icon")->GotoAndPlay(2);
    bubble->Child("bubble")->GotoAndPlay(2);
}

}  // namespace

void Level4::RumblyCheckPoint(int n) {
    RemoveCheckpoint(n);
    switch (n) {
        case 1:
            Object("leftwall")->SetCollisionMask(0);
            m_rumbly->SetState(false);
            InitClicableElements(m_tree);
            m_treePress = OnPress(m_tree->Child("hit"), [this] { StartDragShrub(); });
            return;
        case 2:
            m_rumbly->SetKeepAngle(true);
            return m_rumbly->SetState(false);
        case 5:
            // EnterHall can set the hero driving again, which must not happen once a warden has
            // struck him.
            if (!rumblyCaught) EnterHall();
            return;
        case 6:
            Art("front.king.eye")->GotoAndPlay("cry");
            Speak(Art("front.king.kingBubble"));
            return Art("front.door1")->Play();
        case 7:
            // The branch is the pass to the king: without it this checkpoint does nothing.
            // MeetKing clears it, so the scene cannot start twice.
            if (rumblyShrub) MeetKing();
            return;
        default:
            return;
    }
}

// The card players.

void Level4::CreateYard() {
    m_warden2 = Object("wardenBody2");
    m_warden3 = Object("wardenBody3");
    m_tree = Art("back.tree");
    dragShrub = Art("front.dragShrub");
    Art("front.detection")->SetVisible(false);

    // Frames 2 to 8 are the card's faces.
    Art("back.table.card")->GotoAndStop(static_cast<int>(HelperMath::Random(2, 9)));
    // Frame 50 lies past kCardLands, so this player's first card sounds after his clip has come
    // round, out of step with a clip that starts at its beginning.
    CardPlayer(2)->Child("cards")->GotoAndPlay(50);
    for (const int warden : {2, 3}) {
        OnFrame(CardPlayer(warden)->Child("cards"), kCardLands,
                [] { PlaySound("s_lvl4_playingCards", {.volume = 0.3}); });
    }
}

// Warden 2 keeps his parts one level deeper, under `body`. Any number other than 2 gives warden 3.
ClipRef Level4::CardPlayer(int warden) const {
    return warden == 2 ? m_warden2->GetUserData()->Child("body") : m_warden3->GetUserData();
}

void Level4::StartWardenView() {
    RemoveObjects({"startWardenView"});
    for (const int warden : {2, 3}) CardPlayer(warden)->Child("eye")->GotoAndPlay("watch_on_king_start");
}

// The sensor call also salutes and turns warden 2 round. SoundAlarm passes nothing, so he keeps
// his facing when he charges.
void Level4::HideCards(bool bySensor) {
    if (bySensor) {
        RemoveObjects({"hideCards"});
        PlaySound("s_lvl4_wardenSalute", {.volume = 3});
        m_warden2->GetUserData()->SetScaleX(-1);
    }
    for (const int warden : {2, 3}) {
        CardPlayer(warden)->GotoAndPlay("hide");
        // Stopping the clips also silences the cards, because the sound hangs on frame kCardLands.
        CardPlayer(warden)->Child("cards")->Stop();
    }
    Art("back.table.card")->SetVisible(false);
}

void Level4::ShowCards() {
    Art("back.table.card")->SetVisible(true);
    m_warden2->GetUserData()->SetScaleX(1);
    for (const int warden : {2, 3}) {
        CardPlayer(warden)->GotoAndPlay("show");
        // Play resumes where HideCards stopped, so the two players keep their offset.
        CardPlayer(warden)->Child("cards")->Play();
    }
}

// The disguise.

void Level4::StartDragShrub() {
    // The pointer is in stage units, so it is scaled to put the shrub under it before the drag
    // begins.
    dragShrub->SetPosition(Input::Mouse() * Game::SCALE);
    Input::GetStage().StartDrag(dragShrub);
    dragShrub->SetVisible(true);
    m_shrubRelease = OnNextRelease([this] { StopDragShrub(); });
}

void Level4::StopDragShrub() {
    // The drop counts if the pointer is over the hero at the release. Anywhere else the shrub just
    // vanishes, and the tree can be pressed again.
    if (m_rumbly->RumblyMouseOver) HideRumblyInShrub();
    Input::GetStage().StopDrag();
    dragShrub->SetVisible(false);
}

void Level4::HideRumblyInShrub() {
    // The disguise goes on once. `rumblyInShrub` stays set even after MeetKing takes the branch
    // off, and the tree gives no more shrubs.
    if (rumblyInShrub) return;
    PlaySound("s_lvl4_shrub", {.volume = 3});
    rumblyInShrub = true;
    rumblyShrub = AddClip(m_rumbly->GetBodyImage(), "shrubBranch_mc");
    rumblyShrub->SetMouseHandling(false);
    DisableClicableElements(m_tree);
    m_treePress.Remove();
    m_tree->SetMouseHandling(false);
}

// Suspicion grows while the hero drives. Only a shrub that stands still is forgotten again.
void Level4::UpdateDetection() {
    const ClipRef bar = Art("front.detection");
    const bool driving = m_rumbly->GetState();
    if (rumblyInShrub && !driving) {
        bar->PrevFrame();
        detectionProgress = std::max(0.0, detectionProgress - 0.6);
    } else {
        bar->NextFrame();
        // Driving adds 1 in the open and 0.5 in the shrub. Standing in the open adds nothing, but
        // takes nothing off either.
        if (driving) detectionProgress += rumblyInShrub ? 0.5 : 1;
    }
    // The limit itself is still allowed: from zero, 100 steps of open driving give exactly 100,
    // and the 101st raises the alarm. In the shrub it takes 201.
    if (detectionProgress > kAlarmProgress) SoundAlarm();
    bar->Child("progress")->SetScaleX(detectionProgress / kAlarmProgress);
}

void Level4::SoundAlarm() {
    HideCards();
    updateDetection = false;
    // The side is chosen once, here. A hero at x = 579 gets warden 3, who charges left; at 580 he
    // gets warden 2, who charges right.
    activeWarden = m_rumbly->GetPosition().x < kTableX ? 3 : 2;
    const PhysicObjectRef& warden = activeWarden == 3 ? m_warden3 : m_warden2;
    m_alarm = AddClip(warden->GetUserData(), "alarm_mc");
    warden->SetType(BodyType::Dynamic);
    // With an empty mask his body bumps into nothing on the way, so the catch is found by distance
    // instead.
    warden->SetCollisionMask(0);
    activeWarden == 3 ? Drive(warden, -200, -1000) : Drive(warden, 300, 1200);
}

void Level4::UpdateAlarmedWarden() {
    if (activeWarden == 0) return;
    const double x = m_rumbly->GetPosition().x;
    // How far the hero is ahead of the warden, measured along the charge. It is negative once the
    // warden has passed him, which also counts as caught.
    const double lead =
        activeWarden == 2 ? x - m_warden2->GetBody()->Position().x : m_warden3->GetBody()->Position().x - x;
    if (lead < kHalberdReach) RumblyCatch();
}

void Level4::RumblyCatch() {
    // Makes the blow and the loss happen once, however often this is called.
    if (rumblyCaught) return;
    rumblyCaught = true;
    updateDetection = false;
    Lose(50);
    HelperMovieClip::StopAndRemoveMovieClip(m_alarm, true);
    if (activeWarden == 2) {
        for (const char* part : {"wardenBody2", "warden2Wheel1", "warden2Wheel2"})
            GameCamera::AddToGameCamera(GameCameraEnum::BACKOBJECTS_CLIP2, PictureOf(part));
    }
    const double direction = activeWarden == 2 ? 1 : -1;
    Drive(activeWarden == 2 ? m_warden2 : m_warden3, 0, 200 * direction);
    RumblyHited();
    // Both signs follow the charge: (7000, 2000) from warden 2, (-7000, -2000) from warden 3.
    m_rumbly->SetImpulse(Vec2{7000, 2000} * direction);
    // Cleared last, since the lines above still choose by it. Zero also ends the distance check in
    // UpdateAlarmedWarden.
    activeWarden = 0;
}

void Level4::RumblyHited() {
    PlaySound("s_lvl4_wardenHitsRumbly");
    HaltRumbly();
    m_rumbly->SetKeepAngle(true);
    m_rumbly->SetRumblyEyes(Rumbly::HITED);
}

// The hall.

void Level4::CreateHall() {
    PutAway(m_king->GetUserData()->Child("body.kingBubble"));
    for (const char* path :
         {"front.king.kingBubble", "front.mageBubble", "front.rumblyBubble", "front.king", "front.mage"})
        PutAway(Art(path));
    Art("front.door1")->Stop();
    Art("back.rightBack")->SetVisible(false);
}

void Level4::EnterHall() {
    m_rumbly->SetIgnoreClick(true);
    Art("front.king")->GotoAndPlay("idle2");
    Art("front.mage")->Play();
    for (const char* path : {"front.king", "front.mage", "back.rightBack"}) Art(path)->SetVisible(true);
    // With a warden still charging, the hero is halted for him to catch, and the camera stays
    // where it is.
    if (activeWarden != 0) return m_rumbly->SetState(false);
    m_rumbly->SetState(true);
    updateDetection = false;
    Art("front.detection")->SetVisible(false);
    updateCamera = true;
}

void Level4::UpdateCamera() {
    // The scroll gathers speed from 11 to 20 units an update. The position is clamped, so the last
    // step cannot overshoot kHallCameraX.
    if (cameraVelocity < kFastestScroll) ++cameraVelocity;
    const double x = GameCamera::GetCameraPos().x - cameraVelocity;
    GameCamera::SetCameraPos(std::max(x, kHallCameraX), 0);
    if (x < kHallCameraX) updateCamera = false;
}

void Level4::MeetKing() {
    for (const ClipRef& outOfSight : {Art("back.backMountains"), m_warden1->GetUserData(), m_warden2->GetUserData(),
                                      m_warden3->GetUserData(), m_bridge}) {
        HelperMovieClip::StopAndRemoveMovieClip(outOfSight);
    }
    rumblyShrub->GotoAndPlay("hide");
    rumblyShrub = nullptr;
    dialogStep = 1;
    m_rumbly->SetState(false);
}

void Level4::UpdateDialogs() {
    // The count is tested before it is raised. MeetKing sets it to 1, so case 30 comes on the 30th
    // call.
    switch (dialogStep++) {
        case 30:
            Art("front.king.kingBubble")->SetVisible(false);
            return TurnKingAround();
        case 35:
            return PlaySound("s_lvl4_dialog", {.volume = 2});
        case 55:
            return Speak(Art("front.rumblyBubble"), 2);
        case 150:
            Art("front.rumblyBubble")->SetVisible(false);
            Art("front.mageBubble")->SetVisible(true);
            return Art("front.mageBubble")->Play();
        case 250:
            Art("front.mageBubble")->SetVisible(false);
            return Speak(Art("front.king.kingBubble"), 3);
        case 300:
            return Game::GetLevelManager()->ShowLevelResult(true, false, 50);
        default:
            return;
    }
}

// He is mirrored about his middle, and his wheels change places.
void Level4::TurnKingAround() {
    const auto shift = [this](const char* path, double dx) { Art(path)->SetX(Art(path)->X() + dx); };
    // Flipping the scale mirrors him about his origin, and the shift makes up for it: a point at
    // local x lands at 122 - x, so the one at 61 stays put.
    shift("front.king", 122);
    Art("front.king")->SetScaleX(-1);
    shift("front.kingWheel1", -36);
    shift("front.kingWheel2", 36);
}

}  // namespace game
