/*
 * Opens with a spell that holds the hero upright for a fixed number of updates under a gravity of
 * its own, then leaves the player a ferry to work and a cart to mend. Create finds the art and
 * bodies and binds the presses; Update runs the arrival until its counter is full, and the ferry
 * on every call. Dragging the handle sets a direction, which drives the ferry's body, its sound
 * and its moving parts together. The cart and the turtle wait for contacts, and the cart's wheel
 * picture doubles as the record of whether it has been mended.
 */
#include "game/levels/Level2.h"

#include "game/world/SpaceWorld.h"

namespace game {
namespace {

constexpr int kArrivalSteps = 110;
constexpr Vec2 kArrivalGravity{0, 130};
constexpr double kFerrySpeed = 50;
constexpr double kHandleReach = 60;
constexpr int kStrikeFrame = 16;

}  // namespace

ContactRows Level2::MakeContactRows() {
    return {.sensor = {{"fakeWheel", "wheelSensor", [this] { RepairCar(); }},
                       {"carBody", "destroyCar", [this] { DestroyCar(); }},
                       {"mainBody", "turtle", [this] { TurtleEvent(); }}},
            .dynamic = {{"mainBody", "carBody", [this] { ShowRepairBubble(); }}}};
}

void Level2::Create(ClipRef levelClip) {
    BaseLevel::Create(levelClip);

    m_crossingBody = Object("crossingBody");
    magicAnimation = AddClip(m_rumbly->GetUserData(), "magicAnim_mc", {0, -20});
    magicAnimation->SetRotation(-30);
    // This changes the whole space, not just the hero. UpdateMagicParts puts the normal gravity
    // back when the arrival ends.
    SpaceWorldManager::GetSpace().SetGravity(kArrivalGravity);

    wheel1Car = PictureOf("wheel1Car");
    // Hidden means not yet mended: RepairCar shows the picture, and RumblyCheckPoint reads its
    // visibility.
    wheel1Car->SetVisible(false);
    m_witchHouse = Art("back.witchHouse");
    m_witchHouse->Child("lighting")->Stop();

    m_handler = Art("back.crossing.handler");
    m_crossing = Art("front.ground.crossing");
    m_handlerPress = OnPress(m_handler->Child("hit"), [this] { StartDragHandler(); });
    InitClicableElements(m_handler, m_witchHouse->Child("handler"), PictureOf("fakeWheel"));
    m_towerPress = OnPress(m_witchHouse->Child("handler.hit"), [this] { LightingEvent(); });
    GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP2)->SetMouseHandling(false);
    Art("back.willow")->SetMouseEnabled(false);
    ChangeCrossingDirection(0);
    m_rumbly->SetRumblyEyes(Rumbly::AFRAID);

    for (const char* later : {"back.lightning", "back.dragon"}) {
        Art(later)->Stop();
        Art(later)->SetVisible(false);
    }
    InitQuestWheel(Art("back.questWheel"));
    // Until RepairCar reverses both settings, the wheel touches without colliding and the cart
    // cannot be pushed.
    Object("wheel1Car")->SetSensor(true);
    Object("carBody")->SetType(BodyType::Static);

    PlaySound("s_lvl2_ambient", {.loops = 999});
    PlaySound("s_lvl2_rumblyMagic", {.volume = 0.8});
}

void Level2::Update(double dt) {
    BaseLevel::Update(dt);
    if (magicPartsStep < kArrivalSteps) UpdateMagicParts();
    UpdateCrossing();
}

// The arrival.

