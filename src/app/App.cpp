#include "app/App.h"

#include "game/frame/Preloader.h"

namespace app {

void RegisterClasses(rt::Library& library) { game::RegisterClasses(library); }

App::App(rt::Runtime& runtime) {
    RegisterClasses(runtime.GetLibrary());
    m_game = game::Preloader::Create({});
    runtime.GetStage().AddChild(m_game);
}

App::~App() { m_game->RemoveFromParent(); }

}  // namespace app
