#pragma once

#include <set>

#include "game/levels/BaseLevel.h"
#include "game/levels/SavePoints.h"
#include "game/levels/level8/MovingFon.h"

namespace game {

/// The dwarfs' vault. A platform carries the hero through a grid of rooms, and the player picks the doors:
///
///     1 way in     2 squares    3 press
///     4 arrows     5 drums      6 frost
///     7 flames     8 lasers     9 way out
///
/// The middle column holds the puzzles; rooms 3, 4, 6 and 7 are traps. The journey is in Level8.cpp, and the rooms
/// are in level8/.
class Level8 final : public BaseLevel, public SavePoints {
public:
    void Create(ClipRef levelClip) override;
    void Update(double dt) override;
    void RumblyCheckPoint(int n = 0) override;
    void RumblyDrowned() override;

    /// The platform nears room n.
    void InitCube(int n);
    /// The platform has reached room n.
    void RumblyInCube(int n);
    /// The hero meets the first beam (1), the last one (2), or one that a mirror throws at it (0).
    void RumblyShoked(int n);

private:
    /// The numbers of a room's doors.
    enum Wall { kLeft = 1, kTop, kRight, kBottom };
    using Listeners = std::vector<Listener>;

    ContactRows MakeContactRows() override;

    // The journey.
    void CreateBackground();
    void LoadSavePoint();
    void ResumeInRoom(int room, Vec2 camera, Vec2 platform, Vec2 hero);
    bool SpendSensor(const char* kind, int n);
    void Board();
    void StartMovePlatform(Vec2 velocity);
    void StopMovePlatform();
    void StartTask(int room);
    void UpdateCamera();
    bool SlideBox(int room, double endX);
    void DockFirstBox();
    void UpdateParticles();
    static void RemoveAll(Listeners& listeners);

    // Rooms, lids and doors: Grid.cpp.
    ClipRef Back(int room, std::string_view path = {}) const;
    ClipRef Front(int room, std::string_view path) const;
    ClipRef Shell(int room, std::string_view path) const;
    ClipRef Door(int room, Wall wall) const;
    ClipRef DoorBetween(int room, int neighbour) const;
    static std::vector<Wall> ExitsOf(int room);
    void ShowRooms(std::initializer_list<int> rooms, bool visible) const;
    void ShowCave(const std::string& part, bool visible) const;
    void LiftLid(int room) const;
    void DropLid(int room) const;
    void MarkTrapDoors() const;
    void CompliteCubeEvent();
    void DeactivateCubeDoors();
    void DoorSelect(Wall wall);

    // Room 2: Squares.cpp.
    ClipRef Square(int n) const;
    void StartSquares();
    void RotateSquare(int n);
    void StopSquareAnimation(int n);
    void CloseMovesCounter() const;
    void StartAcid();
    void UpdateAcid();
    void RumblyAsid();

    // Room 5: Drums.cpp.
    ClipRef Machine(int n) const;
    void SetUpDrums() const;
    void PlayMachines(const char* label) const;
    void StartDrums();
    void MachineRotate(int n, int& step);
    void MachineWork(int step);
    void OpenSecretShelf();
    void StartSaws();
    void SawsRumbly();
    void StartFlood();
    static void RumblyDrownedDead();

    // Room 8: Lasers.cpp.
    void SetUpMirrors() const;
    void SwitchLasers(bool on);
    void StartLasers();
    void LaserArmClick();
    void RotateTriangle(const ClipRef& mirror);
    void CheckLasers();
    void LightTarget();
    void LockMirrors();

    // Rooms 3, 4, 6 and 7: Traps.cpp.
    static void Spray(const ClipRef& nozzle, const char* symbol, Vec2 place, double direction, double size);
    void StartWalls();
    void RumblyCrashed();
    void WallsDeath();
    void StartArrows();
    void ArrowsHitRumbly();
    void StartFrostMachine();
    void StartFrizingRumbly();
    void UpdateFrost();
    void RumblyFreeze();
    void RumblyDestroyByHammer();
    void AimFlamethrowers();
    void StartFlameMashins();
    void UpdateFlames();
    void StopFlameMashins();

    static constexpr double platformSpeed = 70;      ///< Units a second.
    static constexpr double cameraSpeed = 4;         ///< Units a frame, along each axis.
    static constexpr double m_scrollSpeedFon = 0.5;  ///< The background's share of that.

    PhysicObjectRef m_platform;
    std::shared_ptr<MovingFon> m_backFon;
    std::set<std::string> m_spentSensors;
    Listeners m_doorPresses, m_squarePresses, m_drumPresses, m_mirrorPresses;
    Listener m_armPress;

    int initCube = 0;  ///< The room that the platform is in, or was last sent from.
    int lastCube = 0;
    Vec2 cameraDestination;
    bool firstCubeMove = false;
    bool lastCubeMove = false;

    int room2Moves = 0;
    int asidParticlesStep = 0;
    int machineStep1 = 0, machineStep2 = 2, machineStep3 = 1;
    bool littleRumblyShowed = false;
    int arrowStep = 0;
    int frostParticlesStep = 0;
    bool updateFireParticles = false;
    bool trianglesComplite = false;
    bool deactivateArm8 = false;  ///< The switch's next press is its last.
    bool rumblyShoked = false;
};

}  // namespace game
