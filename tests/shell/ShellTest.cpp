#include "shell/ShellTest.h"

#include <thread>

#include "runtime/system/Log.h"
#include "shell/api/Globals.h"
#include "shell/entry/GTMain.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace shell {

rt::Pixels RecordingDevice::DrawStage(const rt::Matrix& toPixels, int width, int height) {
    if (!surface) surface = rt::Surface::Offscreen(width, height);
    return surface->GetRenderer().Snapshot(rt::GetStage(), toPixels, width, height);
}

ShellTest::ShellTest() {
    setenv("no_proxy", "*", 1);
    rt::SetLogSink([this](const std::string& line) { trace.push_back(line); });
    for (const char* name : {"shell", "common", "hero", "screens", "frame02"})
        fs::copy(fs::path(CONTENT_FOLDER) / name, appFolder.Path() / name, fs::copy_options::recursive);
    startRun();
}

ShellTest::~ShellTest() { rt::SetLogSink({}); }

void ShellTest::startRun() {
    scope.Clear();
    game.reset();
    context.reset();
    trace.clear();
    runtime.emplace(
        rt::Runtime::Options{.contentFolder = appFolder.Path(), .dataFolder = dataFolder.Path(), .seed = seed});
    rt::GetStage().SetScreenSize(screenSize);
    context.emplace(phone, publisher);
}

void ShellTest::launch() {
    kelsdk_GTMain::launch([this] {
        game = rt::Clip::Create(rt::Drawing::OfRect({0, 0, 800, 600}, rt::Color::Rgb(kGameBlue)));
        const rt::ClipRef button = rt::Clip::Create(rt::Drawing::OfRect({0, 0, 100, 100}, rt::Color::Rgb(0)));
        button->SetName("moreGames");
        game->AddChild(button);
        scope.On(button, rt::event::kMouseDown, [button] { sdk_manage(button); });
        return game;
    });
}

void ShellTest::boot() {
    launch();
    while (!game && runtime->Ticks() < 200) tick();
    ASSERT_TRUE(game);
}

void ShellTest::tick(int count) {
    while (count-- > 0) runtime->Tick();
}

bool ShellTest::runUntil(const std::function<bool()>& done) {
    for (const auto deadline = std::chrono::steady_clock::now() + 10s; !done(); tick()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void ShellTest::click(rt::Vec2 point) {
    rt::GetStage().PointerMove(point);
    rt::GetStage().PointerDown();
    rt::GetStage().PointerUp();
}

void ShellTest::writeAppFile(const std::string& name, std::string_view bytes) const {
    rt::WriteFileAtomically(appFolder.Path() / name, bytes);
}

int ShellTest::timesTraced(std::string_view start) const {
    return static_cast<int>(
        std::ranges::count_if(trace, [&](const std::string& line) { return line.starts_with(start); }));
}

}  // namespace shell
