// Room 2: four squares to be turned into one picture, before the tenth turn lets the acid in.

#include "game/levels/Level8.h"

namespace game {
namespace {

constexpr int kSquares[] = {1, 2, 3, 4};
// The rotation at which each square is right, by n - 1. It is compared exactly, so square 3 must
// read -90 and not 270.
constexpr double kRightAngles[] = {0, 90, -90, 180};
constexpr int kTurnedFrame = 15;
constexpr int kFatalMove = 10;
constexpr int kPipeReadyFrame = 18;
constexpr int kAcidKills = 40;
constexpr int kAcidEnds = 60;

}  // namespace

ClipRef Level8::Square(int n) const { return Back(2, "back.square" + std::to_string(n)); }

void Level8::StartSquares() {
    for (const int n : kSquares) {
        InitClicableElements(Square(n));
        m_squarePresses.push_back(OnPress(Square(n), [this, n] { RotateSquare(n); }));
        OnFrame(Square(n), kTurnedFrame, [this, n] { StopSquareAnimation(n); });
    }
    Back(2, "back.moves")->GotoAndPlay("open");
    PlaySound("s_lvl8_openStep", {.volume = 0.7});
}

void Level8::RotateSquare(int n) {
    // A press during the turn neither turns the square again nor counts as a move.
    if (Square(n)->IsPlaying()) return;
    PlaySound("s_lvl8_squareRotate", {.volume = 0.5, .overlap = true});
    // Dark while it turns, so the picture cannot count as finished until the last moving square
    // has come to rest.
    Square(n)->Child("body.blue")->SetVisible(false);
    Square(n)->Play();
    // Frame 1 stands for no moves: the first move shows frame 2, the tenth frame 11.
    Back(2, "back.moves.progress")->GotoAndStop(++room2Moves + 1);
    // An exact comparison, so that later moves do not start the pipe again.
    if (room2Moves != kFatalMove) return;
    const ClipRef pipe = Front(2, "asidPipe");
    pipe->GotoAndPlay("appear");
    OnFrame(pipe, kPipeReadyFrame, [this] { StartAcid(); });
}

// The animation only shows the turn. The real rotation is added here at its end, and the clip goes
// back to frame 1 for the next press.
void Level8::StopSquareAnimation(int n) {
    const ClipRef square = Square(n);
    square->SetRotation(square->Rotation() + 90);
    square->GotoAndStop(1);
    square->Child("body.blue")->SetVisible(square->Rotation() == kRightAngles[n - 1]);
    if (!std::ranges::all_of(kSquares, [this](int i) { return Square(i)->Child("body.blue")->Visible(); })) return;

    for (const int i : kSquares) DisableClicableElements(Square(i));
    RemoveAll(m_squarePresses);
    CompliteCubeEvent();
}

void Level8::CloseMovesCounter() const {
    PlaySound("s_lvl8_cube2Complite");
    Back(2, "back.moves")->GotoAndPlay("close");
    PlaySound("s_lvl8_closeStep");
}

void Level8::StartAcid() {
    asidParticlesStep = 1;
    m_rumbly->SetRumblyEyes(Rumbly::AFRAID);
    PlaySound("s_lvl9_acidNoise", {.loops = 99});
}

void Level8::UpdateAcid() {
    // 0 means not started. StartAcid sets 1, and the count then rests at kAcidEnds, which keeps
    // the acid from running again.
    if (asidParticlesStep == 0 || asidParticlesStep >= kAcidEnds) return;
    const ClipRef pipe = Front(2, "asidPipe");
    if (++asidParticlesStep == kAcidKills) RumblyAsid();
    if (asidParticlesStep == kAcidEnds) {
        SoundManager::StopSound("_lvl9_acidNoise");
        pipe->GotoAndPlay("hide");
    }
    // One random number tilts the drop and shifts it to match: a spread of 10 gives rotation 40 at
    // (30, 50), and -10 gives 20 at (30, 10).
    const double spread = HelperMath::Random(-10, 10), scale = HelperMath::Random(1.2, 2);
    pipe->AddChildAt(CreateEmitterParticles(MakeClip("asidAnim_mc"), spread + 30, {30, 30 + 2 * spread}, scale), 0);
}

void Level8::RumblyAsid() {
    DisfigureRumbly("asid");
    Lose(70);
}

}  // namespace game
