/*
 * Runs a spring platform that the mouse pulls down and releases. A press starts listening on the
 * stage, Pull moves the platform, and the release plays the "push" animation. From the press to
 * the last frame of that animation, Update fits the springs, their mask and the sensor body to the
 * platform. Outside that time Update does nothing.
 */
#include "game/world/CarTurner.h"

#include "game/frame/GameCamera.h"
#include "game/frame/Input.h"
#include "game/frame/LevelManager.h"
#include "game/sound/SoundManager.h"
#include "game/world/PhysObjectManager.h"

namespace game {
namespace {
/// How far the springs sit below the top of the platform's picture.
constexpr double kSpringsInset = 7;
}  // namespace

CarTurner::CarTurner(const ClipRef& marker, double platformScale, bool normalLook)
    : m_spring(MakeClip("phys.spring")), m_platform(m_spring->Child("platform")) {
    if (!normalLook) m_platform->Child("img.body")->GotoAndStop(2);
    m_platform->SetScaleX(platformScale);
    m_spring->SetPosition(marker->Position());
    GameCamera::AddToGameCamera(GameCameraEnum::GAMEPLAY_CLIP2, m_spring);
    // Springs 60 high and a platform 20 high give 70, the reach from which Update derives the
    // springs' height.
    m_springHeight = m_spring->Child("springs")->Height() + m_platform->Height() / 2;
    m_spring->Child("springs")->SetMask(m_spring->Child("springMask"));

    PhysObjectManager& objects = LevelManager::GetPhysicObjectManager();
    objects.InitPhysicObjectInMovieClip(m_spring);
    // The body exists only after the call above has built the clip's descriptors.
    m_sensorSpring = objects.Require("sensorSpring")->GetBody();
    marker->RemoveFromParent();

    m_platform->SetHandCursor(true);
    Rest();
    m_scope.On(m_platform, event::kMouseOver, [this] { ShowLook(2); });
    m_scope.On(m_platform, event::kMouseOut, [this] { ShowLook(1); });
    m_scope.On(m_platform, event::kMouseDown, [this] { StartPull(); });
}

void CarTurner::ShowLook(int frame) {
    m_platform->Child("img")->GotoAndStop(frame);
    m_spring->Child("springs")->GotoAndStop(frame);
}

void CarTurner::StartPull() {
    // Any frame but the first means that a shot is still playing, and the press is ignored.
    if (m_platform->CurrentFrame() != 1) return;
    m_pullScope.Clear();
    // Listening on the stage keeps the pull going when the pointer leaves the platform.
    m_pullScope.On(Input::GetStage(), event::kMouseMove, [this] { Pull(); });
    m_pullScope.On(Input::GetStage(), event::kMouseUp, [this] { Shoot(); });
    m_updateSpring = true;
}

void CarTurner::Pull() {
    const double height = m_platform->Height();
    // With a reach of 70 and a platform 20 high, Y stays within 20 and 50: a mouse at 90 gives 50,
    // one at 5 gives 20. If the range is empty, the lower bound wins.
    m_platform->SetY(std::max(std::min(m_spring->StageToLocal({0, Input::mouseY}).y, m_springHeight - height), height));
}

void CarTurner::Shoot() {
    SoundManager::PlaySound("spring");
    m_scope.OnFrame(m_platform, m_platform->TotalFrames() - 4, [this] { Rest(); });
    m_scope.OnFrame(m_platform, m_platform->TotalFrames(), [this] {
        // The flag must still be set here, or Update would return at once and skip this last fit.
        Update(0);  // The shot may have played out during a pause.
        m_updateSpring = false;
    });
    m_pullScope.Clear();
    m_platform->GotoAndPlay("push");
}

void CarTurner::Rest() { m_platform->SetY(m_platform->Height() / 2); }

void CarTurner::Update(double) {
    if (!m_updateSpring) return;
    const ClipRef img = m_platform->Child("img"), springs = m_spring->Child("springs");
    const double top = m_platform->Y() + img->Y();
    // With a reach of 70, a pull to 50 squeezes the springs to 20, and the rest position of 10
    // gives them back their 60, if the picture sits at 0 in the platform.
    springs->SetHeight(m_springHeight - top);
    springs->SetY(top + springs->Height() / 2 + kSpringsInset);
    m_spring->Child("springMask")
        ->SetY(m_platform->LocalMatrix().Apply(img->Position()).y + img->Height() / 2 + kSpringsInset);
    m_sensorSpring->SetPosition(m_spring->Position() + m_platform->Position() + img->Position() +
                                Vec2{img->Width(), img->Height()} / 2);
}

}  // namespace game
