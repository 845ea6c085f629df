#pragma once

#include <gmock/gmock.h>

#include "runtime/display/Scope.h"
#include "runtime/render/Surface.h"
#include "runtime/system/Files.h"
#include "shell/Context.h"

namespace shell {

using Lines = std::vector<std::string>;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A device that draws for real, and only notes what else is asked of it.
struct RecordingDevice : rt::Device {
    rt::Pixels DrawStage(const rt::Matrix& toPixels, int width, int height) override;
    void ShowAlert(rt::Alert alert) override { alerts.push_back(std::move(alert)); }
    void OpenLink(const std::string& address) override { calls.push_back("browser " + address); }
    void ShowStorePage(const std::string& id) override { calls.push_back("store " + id); }
    bool HasPhotoAlbum() const override { return hasAlbum; }
    void AddToPhotoAlbum(const rt::Pixels& picture) override { album.push_back(picture); }
    void ShowSaveDialog(const std::string& png) override { offered.push_back(png); }

    std::unique_ptr<rt::Surface> surface;
    bool hasAlbum = true;
    Lines calls;
    std::vector<rt::Alert> alerts;
    std::vector<rt::Pixels> album;
    Lines offered;
};

/// The shell around a stand-in game: a blue stage with a promotion button. The application directory is a scratch copy.
class ShellTest : public testing::Test {
protected:
    static constexpr std::uint32_t kGameBlue = 0xff2040c0;
    static constexpr rt::Vec2 kPromotionButton{50, 50};

    ShellTest();
    ~ShellTest() override;

    /// Begins a new run of the shell, with nothing on the stage. The folders stay as they are.
    void startRun();
    /// Puts the entry on the stage, in the present run.
    void launch();
    /// Launches, and runs until the game is there.
    void boot();

    void tick(int count = 1);
    /// Ticks, giving servers time to answer. False after ten seconds.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done);
    void click(rt::Vec2 point);
    void writeAppFile(const std::string& name, std::string_view bytes) const;
    int timesTraced(std::string_view start) const;

    rt::TemporaryFolder appFolder, dataFolder;
    RecordingDevice phone;
    BuildSettings publisher{.appVersion = "3.1"};
    rt::Vec2 screenSize{800, 600};
    std::uint64_t seed = 1;
    Lines trace;
    std::optional<rt::Runtime> runtime;
    std::optional<Context> context;
    rt::ClipRef game;
    rt::Scope scope;
};

}  // namespace shell
