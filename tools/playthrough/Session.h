#pragma once

#include <functional>

#include "app/App.h"
#include "desktop/StageDevice.h"
#include "runtime/render/Surface.h"
#include "runtime/system/Files.h"

namespace rt {
class Mixer;
}

namespace playthrough {

struct Options {
    std::string script;
    std::uint64_t seed = 1;
    int jitter = 0;
    std::string data;
    std::string shots;
    std::string mix;
    rt::Vec2 size{800, 600};
    bool bench = false;
    bool bodies = false;
    bool twice = false;
};

/// The real app without a window: it runs frame by frame, takes shots, records its sound and times itself.
class Session {
public:
    explicit Session(const Options& options);
    ~Session();

    bool IsRunning() const { return m_app != nullptr; }
    /// Starts the app. One that runs is quit first; the stores stay.
    void Launch();
    /// Something done to the game between frames, timed as part of the next one.
    void Act(const std::function<void()>& action);
    void RunFrame();
    void Shot(const std::string& name);

    /// The frames run and the hash of what the game holds now: where one run differs from another.
    std::string State() const;
    /// Writes the recording, and gives the figures for the last line.
    std::string Finish();

private:
    std::filesystem::path DataFolder() const;
    rt::Renderer& GetRenderer();
    void NoteTimes(double updateMs, double drawMs);

    Options m_options;
    rt::TemporaryFolder m_scratch;
    std::unique_ptr<rt::FolderLock> m_lock;
    rt::Runtime m_runtime;
    std::unique_ptr<rt::Surface> m_surface;
    desktop::StageDevice m_device{[this]() -> rt::Renderer& { return GetRenderer(); }};
    std::unique_ptr<app::App> m_app;

    std::shared_ptr<rt::Mixer> m_mixer;
    std::vector<std::int16_t> m_recording;

    double m_actMs = 0;
    double m_updateMs = 0;
    double m_slowestStartMs = 0;
    double m_levelMaxMs = 0;
    std::vector<double> m_frameMs;
    std::uint64_t m_scene = 0;
};

}  // namespace playthrough