void Level2::UpdateMagicParts() {
    const double scale = HelperMath::Random(1, 1.5);
    const double angle = HelperMath::Random(-180, 180);
    // Each spark starts on a circle of radius 40 around a point 20 above the hero, with up to 10
    // of scatter each way. At 90 degrees the offset is (0, 40), so with the shift it appears 10 to
    // 30 below the hero's position.
    const Vec2 ring = Vec2{40, 0}.Rotated(HelperMath::DegreesToRadians(angle));
    const Vec2 shift{HelperMath::Random(-10, 10), HelperMath::Random(-10, 10) - 20};
    GameCamera::AddToGameCamera(
        GameCameraEnum::GAMEPLAY_CLIP2,
        CreateEmitterParticles(MakeClip("magicPart"), angle, m_rumbly->GetPosition() + ring + shift, scale));
    // Any spin that built up meanwhile would throw the car on its roof when the spell lets go.
    Body& car = *m_rumbly->GetCar()->GetBody();
    car.SetRotation(0);
    car.SetAngularVelocity(0);
    // The 110th call falls through to the ending below, and Update makes no further calls.
    if (++magicPartsStep < kArrivalSteps) return;

    // Sounds are stopped under the name they were played by, less its leading s.
    SoundManager::StopSound("_lvl2_rumblyMagic");
    magicAnimation->SetVisible(false);
    magicAnimation->RemoveFromParent();
    magicAnimation = nullptr;
    SpaceWorldManager::GetSpace().SetGravity(SpaceWorld::kGravity);
    m_rumbly->SetKeepAngle(false);
}

// The ferry.

void Level2::StartDragHandler() {
    updateCrossing = true;
    m_handlerRelease = OnNextRelease([this] { StopDragHandler(); });
}

void Level2::StopDragHandler() {
    // UpdateCrossing leaves the direction alone once the drag is over, so without this the ferry
    // would keep moving and sounding.
    ChangeCrossingDirection(0);
    updateCrossing = false;
}

void Level2::UpdateCrossing() {
    if (!updateCrossing) {
        const double turn = m_handler->Rotation();
        // The released handle swings back 3 degrees a call: 10, 7, 4, then 0. The snap range is
        // wider than a step, so it cannot swing to and fro about zero.
        m_handler->SetRotation(std::abs(turn) <= 4 ? 0 : turn - std::copysign(3, turn));
        return;
    }

    // Measured from straight up, so that a pointer which slips below the pivot keeps the handle on its own side.
    const Vec2 reach = Input::Mouse() - m_handler->LocalToStage();
    const double turn = HelperMath::RadiansToDegrees(std::atan2(reach.x, -reach.y));
    // Only the picture is limited. A pointer 30 right of the pivot and 40 below it gives about 143
    // degrees, shown as 60, and the ferry goes by the sign alone.
    m_handler->SetRotation(std::clamp(turn, -kHandleReach, kHandleReach));

    // The crossing's frames serve as end stops for the ferry: it moves only while there is a frame
    // left to step to. A right turn sends the body left, at -50. At either end, or with the handle
    // dead upright, it stops.
    if (turn > 0 && m_crossing->CurrentFrame() < m_crossing->TotalFrames()) {
        m_crossing->NextFrame();
        ChangeCrossingDirection(-1);
    } else if (turn < 0 && m_crossing->CurrentFrame() > 1) {
        m_crossing->PrevFrame();
        ChangeCrossingDirection(1);
    } else {
        ChangeCrossingDirection(0);
    }
}

void Level2::ChangeCrossingDirection(int direction) {
    // UpdateCrossing calls this on every update of a drag; without the check the sound and the
    // animations would start afresh each time.
    if (direction == crossingDirection) return;
    crossingDirection = direction;
    direction == 0 ? SoundManager::StopSound("_lvl2_bridgeMove") : PlaySound("s_lvl2_bridgeMove");
    ChangeAnimation(Art("back.crossing.wheel"), direction);
    for (const char* rope : {"back.crossing.rope1", "back.crossing.rope2"}) {
        for (const ClipRef& piece : Art(rope)->Children()) ChangeAnimation(piece, direction);
    }
}

void Level2::ChangeAnimation(const ClipRef& clip, int direction) {
    // This is the line that moves the ferry. It runs once for each animated clip with the same
    // value, so the wheel's call alone is enough, but dropping every call would leave the ferry
    // standing.
    m_crossingBody->GetBody()->SetVelocity({kFerrySpeed * direction, 0});
    direction == 0 ? clip->Stop() : clip->GotoAndPlay(direction < 0 ? "left" : "right");
}

