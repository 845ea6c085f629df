#include "game/levels/Level14.h"

#include <array>
#include <cmath>
#include <utility>

#include "game/world/MouseDrag.h"

namespace game {
namespace {

constexpr int kTreeParts = 9;
constexpr int kPartsPerTree = 3;
/// The dragon waits here while the player chooses, and drops the rescued hero from here.
constexpr double kDragonWaits = 150;
constexpr double kDragonDrops = 225;
constexpr double kDragonGone = -200;
constexpr double kDragonSpeed = 4;
/// A handle is chosen once it has been pulled past this frame.
constexpr int kHandlerDown = 12;
/// The pointer rests between these heights above the grip, in stage units.
constexpr double kHandlerSlack = 8;
constexpr double kHandlerDeadZone = 4;
/// What the press gives each piece of the princess's car, from `princessPart1` on.
constexpr std::array<Vec2, 6> kPieceImpulses{{{-50, -50}, {50, -50}, {-50, -30}, {60, -30}, {100, -70}, {-180, -50}}};

std::string PieceName(std::size_t i) { return "princessPart" + std::to_string(i + 1); }

}  // namespace

ContactRows Level14::MakeContactRows() {
    return {.sensor = {{"mainBody", "fallSensor", [this] { RumblyFallLose(); }}},
            .dynamic = {{"mainBody", "car3Body", [this] { PrincessKiss(); }}}};
}

void Level14::Create(ClipRef levelClip) {
    BaseLevel::Create(levelClip);

    Art("front.smoke")->SetVisible(false);
    m_princess = Object("car3Body");
    m_princess->SetType(BodyType::Static);
    for (const char* wheel : {"wheel1", "wheel2"}) PrincessBody()->Child(wheel)->SetVisible(false);
    m_pressWall = Object("pressBody");

    InitLittleRumbly(Art("back.secret.littleRumbly"));
    InitQuestWheel(Art("front.questWheel"));

    for (int i = 0; i < kTreeParts; ++i) InitTreePart(Object("tree" + std::to_string(i)));
    for (std::size_t i = 0; i < kPieceImpulses.size(); ++i) PictureOf(PieceName(i))->SetVisible(false);

    PlaySound("m_lvl14_dragonNoice", {.loops = 9999});
    // Out of sight it waits quite still, so that every drop goes the same way.
    m_rumbly->SetSuspension(false);
    // The ending fills the view: its art is worked out now rather than on the frame that shows it.
    MakeClip("kissEnding_mc");
}

void Level14::Destroy() {
    if (const ClipRef ahead = std::exchange(m_endingAhead, nullptr)) ahead->RemoveFromParent();
    BaseLevel::Destroy();
}

void Level14::Update(double dt) {
    BaseLevel::Update(dt);
    if (std::exchange(endingPending, false)) FinishLevel();
    UpdateDragonPosition();
    UpdateMovedHandler();
}

// The trees. Each is three parts, of which the first stands fast until the tree is pulled.

void Level14::InitTreePart(const PhysicObjectRef& part) {
    const ClipRef graphic = part->GetUserData();
    const int index = static_cast<int>(m_treesArray.size());
    m_scope.On(graphic, event::kMouseOver, [this, index] { ShowTree(index, "over"); });
    m_scope.On(graphic, event::kMouseOut, [this, index] { ShowTree(index, "out"); });
    m_scope.On(graphic, event::kMouseDown, [this, index] { TreeStartDrag(index); });
    graphic->SetHandCursor(true);
    m_treesArray.push_back(part);
}

void Level14::ShowTree(int index, const char* label) const {
    const int first = index / kPartsPerTree * kPartsPerTree;
    for (int i = first; i < first + kPartsPerTree; ++i) m_treesArray[i]->GetUserData()->GotoAndStop(label);
}

// The top of the first two trees is only for show.
void Level14::TreeStartDrag(int index) {
    if (index == 2 || index == 5) return;
    m_treeRelease = OnNextRelease([this] { TreeStopDrag(); });
    dragTreePart = m_treesArray[index];
    m_treesArray[index / kPartsPerTree * kPartsPerTree]->SetType(BodyType::Dynamic);
    dragTreePart->SetCanDrag(true);
    MouseDrag::StartDragObject(dragTreePart->GetBody());
}

void Level14::TreeStopDrag() {
    MouseDrag::BreakDrag();
    if (dragTreePart) dragTreePart->SetCanDrag(false);
    dragTreePart = nullptr;
    m_treeRelease.Remove();
}

// The handles.

void Level14::EnableHandlers() {
    InitClicableElements(Handler(1)->Child("arm"), Handler(2)->Child("arm"), Handler(3)->Child("arm"),
                         Handler(2)->Child("helpArm"), Handler(3)->Child("helpArm"));
    m_handlerPresses.push_back(OnPress(Handler(1)->Child("arm.hit"), [this] { StartDragHandler(1); }));
    m_handlerPresses.push_back(OnPress(Handler(2), [this] { StartDragHandler(2); }));
    m_handlerPresses.push_back(OnPress(Handler(3), [this] { StartDragHandler(3); }));
    dragonOnPosition = true;
}

void Level14::StartDragHandler(int n) {
    m_handlerRelease = m_scope.On(Input::GetStage(), event::kMouseUp, [this] { StopDragHandler(); });
    currentHandler = n;
}

void Level14::StopDragHandler() {
    currentHandler = 0;
    m_handlerRelease.Remove();
}

// The handle follows the pointer a frame at a time, and rests while the pointer is a little above its grip.
void Level14::UpdateMovedHandler() {
    if (currentHandler == 0) return;
    const ClipRef handler = Handler(currentHandler);
    const double d = handler->Child("arm")->LocalToStage().y - Input::mouseY - kHandlerSlack;
    if (std::abs(d) < kHandlerDeadZone) return;
    if (d > 0) return handler->PrevFrame();
    handler->NextFrame();
    if (handler->CurrentFrame() > kHandlerDown) {
        handler->Play();
        SelectedHandlerDown();
    }
}

void Level14::SelectedHandlerDown() {
    switch (currentHandler) {
        case 1: {
            const ClipRef pipe = Art("front.pipe");
            pipe->GotoAndPlay(2);
            OnFrame(pipe, pipe->TotalFrames() - 1, [this] { SmokeEvent(); });
            break;
        }
        case 2: {
            const ClipRef wheels = Art("back.room.wheels");
            wheels->GotoAndPlay(2);
            OnFrame(wheels, wheels->TotalFrames() - 3, [this] { StartMovePress(); });
            break;
        }
        default: {
            moveToPrincess = true;
            PrincessBody()->Child("eye")->GotoAndPlay("surprise");
            const ClipRef door = Art("front.prisone.door");
            door->GotoAndPlay(2);
            OnFrame(door, door->TotalFrames() - 1, [this] { PrincessStartMove(); });
            break;
        }
    }
    for (Listener& press : m_handlerPresses) press.Remove();
    DisableClicableElements(Handler(1)->Child("arm"), Handler(2)->Child("arm"), Handler(3)->Child("arm"),
                            Handler(2)->Child("helpArm"), Handler(3)->Child("helpArm"));
    StopDragHandler();
    PlaySound("m_lvl14_armDown");
}

// The dragon comes in, and later flies on or away.
void Level14::UpdateDragonPosition() {
    const ClipRef dragon = Art("back.dragon");
    if (!dragonOnPosition) {
        if (dragon->X() < kDragonWaits) {
            dragon->SetX(dragon->X() + kDragonSpeed);
        } else {
            EnableHandlers();
        }
    }
    if (moveToPrincess) {
        if (dragon->X() < kDragonDrops) {
            dragon->SetX(dragon->X() + kDragonSpeed);
        } else {
            dragon->GotoAndPlay("smoke");
            OnFrame(dragon, 76, [this] { RumblyJump(); });
            moveToPrincess = false;
        }
    }
    if (rumblyMoveBack && dragon->X() > kDragonGone) dragon->SetX(dragon->X() - 1);
}

// The first handle: the dragon sneezes the hero into the chasm.

void Level14::SmokeEvent() {
    PlaySound("m_lvl14_smoke");
    const ClipRef smoke = Art("front.smoke");
    smoke->SetVisible(true);
    smoke->GotoAndPlay(2);
    OnFrame(smoke, 21, [this] { DragonSneezes(); });
}

void Level14::DragonSneezes() {
    PlaySound("m_lvl14_sneezes");
    const ClipRef dragon = Art("back.dragon");
    dragon->GotoAndPlay("smoke");
    OnFrame(dragon, 76, [this] { RumblyFall(); });
}

void Level14::DropRumbly(Vec2 impulse) {
    const ClipRef carried = Art("back.dragon.rumbly");
    const Vec2 place = WorldPosition(carried);
    carried->SetVisible(false);
    // In the air it is the dragon's to throw; its clicks count from the checkpoint on.
    m_rumbly->SetIgnoreClick(true);
    m_rumbly->SetKeepAngle(false);
    m_rumbly->SetRumblyEyes(Rumbly::AFRAID);
    m_rumbly->SetPosition(place, true);
    // Whatever it did while it waited is left behind: every drop starts from rest.
    for (const PhysicObjectRef& part : {m_rumbly->GetCar(), m_rumbly->GetWheel(1), m_rumbly->GetWheel(2)}) {
        part->GetBody()->SetVelocity({});
        part->GetBody()->SetAngularVelocity(0);
    }
    m_rumbly->SetImpulse(impulse);
    m_rumbly->GetCar()->GetBody()->SetAngularVelocity(22);
}

void Level14::RumblyFall() {
    Art("front.lamp")->GotoAndPlay(2);
    DropRumbly({3000, -2000});
}

void Level14::RumblyFallLose() {
    RemoveObjects({"fallSensor"});
    Lose(30);
}

// The second handle: the press comes up under the princess.

void Level14::StartMovePress() {
    for (const char* wheel : {"wheel1", "wheel2"}) PrincessBody()->Child(wheel)->SetVisible(true);
    PrincessBody()->GotoAndPlay("fear_start");
    for (const char* wheel : {"car3Wheel1", "car3Wheel2"}) PictureOf(wheel)->SetVisible(false);
    m_pressWall->GetBody()->SetVelocity({0, -145});
    m_princess->SetType(BodyType::Dynamic);
    const ClipRef press = Art("front.prisone.pressWall");
    press->GotoAndPlay(2);
    OnFrame(press, press->TotalFrames() - 9, [this] { PrincessDie(); });
    PlaySound("m_lvl14_pressMove");
}

void Level14::PrincessDie() {
    Art("front.lamp")->GotoAndPlay(2);
    m_pressWall->GetBody()->SetVelocity({});
    // Where the picture has it: a pause stops the body, but not the picture.
    m_pressWall->GetBody()->SetPosition(WorldPosition(Art("front.prisone.pressWall.plate")));
    DestroyJoints({"princessJoin1", "princessJoin2"});
    m_princess->Destroy();
    m_princess = nullptr;
    BodyOf("car3Wheel1").SetForce({20, 0});
    BodyOf("car3Wheel2").SetForce({-60, 0});
    Art("front.prisone.walls.topWall")->GotoAndPlay(2);

    for (std::size_t i = 0; i < kPieceImpulses.size(); ++i) {
        const PhysicObjectRef piece = Object(PieceName(i));
        piece->SetType(BodyType::Dynamic);
        piece->GetUserData()->SetVisible(true);
        piece->GetBody()->ApplyImpulse(kPieceImpulses[i]);
    }

    Lose(100);
    const ClipRef dragon = Art("back.dragon");
    HelperMovieClip::StopAndRemoveMovieClip(dragon);
    AddClip(dragon, "dragonWhistling_mc");
    rumblyMoveBack = true;
    PlaySound("m_lvl14_whistling");
}

}  // namespace game
