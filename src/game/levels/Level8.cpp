/*
 * Carries the hero on a moving platform through a chain of numbered rooms. An initCube sensor
 * opens the doors to the room ahead, and an inCube sensor stops the platform, shuts the doors
 * behind and starts that room's task. The member initCube holds the current room, and
 * m_cubeSavepoint the room to resume in. Sensors and checkpoints work once, which SpendSensor
 * enforces. Each update slides the camera towards cameraDestination and drifts the background
 * against it.
 */
#include "game/levels/Level8.h"

namespace game {
namespace {

constexpr int kBackgroundWidth = 800;
constexpr int kBackgroundHeight = 600;
// The number of updates taken to make a second; it turns the platform's speed into the box's step
// per update.
constexpr double kStepsPerSecond = 30;
constexpr double kFirstBoxDock = 890;
constexpr double kLastBoxDock = 2222;
constexpr Vec2 kFirstRoomCamera{-490, 0};
/// A door beyond this frame counts as open.
constexpr int kDoorAjarFrame = 15;

bool IsPuzzle(int room) { return room == 2 || room == 5 || room == 8; }

}  // namespace

ContactRows Level8::MakeContactRows() {
    // The digit at the end of the sensor's name is the room number. "initCube" doesn't contain
    // "inCube", so a sensor can't match both rows.
    return {.sensor = {
                {"mainBody", Role::Containing("inCube"), [this](const Contact& c) { RumblyInCube(c.Digit()); }},
                {"mainBody", Role::Containing("initCube"), [this](const Contact& c) { InitCube(c.Digit()); }},
                {"mainBody", Role::Containing("electricSensor"), [this](const Contact& c) { RumblyShoked(c.Digit()); }},
            }};
}

void Level8::Create(ClipRef levelClip) {
    BaseLevel::Create(levelClip);

    CreateBackground();
    m_platform = Object("platform");
    // Needs m_platform, so it follows the lookup.
    StopMovePlatform();
    Back(5, "saws")->SetVisible(false);
    Front(5, "water")->SetVisible(false);
    ShowCave("caveExit", false);
    SetUpDrums();
    SetUpMirrors();
    InitQuestWheel(Art("back.questWheel"));
    LoadSavePoint();
    PlaySound("s_lvl8_ambient", {.volume = 0.5, .loops = 9999});
    MarkTrapDoors();
    SwitchLasers(false);
    CheckLasers();
}

void Level8::CreateBackground() {
    m_backFon = std::make_shared<MovingFon>(kBackgroundWidth, kBackgroundHeight);
    m_backFon->AddFon(std::make_shared<PictureBitmapData>(
        PictureBitmapData::Source::OfShape("lvl8_moveFon", kBackgroundWidth, kBackgroundHeight), "fon"));
    m_backFon->SetScale(Game::SCALE);
    m_backFon->Update();  // A level may be drawn before its first update.
    GameCamera::AddToGameCamera(GameCameraEnum::BACKOBJECTS_CLIP, m_backFon);
}

void Level8::LoadSavePoint() {
    // The save point is 0 for a fresh start, 1 once the first box has docked, or the last puzzle
    // room entered: 2, 5 or 8.
    initCube = m_cubeSavepoint;
    switch (initCube) {
        case 0:
            PlaySound("s_lvl8_fireAmbient", {.volume = 0.7, .loops = 999});
            m_platform->GetUserData()->SetVisible(false);
            break;
        case 1:
            ResumeInRoom(1, kFirstRoomCamera, {888.5, 311.2}, {885, 288.8});
            CompliteCubeEvent();
            break;
        case 2:
            ResumeInRoom(2, {-1028, 0}, {1429, 311.2}, {1427, 283});
            StartSquares();
            break;
        case 5:
            ResumeInRoom(5, {-1028, -328}, {1427, 663.5}, {1428, 641});
            StartDrums();
            for (const int n : {1, 2, 3}) Machine(n)->GotoAndStop("hide");
            break;
        case 8:
            ResumeInRoom(8, {-1028, -600}, {1427, 1041}, {1428, 1040});
            ShowRooms({1, 2, 3}, false);
            StartLasers();
            break;
    }
    // The tests add up: a start from 0 hides rooms 2, 3 and 5 to 9, while a start from 2 hides
    // only 7, 8 and 9. InitCube and StartTask show them again as the hero gets near.
    if (initCube == 0) ShowRooms({2, 5}, false);
    if (initCube <= 1) ShowRooms({3, 6}, false);
    if (initCube <= 2) ShowRooms({7, 8, 9}, false);
}

// Rebuilds the state that play would have left on reaching this room: the sensors spent, the first
// box docked, the cave doors gone and the hero on board.
void Level8::ResumeInRoom(int room, Vec2 camera, Vec2 platform, Vec2 hero) {
    cameraDestination = camera;
    GameCamera::SetCameraPos(camera.x, camera.y);
    m_platform->GetBody()->SetPosition(platform);
    m_rumbly->SetPosition(hero, true);
    Shell(room, "top")->SetVisible(false);

    // The hero is put down inside the room, so its sensors have to be spent or they would start
    // the arrival over again. For room 1 the loop spends the same pair twice, which does no harm
    // because the result is ignored.
    for (const int passed : {1, room}) {
        SpendSensor("initCube", passed);
        SpendSensor("inCube", passed);
    }
    SpendSensor("checkpoint", 1);
    Back(1)->SetX(kFirstBoxDock);
    for (const char* cave : {"back.caveDoor", "front.caveDoor"})
        HelperMovieClip::StopAndRemoveMovieClip(Art(cave), true);
    // Comes last, so the hero is joined to the platform where both now stand.
    Board();
}

// A destroyed sensor lasts until the frame's end, and must not fire meanwhile. False if it was spent already.
bool Level8::SpendSensor(const char* kind, int n) {
    const std::string name = kind + std::to_string(n);
    RemoveObjects({name});
    // insert reports whether the name was new. The first call for "initCube2" gives true, and
    // later ones give false even while the body still exists.
    return m_spentSensors.insert(name).second;
}

void Level8::Board() {
    HaltRumbly();
    m_rumbly->SetSuspension(false);
    m_rumbly->JoinToBody(m_platform);
}

void Level8::StartMovePlatform(Vec2 velocity) {
    PlaySound("s_lvl8_platformMove", {.volume = 2, .loops = 999});
    PlaySound("s_lvl8_platformStart");
    m_platform->GetBody()->SetVelocity(velocity);
    for (const char* wheel : {"platform.wheel1", "platform.wheel2"}) m_platform->GetUserData()->Child(wheel)->Play();
}

void Level8::StopMovePlatform() {
    SoundManager::StopSound("_lvl8_platformMove");
    PlaySound("s_lvl8_platformStop");
    m_platform->GetBody()->SetVelocity({});
    for (const char* wheel : {"platform.wheel1", "platform.wheel2"}) m_platform->GetUserData()->Child(wheel)->Stop();
}

void Level8::RumblyCheckPoint(int n) {
    // Guards against a second contact in the same frame, which would board the hero or start the
    // platform twice.
    if (!SpendSensor("checkpoint", n)) return;
    if (n == 1) {
        Board();
        StartMovePlatform({platformSpeed, 0});
        Door(1, kLeft)->GotoAndPlay("close");
    } else if (n == 2) {
        Door(9, kRight)->GotoAndPlay("open");
    } else if (n == 3) {
        // Undoes Board: the joint goes, and the clicks come back.
        m_rumbly->GetRumblyJoin()->RemoveFromSpace();
        m_rumbly->SetIgnoreClick(false);
        StopMovePlatform();
        m_rumbly->SetState(true);
    } else if (n == 4) {
        Door(9, kRight)->GotoAndPlay("close");
        Shell(9, "top")->SetVisible(true);
        m_platform->GetUserData()->SetVisible(false);
    }
}

void Level8::InitCube(int n) {
    if (!SpendSensor("initCube", n)) return;
    PlaySound("s_lvl8_openDoors");
    LiftLid(n);
    // Room 1 has no room before it, so it returns before DoorBetween is asked for a pair.
    if (n == 1) {
        Door(1, kLeft)->GotoAndPlay("open");
        return m_platform->GetUserData()->SetVisible(true);
    }
    // Here initCube is still the room being left. Two rooms meet at a pair of doors, one on each
    // side, and both must open.
    DoorBetween(initCube, n)->GotoAndPlay("open");
    DoorBetween(n, initCube)->GotoAndPlay("open");

    // Rooms ahead are shown before the hero can see into them, and rooms behind him are hidden.
    if (n == 2) ShowRooms({3, 6}, true);
    if (n == 3) ShowRooms({1, 4}, false);
    if (n == 7) ShowRooms({1, 2, 3}, false);
    if (n == 5) {
        ShowRooms({7, 8, 9}, true);
        PlayMachines("show");
    }
}

void Level8::RumblyInCube(int n) {
    if (!SpendSensor("inCube", n)) return;
    StopMovePlatform();
    // Both are updated before the doors are touched, since the calls below need the room left as
    // well as the room entered.
    lastCube = initCube;
    initCube = n;
    if (n != 1) {
        PlaySound("s_lvl8_closeDoors");
        DropLid(lastCube);
        DoorBetween(lastCube, n)->GotoAndPlay("close");
        const ClipRef entrance = DoorBetween(n, lastCube);
        // A puzzle room's entrance that has got no further than frame 15 isn't told to close.
        // Other rooms close theirs in any case.
        if (!IsPuzzle(n) || entrance->CurrentFrame() > kDoorAjarFrame) entrance->GotoAndPlay("close");
    }
    if (IsPuzzle(n)) m_cubeSavepoint = n;
    // Rooms without a case do nothing.
    StartTask(n);
}

void Level8::StartTask(int room) {
    switch (room) {
        case 1:
            // The first room has no puzzle: the box slides along with the platform until
            // DockFirstBox stops both.
            ShowRooms({2, 5}, true);
            firstCubeMove = true;
            cameraDestination = kFirstRoomCamera;
            return StartMovePlatform({platformSpeed, 0});
        case 2:
            return StartSquares();
        case 3:
            return StartWalls();
        case 4:
            return StartArrows();
        case 5:
            return StartDrums();
        case 6:
            return StartFrostMachine();
        case 7:
            return AimFlamethrowers();
        case 8:
            return StartLasers();
        case 9:
            return CompliteCubeEvent();
    }
}

void Level8::Update(double dt) {
    BaseLevel::Update(dt);
    // Cleared on every update, because UpdateCamera writes only the axes that move. It also gives
    // scrollSpeed a value before UpdateCamera dereferences it.
    m_backFon->GetFon("fon")->scrollSpeed = Vec2{};
    UpdateCamera();
    ArrowsHitRumbly();
    UpdateParticles();
    // Comes after UpdateCamera, so the layer scrolls by this frame's drift.
    m_backFon->Update();
}

void Level8::UpdateParticles() {
    UpdateFrost();
    UpdateFlames();
    UpdateAcid();
}

void Level8::UpdateCamera() {
    // Once the hero is shocked, the camera and the sliding boxes stand still.
    if (rumblyShoked) return;
    if (firstCubeMove && SlideBox(1, kFirstBoxDock)) DockFirstBox();
    if (lastCubeMove && SlideBox(9, kLastBoxDock)) lastCubeMove = false;

    Vec2 camera = GameCamera::GetCameraPos();
    Vec2& drift = *m_backFon->GetFon("fon")->scrollSpeed;
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        const double left = cameraDestination.*axis - camera.*axis;
        // A remainder shorter than one step is covered at once, so the camera can't overshoot and
        // swing back. With a speed of 4 and 3 left, it lands on the target, and that axis gets no
        // drift.
        if (std::abs(left) < cameraSpeed) {
            camera.*axis = cameraDestination.*axis;
        } else {
            const double step = std::copysign(cameraSpeed, left);
            camera.*axis += step;
            // In the picture's own pixels, which the layer draws at the game's scale.
            drift.*axis = -step * m_scrollSpeedFon / Game::SCALE;
        }
    }
    GameCamera::SetCameraPos(camera.x, camera.y);
}

// The box keeps step with the platform. True when it has arrived.
bool Level8::SlideBox(int room, double endX) {
    const double x = Back(room)->X() + platformSpeed / kStepsPerSecond;
    Back(room)->SetX(std::min(x, endX));
    // Tests the unclamped x. With a step of 2, a box at 889 is set to 890 and reports arrival,
    // while one that lands exactly on 890 reports it an update later.
    return x > endX;
}

void Level8::DockFirstBox() {
    // Cleared first, so docking happens once.
    firstCubeMove = false;
    SoundManager::StopSound("_lvl8_fireAmbient");
    m_cubeSavepoint = 1;
    ShowCave("caveDoor", false);
    for (const char* cave : {"back.caveDoor", "front.caveDoor"}) HelperMovieClip::StopMovieClip(Art(cave));
    CompliteCubeEvent();
    StopMovePlatform();
}

void Level8::RemoveAll(Listeners& listeners) {
    // Each listener is detached before the list is emptied, and the caller can fill the same list
    // again.
    for (Listener& listener : listeners) listener.Remove();
    listeners.clear();
}

}  // namespace game
