#pragma once

// With this header come the things that every level's script uses.

#include "game/frame/FpsCounter.h"
#include "game/frame/Game.h"
#include "game/frame/GameCamera.h"
#include "game/frame/Input.h"
#include "game/helpers/HelperMath.h"
#include "game/helpers/HelperMovieClip.h"
#include "game/hero/Rumbly.h"
#include "game/sound/SoundManager.h"
#include "game/world/ActiveObject.h"
#include "game/world/ContactRows.h"

namespace game {

/// Turns a level's art and physics layout into a running level, and gives its script a vocabulary.
/// An object serves for one start of the level. All its listeners and frame scripts end with `Destroy`.
class BaseLevel {
public:
    virtual ~BaseLevel() = default;

    /// Overrides of these three call the base.
    virtual void Create(ClipRef levelClip);
    virtual void Update(double dt);
    virtual void Destroy();

    /// Neither of these two ends the level.
    virtual void RumblyDrowned();
    virtual void RumblyFlames();
    /// The win.
    virtual void FinishLevel();
    virtual void RumblyCheckPoint(int /*n*/ = 0) {}
    /// On every accepted win, before the progress is saved.
    virtual void EndLevel() { AdditionalActionForEndLevel(); }

    const ContactRows& Contacts() const { return m_contacts; }

protected:
    virtual void AdditionalActionForFinishLevel() {}
    virtual void AdditionalActionQuestWheelDown() {}
    virtual void AdditionalActionQuestRumblyDown() {}
    virtual void AdditionalActionForEndLevel() {}
    /// The level's own contact hooks; the flag, the checkpoints and the water need no rows.
    virtual ContactRows MakeContactRows() { return {}; }

    // Art and controls.

    ClipRef Art(std::string_view path) const { return m_levelClip->Child(path); }
    /// Makes a clip and puts it on top of the parent's children.
    static ClipRef AddClip(const ClipRef& parent, std::string_view symbol, Vec2 position = {});
    /// Each clip's `hit` drives its `body` under the pointer.
    template <class... Clips>
    static void InitClicableElements(const Clips&... clips) {
        (HelperMovieClip::MouseOutOver(clips->Child("hit"), clips->Child("body")), ...);
    }
    /// Undoes that.
    template <class... Clips>
    static void DisableClicableElements(const Clips&... clips) {
        (HelperMovieClip::RemoveEventListener(clips->Child("hit")), ...);
    }
    /// Places a particle that removes itself at its end. The caller adds it to a parent.
    static ClipRef CreateEmitterParticles(ClipRef clip, double rotation, Vec2 position = {}, double scale = 1);

    // Listening. Keep the result only to end it early.

    Listener OnPress(const ClipRef& clip, rt::Callback action) {
        return m_scope.On(clip, event::kMouseDown, std::move(action));
    }
    /// The next release, anywhere; only that one.
    Listener OnNextRelease(std::function<void()> action);
    Listener OnFrame(const ClipRef& clip, int frame, rt::Callback action) {
        return m_scope.OnFrame(clip, frame, std::move(action));
    }

    // The world.

    /// A missing one is an error.
    static PhysicObjectRef Object(std::string_view name);
    /// Null once it has been removed.
    static PhysicObjectRef FindObject(std::string_view name);
    static Body& BodyOf(std::string_view name) { return *Object(name)->GetBody(); }
    static ClipRef PictureOf(std::string_view name) { return Object(name)->GetUserData(); }
    /// At the end of the frame. What is gone already is passed over.
    static void RemoveObjects(std::initializer_list<std::string_view> names);
    static void RemoveCheckpoint(int n) { RemoveObjects({"checkpoint" + std::to_string(n)}); }
    /// At once. What is gone already is passed over.
    static void DestroyJoints(std::initializer_list<std::string_view> names);
    void AddActiveObject(std::shared_ptr<ActiveObject> object) { m_arrObjects.push_back(std::move(object)); }

    // The story.

    static void PlaySound(std::string_view symbol, const SoundManager::Options& options = {}) {
        SoundManager::PlaySound(symbol, options);
    }
    /// Asks for the lose panel.
    static void Lose(int delayFrames) { Game::GetLevelManager()->ShowLevelResult(false, false, delayFrames); }
    /// Stops the hero and makes it deaf to clicks.
    void HaltRumbly();
    void RumblyAfraid();
    /// Shows one of the inner picture's mishaps, which bring their own eyes.
    void DisfigureRumbly(const char* look);

    // The two collectibles. One that was found before is hidden.

    void InitQuestWheel(const ClipRef& clip);
    void InitLittleRumbly(const ClipRef& clip);
    static bool IsQuestWheelFound() { return QuestWheelFlag(); }
    static bool IsLittleRumblyFound() { return LittleRumblyFlag(); }

    ClipRef m_levelClip;
    Rumbly* m_rumbly = nullptr;
    ClipRef m_littleRumbly;  ///< Null if it had been found before.
    FpsCounter fps;
    Scope m_scope;

private:
    static void InitPhysicObject();
    static bool& QuestWheelFlag();
    static bool& LittleRumblyFlag();
    static void CheckQuests();
    void QuestWheelDown();
    void LittleRumblyDown();
    void ShowLittleRumbly(const char* label);
    static void Collect(const ClipRef& clip, std::string_view icon, bool& flag);
    static void ClickEffect(const Clip& clip);

    ClipRef m_questWheel;
    Scope m_questWheelScope;
    Scope m_littleRumblyScope;
    std::vector<std::shared_ptr<ActiveObject>> m_arrObjects;
    ContactRows m_contacts;
};

}  // namespace game
