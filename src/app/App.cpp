#include "app/App.h"

#include "game/frame/Preloader.h"
#include "runtime/display/TextField.h"
#include "shell/api/Globals.h"
#include "shell/entry/GTMain.h"

namespace app {

void RegisterClasses(rt::Library& library) {
    game::RegisterClasses(library);
    shell::registerClasses(library);
}

App::App(rt::Runtime& runtime, rt::Device& device, shell::BuildSettings build) : m_shell(device, std::move(build)) {
    RegisterClasses(runtime.GetLibrary());
    // Chinese is set in one face of its own, and not in whichever the system would find first.
    rt::SetTextFaces({"Carlito", "WenQuanYi Micro Hei"});
    shell::kelsdk_GTMain::launch([] { return game::Preloader::Create({.sdk_manage = shell::sdk_manage}); });
}

}  // namespace app
