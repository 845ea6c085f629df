#include <random>

#include "app/App.h"
#include "desktop/DesktopDevice.h"
#include "desktop/Folders.h"
#include "desktop/Speaker.h"
#include "desktop/Window.h"
#include "runtime/system/Log.h"

int main() {
    try {
        rt::Runtime runtime({.contentFolder = desktop::ContentFolder(app::kName, app::kContentVariable),
                             .dataFolder = desktop::DataFolder(app::kName),
                             .seed = std::random_device()(),
                             .clock = desktop::Now});
        desktop::Window window(runtime, app::kTitle);
        window.SetIcon(*rt::MakeClip("appIcon"));
        desktop::Speaker speaker(runtime.GetAudio());
        window.OnSuspend([&speaker](bool suspended) { speaker.SetPaused(suspended); });
        desktop::DesktopDevice device(app::kName, [&]() -> rt::Renderer& { return window.GetSurface().GetRenderer(); });
        const app::App app(runtime, device);
        return window.Run();
    } catch (const std::exception& error) {
        rt::Log(std::string(app::kName) + ": " + error.what());
        return 1;
    }
}