void Level2::RumblyDrowned() {
    // A hero who has already drowned is left alone, so touching the water again does not repeat
    // the loss.
    if (m_rumbly->RumblyDrowned()) return;
    BaseLevel::RumblyDrowned();
    // As a sensor the ferry no longer holds anything up or blocks it.
    m_crossingBody->SetSensor(true);
    DisableClicableElements(m_handler);
    m_handlerPress.Remove();
    m_rumbly->SetState(true);
    Lose(55);
    PlaySound("s_lvl2_water");
}

// The cart.

void Level2::ShowRepairBubble() {
    // The hero may bump the cart many times, but the bubble plays for the first contact only.
    if (!firstContact) return;
    firstContact = false;
    Art("front.bubble")->GotoAndPlay(2);
}

void Level2::RepairCar() {
    RemoveObjects({"wheelSensor", "fakeWheel"});
    // The wheel has just been removed, so a drag that still holds it has to end too.
    MouseDrag::BreakDrag();
    PlaySound("s_lvl2_wheelRepaired");
    PlaySound("s_lvl2_cart", {.volume = 1.5});

    const PhysicObjectRef cart = Object("carBody");
    // The type must change before the push, because a static body does not answer to forces.
    cart->SetType(BodyType::Dynamic);
    cart->GetUserData()->Child("eye")->GotoAndPlay("surprise");
    cart->GetBody()->SetForce({500, 0});
    Object("wheel1Car")->SetSensor(false);
    wheel1Car->SetVisible(true);
    wheel1Car->Child("body")->GotoAndStop("off");

    // Its bubbles would be left hanging over an empty road.
    for (const char* bubble : {"front.bubble", "front.bubbleWheel"}) Art(bubble)->SetVisible(false);
}

// Takes away the trigger and silences the cart; the cart's own body is not touched here.
void Level2::DestroyCar() {
    RemoveObjects({"destroyCar"});
    SoundManager::StopSound("_lvl2_cart");
}

// Along the way.

void Level2::LightingEvent() {
    PlaySound("s_lvl2_witchTowerClick");
    const ClipRef handle = m_witchHouse->Child("handler");
    DisableClicableElements(handle);
    m_towerPress.Remove();
    handle->GotoAndPlay(2);

    const ClipRef lightning = Art("back.lightning");
    for (const ClipRef& clip : {m_witchHouse->Child("lighting"), lightning}) {
        clip->SetVisible(true);
        clip->Play();
    }
    OnFrame(lightning, kStrikeFrame, [] { PlaySound("s_lightning"); });
    InitLittleRumbly(lightning->Child("smallQuestRumbly"));

    // It never strikes next to the hero.
    const double heroX = m_rumbly->GetPosition().x;
    // The clip moves 147 to the left when the hero is strictly between 85 and 250: at 200 it
    // moves, at 250 it stays. The little figure set up above is its child and moves with it.
    if (heroX > 85 && heroX < 250) lightning->SetX(lightning->X() - 147);
}

void Level2::RumblyCheckPoint(int n) {
    RemoveCheckpoint(n);
    if (n != 1) return;
    // The hint about the wheel is played only if the cart is still unmended.
    if (!wheel1Car->Visible()) Art("front.bubbleWheel")->Play();

    const ClipRef dragon = Art("back.dragon");
    dragon->SetVisible(true);
    dragon->GotoAndPlay(2);
    // The roar is looped and could outlast the flight, so it is cut one frame before the
    // animation's end.
    OnFrame(dragon, dragon->TotalFrames() - 1, [] { SoundManager::StopSound("_lvl2_dragon"); });
    PlaySound("s_lvl2_dragon", {.loops = 2});
}

void Level2::TurtleEvent() {
    if (turtleEvent) return;
    turtleEvent = true;
    Art("front.ground.turtle")->GotoAndPlay("hide");
    // The turtle becomes solid only after the first touch, and the flag above keeps later contacts
    // from halting the hero again.
    Object("turtle")->SetSensor(false);
    HaltRumbly();
}

}  // namespace game
