/*
 * Sets up the runtime, the stage and a physics world so that a test can build its own scene from
 * content lines. A test calls Build for the ground and objects, AddHero if it needs the car, and
 * Run to let frames pass. Game managers are reached through static calls, so the state they hold
 * is shared, and the destructor clears it for the next test.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/frame/Game.h"
#include "game/frame/Preloader.h"
#include "game/hero/Rumbly.h"
#include "game/screens/GUIManager.h"
#include "game/world/BodyCombiner.h"
#include "game/world/IngameJointsManager.h"
#include "game/world/PhysObjectManager.h"
#include "game/world/SpaceWorld.h"
#include "runtime/content/Library.h"
#include "runtime/system/Files.h"

namespace game {

/// The running game with an empty physics world in place of a level.
class TestWorld {
public:
    explicit TestWorld(std::uint64_t seed = 1)
        : m_runtime({.contentFolder = CONTENT_FOLDER, .dataFolder = m_data.Path(), .seed = seed}) {
        RegisterClasses(m_runtime.GetLibrary());
        rt::GetStage().AddChild(Preloader::Create({}));
        GUIManager::DestroyCurrentGUI();
        SpaceWorldManager::CreateWorld();
    }
    ~TestWorld() {
        // Goes from the dependent to what it depends on: joints tie bodies together, and bodies
        // live in the world.
        IngameJointsManager::Destroy();
        Objects().Destroy();
        SpaceWorldManager::DestroyWorld();
    }

    static PhysObjectManager& Objects() { return LevelManager::GetPhysicObjectManager(); }
    static Body& BodyOf(std::string_view name) { return *Objects().Require(name)->GetBody(); }

    /// Builds a layout, given as lines of content.
    ClipRef Build(const std::string& lines) {
        // The counter gives each layout a name of its own, "layout1", then "layout2", so a test
        // may build several.
        const std::string name = "layout" + std::to_string(++m_layouts);
        m_runtime.GetLibrary().AddClips("test.clips", "clip " + name + "\n" + lines);
        ClipRef layout = MakeClip(name);
        // Bodies must exist before the joints and combiners that refer to them.
        Objects().InitPhysicObjectInMovieClip(layout);
        IngameJointsManager::InitJointInMovieClip(layout);
        BodyCombinerManger::InitCombinerInMovieClip(layout);
        return layout;
    }

    static ClipRef Marker(Vec2 place) {
        ClipRef marker = Clip::Create();
        marker->SetPosition(place);
        return marker;
    }

    Rumbly& AddHero(Vec2 place) {
        m_hero.Create(Marker(place));
        return m_hero;
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            m_runtime.Tick();
            // No level is there to update the hero, so this does it after the tick, once AddHero
            // has made one.
            if (m_hero.IsRumblyExist()) m_hero.Update();
        }
    }

    // The stage takes its own coordinates, which are the world's divided by SCALE.
    static void PointAt(Vec2 worldPoint) { rt::GetStage().PointerMove(worldPoint / Game::SCALE); }

private:
    // Declared before the runtime, which needs its path at the start and is destroyed before the
    // folder goes.
    rt::TemporaryFolder m_data;
    rt::Runtime m_runtime;
    Rumbly m_hero;
    int m_layouts = 0;
};

}  // namespace game
