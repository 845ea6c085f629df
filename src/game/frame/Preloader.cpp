#include "game/frame/Preloader.h"

namespace game {

void RegisterClasses(rt::Library&) {}

std::shared_ptr<Preloader> Preloader::Create(Host) { return std::make_shared<Preloader>(); }

}  // namespace game
