/*
 * Sets up a level from its art clip and its physics layout, runs it each frame and takes it down
 * again. Create places the hero at the marker in the art, then builds the bodies and joints,
 * collects the contact rows and shows which collectibles were found earlier. The other methods are
 * steps for level scripts, and work through the shared hero, the level clip and the managers that
 * look up objects and joints by name. Listeners made through the scopes live until Destroy clears
 * them.
 */
#include "game/levels/BaseLevel.h"

#include "game/screens/GUIManager.h"
#include "game/world/BodyCombiner.h"
#include "game/world/IngameJointsManager.h"
#include "game/world/PhysObjectManager.h"

namespace game {

// The level clip is stored first because Art searches it, and the hero is created before the calls
// that use its bodies and picture.
void BaseLevel::Create(ClipRef levelClip) {
    m_levelClip = std::move(levelClip);
    GUIManager::ChangeGUI(GUIManager::INGAME);
    if (const ClipRef back = m_levelClip->Find("back"))
        GameCamera::AddToGameCamera(GameCameraEnum::BACKOBJECTS_CLIP2, back);
    if (const ClipRef front = m_levelClip->Find("front"))
        GameCamera::AddToGameCamera(GameCameraEnum::GAMEPLAY_CLIP2, front);

    m_rumbly = Game::GetLevelManager()->GetRumbly();
    m_rumbly->Create(Art("rumblyPosition"));
    InitPhysicObject();
    m_contacts = MakeContactRows();
    m_rumbly->SetState(false);
    const int position = LevelManager::GetCorrectLevelIndex();
    // The gear adds up with the level index: at 8 the hero has only the sword, at 11 also the
    // helmet, from 13 all three.
    m_rumbly->ShowKnightEquipment(position > 6, position > 10, position > 12);
    // The shield is a control only in the level where it is given. Later it must not take the hero's presses.
    m_rumbly->GetBodyImage()->Child("shield")->SetMouseHandling(position <= 12);
    CheckQuests();

    fps.GetClip()->SetY(573);
    fps.GetClip()->SetAlpha(0.05);
    GameCamera::AddToGameCamera(GameCameraEnum::GUI_CLIP, fps.GetClip());
}

// Bodies are made before the joints, which need bodies to tie together.
void BaseLevel::InitPhysicObject() {
    const ClipRef layout = MakeClip("phys.level" + std::to_string(LevelManager::GetCurrentLevelIndex()));
    LevelManager::GetPhysicObjectManager().InitPhysicObjectInMovieClip(layout);
    LevelManager::GetPhysicObjectManager().InitPhysicObjectInMovieClip(layout->Find("levelWinTriger"));
    IngameJointsManager::InitJointInMovieClip(layout);
    BodyCombinerManger::InitCombinerInMovieClip(layout);
}

// An object must not call AddActiveObject from its own Update: growing the vector would invalidate
// this loop.
void BaseLevel::Update(double dt) {
    for (const auto& object : m_arrObjects) object->Update(dt);
    fps.Update();
}

// The scopes are cleared before the objects and the clip are let go, so no listener of theirs can
// run on a level half taken down. Art must not be used after this.
void BaseLevel::Destroy() {
    // Whatever the player is holding or dragging ends here.
    for (Scope* scope : {&m_scope, &m_questWheelScope, &m_littleRumblyScope}) scope->Clear();
    m_arrObjects.clear();
    HelperMovieClip::CancelPress();
    Input::GetStage().StopDrag();

    m_levelClip.reset();
    GameCamera::ResetCameraPosition();
}

void BaseLevel::RumblyDrowned() {
    m_rumbly->SetRumblyEyes(Rumbly::SQUINT);
    m_rumbly->RumblyDrowned(true);
}

// The "shock" clip is looked up with Find and tested, so a car picture without it is accepted.
void BaseLevel::RumblyFlames() {
    HaltRumbly();
    m_rumbly->SetRumblyEyes(Rumbly::AFRAID);
    m_rumbly->RumblyFlames(true);
    if (const ClipRef shock = m_rumbly->GetUserData()->Find("corpus.shock")) shock->GotoAndStop(shock->TotalFrames());
}

// The motor is not stopped here; the hero only stops bouncing and reacting to clicks. The hook
// runs right after the result is requested, not after its delay of 50.
void BaseLevel::FinishLevel() {
    m_rumbly->SetIgnoreClick(true);
    m_rumbly->SetSuspension(false);
    m_rumbly->GetBodyImage()->GotoAndPlay("finish");
    Game::GetLevelManager()->ShowLevelResult(true, false, 50);
    AdditionalActionForFinishLevel();
}

ClipRef BaseLevel::AddClip(const ClipRef& parent, std::string_view symbol, Vec2 position) {
    ClipRef clip = MakeClip(symbol);
    clip->SetPosition(position);
    parent->AddChild(clip);
    return clip;
}

ClipRef BaseLevel::CreateEmitterParticles(ClipRef clip, double rotation, Vec2 position, double scale) {
    clip->SetPosition(position);
    clip->SetRotation(rotation);
    clip->SetScale(scale);
    clip->RemoveAtLastFrame();
    return clip;
}

// Listening on the stage catches the release even when the pointer has left the pressed clip.
Listener BaseLevel::OnNextRelease(std::function<void()> action) {
    return m_scope.Once(Input::GetStage(), event::kMouseUp, std::move(action));
}

PhysicObjectRef BaseLevel::Object(std::string_view name) {
    return LevelManager::GetPhysicObjectManager().Require(name);
}

PhysicObjectRef BaseLevel::FindObject(std::string_view name) {
    return LevelManager::GetPhysicObjectManager().GetPhysicObjectByName(name);
}

void BaseLevel::RemoveObjects(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (const PhysicObjectRef object = FindObject(name)) object->Destroy();
    }
}

void BaseLevel::DestroyJoints(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (const IJointRef joint = IngameJointsManager::GetJointByName(name)) joint->Destroy();
    }
}

void BaseLevel::HaltRumbly() {
    m_rumbly->SetState(false);
    m_rumbly->SetIgnoreClick(true);
}

// The eyes stay hidden until something makes them visible again, so later calls to SetRumblyEyes
// do not show.
void BaseLevel::DisfigureRumbly(const char* look) {
    m_rumbly->GetBodyImage()->Child("img")->GotoAndStop(look);
    m_rumbly->GetUserDataEyes()->SetVisible(false);
}

void BaseLevel::RumblyAfraid() {
    m_rumbly->SetRumblyEyes(Rumbly::AFRAID);
    m_rumbly->GetBodyImage()->GotoAndPlay("fear");
}

}  // namespace game
