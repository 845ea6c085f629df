/*
 * Working the sword loose is a tug of the pointer against a gauge that drains, and the stone door
 * is a second drag of the same kind. RumblyReachesStone shows the gauge and opens the handle to
 * presses; while it is held, UpdateSwordProgress turns pointer travel into progress, and past the
 * limit TakeExcalibur ends the trial and lets the hero drive. `updateSwordProgress` switches the
 * trial on and off, and `rumblyDied` keeps it from starting after a defeat.
 */
#include "game/levels/Level6.h"

namespace game {
namespace {

constexpr double kFullProgress = 100;
constexpr double kProgressDrain = 3;
/// The pointer travels this far for a point of progress, and for a degree of the sword's tilt.
constexpr double kTugLength = 30;
constexpr double kAudibleTug = 5;
constexpr double kMaxTilt = 20;
// Full progress lands on frame 61: 1 + 100 * 0.6.
constexpr double kSwordFramesPerPoint = 0.6;
constexpr double kSecretSlack = 5;

}  // namespace

// In the first two rows any body may touch the sensor, so its name is passed on to the handler.
ContactRows Level6::MakeContactRows() {
    return {.sensor = {
                {Role::Any(), "deleteSensor", [this](const Contact& contact) { DeleteCar(contact.a); }},
                {Role::Any(), "stopSensor", [this](const Contact& contact) { StopNearSword(contact.a); }},
                {"sword", "swordSensor", [this] { GiveSword(); }},
            }};
}

void Level6::Create(ClipRef levelClip) {
    BaseLevel::Create(levelClip);
    CreateKnights();
    CreateTower();

    InitQuestWheel(Art("back.questWheel"));
    InitLittleRumbly(Art("back.secret.smallQuestRumbly"));
    InitClicableElements(Art("back.secret"));
    OnPress(Art("back.secret.hit"), [this] { StartSecretDrag(); });

    m_stoneSword = Art("front.swordStone.sword");
    m_swordUI = Art("front.swordUI");
    HideGauge();
    // The layer takes no presses until the hero stands at the stone.
    GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP2)->SetMouseHandling(false);
}

void Level6::Update(double dt) {
    BaseLevel::Update(dt);
    UpdateStrips();
    if (updateSwordProgress) UpdateSwordProgress();
    if (miniCarBody) KeepMiniCarUpright();
    // The held point doubles as the flag: it is empty when nobody drags the door.
    if (secretDragPoint) UpdateSecret();
}

void Level6::RumblyReachesStone() {
    if (rumblyDied) return;
    GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP2)->SetMouseHandling(true);
    RemoveObjects({"stopSensor"});
    m_swordUI->SetVisible(true);
    updateSwordProgress = true;
    HaltRumbly();
    InitClicableElements(m_stoneSword->Child("swordHandler"));
    OnPress(m_stoneSword->Child("swordHandler.hit"), [this] { RumblyStartTrying(); });
}

void Level6::RumblyStartTrying() {
    rumblyTrying = true;
    // Measured from the press, so that earlier movement does not count as a tug.
    lastMouseX = Input::mouseX;
    m_handleRelease = OnNextRelease([this] { RumblyStopTrying(); });
}

void Level6::RumblyStopTrying() {
    rumblyTrying = false;
    // TakeExcalibur gets here with the button still down, so the release must not call this again.
    m_handleRelease.Remove();
    m_stoneSword->SetRotation(0);
}

void Level6::UpdateSwordProgress() {
    if (rumblyTrying) {
        const double tug = lastMouseX - Input::mouseX;
        if (std::abs(tug) > kAudibleTug) PlaySound("s_lvl6_swordDrag", {.volume = 0.5});
        // Tugs both ways count, while the tilt follows their direction: 60 units to the right add
        // 2 points and 2 degrees. From zero it takes just over 3000 units of travel without
        // letting go.
        swordProgress += std::abs(tug) / kTugLength;
        m_stoneSword->SetRotation(std::clamp(m_stoneSword->Rotation() - tug / kTugLength, -kMaxTilt, kMaxTilt));
        if (swordProgress > kFullProgress) TakeExcalibur();
        lastMouseX = Input::mouseX;
    } else {
        // Letting go costs 3 points an update, so a nearly full gauge is empty after 34.
        swordProgress = std::max(swordProgress - kProgressDrain, 0.0);
    }
    m_swordUI->Child("progress")->SetScaleX(swordProgress / kFullProgress);
    m_stoneSword->GotoAndStop(1 + static_cast<int>(swordProgress * kSwordFramesPerPoint));
}

void Level6::TakeExcalibur() {
    // Cuts off the excess, because the caller still sets the gauge and the sword's frame from it.
    swordProgress = kFullProgress;
    rumblyGetExcalibur = true;
    RumblyStopTrying();
    PlaySound("s_lvl6_takeExcalibur");
    m_excalibur =
        AddClip(GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP), "lvl6_excalibur_mc", m_rumbly->GetPosition());
    OnFrame(m_excalibur, m_excalibur->TotalFrames(), [this] { HideSword(); });
    HideGauge();
    m_rumbly->SetIgnoreClick(false);
    m_stoneSword->SetVisible(false);
}

void Level6::HideSword() {
    m_excalibur->SetVisible(false);
    // Stopped as well as hidden, so that it cannot come round to its last frame and call this
    // again.
    m_excalibur->Stop();
    m_rumbly->ShowKnightEquipment(true, false, false);
}

void Level6::HideGauge() {
    updateSwordProgress = false;
    m_swordUI->SetVisible(false);
}

// A beaten hero must not go on to draw the sword, which would set it driving again.
void Level6::DefeatRumbly(int delayFrames) {
    rumblyDied = true;
    HaltRumbly();
    HideGauge();
    Lose(delayFrames);
}

void Level6::StartSecretDrag() {
    secretDragPoint = PointerOnSecret();
    OnNextRelease([this] { secretDragPoint.reset(); });
}

// The hit area travels with the door, so the door rolls until it has caught up with the pointer.
void Level6::UpdateSecret() {
    // Positive or negative by where the pointer has moved on the hit area. Held at 10 with the
    // pointer now at 2, the pull is -8 and the door rolls one frame forward. Within 5 units it
    // rests, which keeps it from jittering.
    const double pull = PointerOnSecret() - *secretDragPoint;
    if (pull < -kSecretSlack) {
        Art("back.secret")->NextFrame();
    } else if (pull > kSecretSlack) {
        Art("back.secret")->PrevFrame();
    }
}

}  // namespace game
