#pragma once

#include <memory>

#include "runtime/Runtime.h"

namespace game {
class Preloader;
}

namespace app {

constexpr const char* kName = "rumbly";
constexpr const char* kTitle = "Rumbly";
constexpr const char* kContentVariable = "RUMBLY_APP_DIR";

/// Lets the library make the classes that the content places.
void RegisterClasses(rt::Library& library);

/// The whole program on a runtime's stage. This is the one place where the game and its host meet.
class App {
public:
    explicit App(rt::Runtime& runtime);
    ~App();

private:
    std::shared_ptr<game::Preloader> m_game;
};

}  // namespace app
