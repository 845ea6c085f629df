/*
 * Starts the game on a desktop and tells how it went through the exit code. The lock on the data
 * folder comes first, then the runtime, then the window, speaker and device that work with it, and
 * last the app, after which the window runs. Leaving the block destroys them in reverse order, so
 * the runtime outlives its users and the lock outlives the runtime. An exception is logged and
 * gives code 1.
 */
#include <random>

#include "app/App.h"
#include "desktop/DesktopDevice.h"
#include "desktop/Folders.h"
#include "desktop/MessageBox.h"
#include "desktop/Speaker.h"
#include "desktop/Window.h"
#include "runtime/system/Files.h"
#include "runtime/system/Log.h"

int main() {
    try {
        const std::filesystem::path dataFolder = desktop::DataFolder(app::kName);
        // Each copy of the game would write the progress that it holds over the other's.
        const auto lock = rt::FolderLock::Take(dataFolder);
        if (!lock) {
            rt::Log(std::string(app::kName) + ": the game is already running on " + dataFolder.string());
            desktop::ShowMessageBox(app::kTitle, "Rumbly is already running. Switch to its window to play on.");
            return 1;
        }
        rt::Runtime runtime({.contentFolder = desktop::ContentFolder(app::kName, app::kContentVariable),
                             .dataFolder = dataFolder,
                             .seed = std::random_device()(),
                             .clock = desktop::Now});
        desktop::Window window(runtime, app::kTitle);
        window.SetIcon(*rt::MakeClip("appIcon"));
        desktop::Speaker speaker(runtime.GetAudio());
        window.OnSuspend([&speaker](bool suspended) { speaker.SetPaused(suspended); });
        // Passed as a function, so that each call asks the window's surface for its renderer.
        desktop::DesktopDevice device(app::kName, [&]() -> rt::Renderer& { return window.GetSurface().GetRenderer(); });
        const app::App app(runtime, device);
        return window.Run();
    } catch (const std::exception& error) {
        rt::Log(std::string(app::kName) + ": " + error.what());
        return 1;
    }
}
