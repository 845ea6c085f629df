// The vault's rooms, their lids and their doors.

#include "game/levels/Level8.h"

namespace game {
namespace {

constexpr int kColumns = 3;
/// Where a room's origin shows in the view: across, and down for the middle and the bottom row.
constexpr double kViewX = 400, kMiddleRowY = 300, kBottomRowY = 400;
constexpr double kExitPan = 550;

/// These rooms have a second clip in front of the hero, which holds their walls and lid.
bool HasFront(int room) { return room == 2 || room == 3 || room == 5; }

bool IsTrap(int room) { return room == 3 || room == 4 || room == 6 || room == 7; }

Vec2 DirectionOf(int wall) {
    constexpr Vec2 kDirections[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    return kDirections[wall - 1];
}

int RoomBeyond(int room, int wall) { return room + static_cast<int>(Dot(DirectionOf(wall), {1, kColumns})); }

Vec2 CameraFor(int room, Vec2 origin) {
    const int row = (room - 1) / kColumns;
    return {kViewX - origin.x, row == 0 ? 0 : (row == 1 ? kMiddleRowY : kBottomRowY) - origin.y};
}

}  // namespace

ClipRef Level8::Back(int room, std::string_view path) const {
    const ClipRef box = Art("back.cube" + std::to_string(room));
    return path.empty() ? box : box->Child(path);
}

ClipRef Level8::Front(int room, std::string_view path) const {
    return Art("front.cube" + std::to_string(room))->Child(path);
}

ClipRef Level8::Shell(int room, std::string_view path) const {
    return HasFront(room) ? Front(room, path) : Back(room, path);
}

ClipRef Level8::Door(int room, Wall wall) const { return Shell(room, "walls.door" + std::to_string(wall)); }

// The room's own half of the passage.
ClipRef Level8::DoorBetween(int room, int neighbour) const {
    for (const Wall wall : {kLeft, kTop, kRight, kBottom}) {
        if (RoomBeyond(room, wall) == neighbour) return Door(room, wall);
    }
    throw std::logic_error("Room " + std::to_string(room) + " has no door to room " + std::to_string(neighbour));
}

std::vector<Level8::Wall> Level8::ExitsOf(int room) {
    switch (room) {
        case 1:
        case 2:
            return {kRight, kBottom};
        case 5:
            return {kLeft, kRight, kBottom};
        case 8:
            return {kLeft, kRight};
        case 9:
            return {kTop, kRight};
        default:
            return {};
    }
}

void Level8::ShowRooms(std::initializer_list<int> rooms, bool visible) const {
    for (const int room : rooms) {
        Back(room)->SetVisible(visible);
        if (HasFront(room)) Art("front.cube" + std::to_string(room))->SetVisible(visible);
        if (const ClipRef standIn = m_levelClip->Find("back.shut" + std::to_string(room)))
            standIn->SetVisible(!visible);
    }
}

void Level8::ShowCave(const std::string& part, bool visible) const {
    for (const char* side : {"back.", "front."}) Art(side + part)->SetVisible(visible);
}

// The lid is gone at once; its double is seen to roll up.
void Level8::LiftLid(int room) const {
    Shell(room, "top")->SetVisible(false);
    Shell(room, "rising")->GotoAndPlay("lift");
}

void Level8::DropLid(int room) const {
    Shell(room, "top")->SetVisible(true);
    Shell(room, "top")->GotoAndPlay("drop");
}

void Level8::MarkTrapDoors() const {
    for (int room = 1; room <= kColumns * kColumns; ++room) {
        for (const Wall wall : ExitsOf(room)) {
            if (!IsTrap(RoomBeyond(room, wall))) continue;
            for (const char* part : {"redDoor.body.yellow", "trapdor1", "trapdor2"})
                Door(room, wall)->Child(part)->GotoAndStop(2);
        }
    }
}

// The room's task is done: the player may pick a door.
void Level8::CompliteCubeEvent() {
    if (initCube == 2) CloseMovesCounter();
    if (initCube == 8) deactivateArm8 = true;
    if (initCube == 9) ShowCave("caveExit", true);
    for (const Wall wall : ExitsOf(initCube)) {
        const ClipRef button = Door(initCube, wall)->Child("redDoor");
        button->SetVisible(true);
        InitClicableElements(button);
        m_doorPresses.push_back(OnPress(button->Child("hit"), [this, wall] { DoorSelect(wall); }));
    }
}

void Level8::DeactivateCubeDoors() {
    for (const Wall wall : ExitsOf(initCube)) Door(initCube, wall)->Child("redDoor")->SetVisible(false);
    RemoveAll(m_doorPresses);
}

void Level8::DoorSelect(Wall wall) {
    DeactivateCubeDoors();
    PlaySound("s_lvl8_clickDoors");

    // Two traps have a second way in, and their sensors are laid out for the first.
    if (initCube == 5 && wall == kLeft) {
        BodyOf("initCube4").SetPosition({1240, 640});
        BodyOf("inCube4").SetPosition({805, 640});
    } else if (initCube == 9 && wall == kTop) {
        BodyOf("initCube6").SetPosition({2000, 840});
        BodyOf("inCube6").SetPosition({2000, 535});
    }

    if (initCube == 9 && wall == kRight) {
        lastCubeMove = true;
        cameraDestination = GameCamera::GetCameraPos() - Vec2{kExitPan, 0};
    } else {
        const int room = RoomBeyond(initCube, wall);
        cameraDestination = CameraFor(room, Back(room)->Position());
    }
    StartMovePlatform(DirectionOf(wall) * platformSpeed);
}

}  // namespace game
