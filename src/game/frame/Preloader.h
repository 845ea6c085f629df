#pragma once

#include "game/frame/Host.h"
#include "runtime/display/Scope.h"

namespace rt {
class Library;
}

namespace game {

/// Lets the library make the descriptors that the game's content places.
void RegisterClasses(rt::Library& library);

/// The game's root clip. The game starts when it reaches the stage, and ends when it is destroyed.
class Preloader final : public rt::Clip {
public:
    static std::shared_ptr<Preloader> Create(Host host);

private:
    rt::Scope m_scope;
};

}  // namespace game
