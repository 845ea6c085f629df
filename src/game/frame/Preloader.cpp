/*
 * Registers the content's classes and makes the root clip, which adds Main on reaching the stage.
 */
#include "game/frame/Preloader.h"

#include "game/frame/Game.h"
#include "game/frame/Main.h"
#include "game/screens/ScreenClasses.h"
#include "game/world/Descriptors.h"

namespace game {

void RegisterClasses(rt::Library& library) {
    RegisterPhysicsDescriptors(library);
    RegisterScreenClasses(library);
}

std::shared_ptr<Preloader> Preloader::Create(Host host) {
    const auto root = std::make_shared<Preloader>();
    // The handler takes a plain pointer, since a shared one in the clip's own scope would keep the
    // clip alive.
    root->m_scope.On(root, event::kAddedToStage, [self = root.get(), host = std::move(host)] {
        self->m_scope.Clear();
        self->SetScale(1 / Game::SCALE);
        self->AddChild(std::make_shared<Main>(host));
    });
    return root;
}

}  // namespace game
