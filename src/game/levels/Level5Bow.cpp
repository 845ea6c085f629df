// The robber's bow. A shot is two bodies: the heavy `pike` is pushed, and the light `arrowFly`, which is seen, trails
// it like a vane.

#include "game/levels/Level5.h"
#include "game/world/MouseDrag.h"

namespace game {
namespace {

constexpr Vec2 kQuiver{500, 150};
/// The unturned bow points this far above the horizontal.
constexpr double kBowTilt = 45;
// One frame of drawing for each 12 units of pull: the string creaks at 120 and the picture is
// fully drawn at 180.
constexpr double kPullPerStep = 12;
constexpr int kUndrawnFrame = 3;
constexpr int kCreakingStep = 10;
constexpr int kFullestStep = 15;
// The impulse grows with the whole pull, beyond the last drawn frame too: 300 units give 2400,
// though the picture stops at 180.
constexpr double kImpulsePerPull = 8;
constexpr double kAirDrag = 1.2;
constexpr std::size_t kMostStuckArrows = 3;

// Clears the speed left from the last use, which would otherwise add to the next throw.
void PlaceAtRest(Body& body, Vec2 position) {
    body.SetPosition(position);
    body.SetVelocity({});
    body.SetAngularVelocity(0);
}

}  // namespace

void Level5::StartDragArrow() {
    // One arrow at a time: the quiver gives no other until the loaded one has been shot.
    if (arrowInBow) return;
    PlaySound("s_lvl5_takeArrow");
    m_arrow->SetCanDrag(true);
    m_arrow->GetUserData()->SetVisible(true);
    PlaceAtRest(*m_arrow->GetBody(), kQuiver);
    m_arrow->GetBody()->SetRotation(-std::numbers::pi / 8);
    MouseDrag::StartDragObject(m_arrow->GetBody());
}

void Level5::ChargeArrow() {
    // The body of an arrow that has been loaded tumbles on unseen, and must not load the bow again.
    if (robinHits || !m_arrow->GetUserData()->Visible()) return;
    PlaySound("s_lvl5_arrowInBow");
    m_arrow->SetCanDrag(false);
    arrowInBow = true;
    MouseDrag::BreakDrag();
    m_arrow->GetUserData()->SetVisible(false);
    // The last shot left this clip on a drawn frame.
    m_bow->Child("arrow")->GotoAndStop(kUndrawnFrame);
    m_bow->Child("arrow")->SetVisible(true);
}

void Level5::StartRotateBow() {
    if (!arrowInBow) return;
    rotateBow = true;
    m_bowRelease = OnNextRelease([this] { StopRotateBow(); });
}

// From the pointer to the bow, in stage units.
Vec2 Level5::Aim() const { return m_robinWeapon->GetBody()->Position() / Game::SCALE + Vec2{25, 0} - Input::Mouse(); }

void Level5::UpdateRotateBow() {
    if (!rotateBow) return;
    bowAngle = Aim();
    // The bow points away from the pointer. With the pointer 100 left of and 100 below it, the aim
    // is (100, -100), or -45 degrees, and the tilt makes that 0: the bow unturned.
    m_bow->SetRotation(HelperMath::RadiansToDegrees(std::atan2(bowAngle.y, bowAngle.x)) + kBowTilt);
    const int step = std::min(static_cast<int>(bowAngle.Length() / kPullPerStep), kFullestStep);
    // `body` still shows the previous update's frame here, so the creak sounds as the draw passes
    // step 10 and not on every update after it.
    if (m_bow->Child("body")->CurrentFrame() < kUndrawnFrame + kCreakingStep && step >= kCreakingStep)
        PlaySound("s_lvl5_bowstring");
    for (const char* part : {"body", "arrow"}) m_bow->Child(part)->GotoAndStop(kUndrawnFrame + step);
}

void Level5::StopRotateBow() {
    arrowInBow = false;
    arrowFly = true;
    m_bow->Child("body")->GotoAndPlay("shoot");
    rotateBow = false;
    // RobinHits can also end the draw with the button still down; the later release must not shoot
    // again.
    m_bowRelease.Remove();
    m_bow->Child("arrow")->SetVisible(false);
    m_arrowFly->GetUserData()->SetVisible(true);

    // Both bodies start together from the bow, whatever became of them after the last shot.
    for (const auto& part : {m_arrowFly, m_pike}) PlaceAtRest(*part->GetBody(), m_robinWeapon->GetBody()->Position());
    m_arrowFly->GetBody()->SetRotation(HelperMath::DegreesToRadians(m_bow->Rotation() - kBowTilt));
    // Taken afresh, as the pointer may have moved since the last update.
    bowAngle = Aim();
    m_pike->GetBody()->ApplyImpulse(bowAngle * kImpulsePerPull);
    PlaySound("s_lvl5_arrowShoot");
}

void Level5::UpdateArrowPosition() {
    if (!arrowFly) return;
    Body& shaft = *m_arrowFly->GetBody();
    // Dividing on each update slows the shaft but not the pike: a speed of 12 becomes 10, then
    // 8.3. This is what makes it trail.
    shaft.SetVelocity(shaft.Velocity() / kAirDrag);
    shaft.SetAngularVelocity(shaft.AngularVelocity() / kAirDrag);
}

void Level5::ArrowHitEarth() {
    // The pike goes on touching the ground after it lands. Hiding the shaft below makes the first
    // touch the one that counts.
    if (!IsArrowInFlight()) return;
    arrowFly = false;
    const Body& shaft = *m_arrowFly->GetBody();
    const ClipRef stuck =
        AddClip(GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP), "arrow_mc", shaft.Position() + Vec2{0, 14});
    stuck->SetMouseHandling(false);
    stuck->SetRotation(HelperMath::RadiansToDegrees(shaft.Rotation()));
    m_arrowFly->GetUserData()->SetVisible(false);

    m_arrows.push_back(stuck);
    // A fourth arrow takes the oldest one away.
    if (m_arrows.size() > kMostStuckArrows) {
        HelperMovieClip::StopAndRemoveMovieClip(m_arrows.front(), true);
        m_arrows.pop_front();
    }
    PlaySound("s_lvl5_arrowHit");
}

void Level5::StickArrowInTroll() {
    const Body& shaft = *m_arrowFly->GetBody();
    const ClipRef hide = m_troll->Child("body");
    AddClip(hide, "arrowInTroll_mc", hide->StageToLocal(shaft.Position() / Game::SCALE))
        ->SetRotation(HelperMath::RadiansToDegrees(shaft.Rotation()) - hide->Rotation());
    m_arrowFly->GetUserData()->SetVisible(false);
}

}  // namespace game
