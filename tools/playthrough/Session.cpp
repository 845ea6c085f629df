/*
 * Drives the app by hand, one tick for each RunFrame. A tick's sound is added to a recording if a
 * mix was asked for, and a bench also draws and times the frame. Time spent in Act between frames
 * gathers in m_actMs and is charged to the next frame that ticks. Shots, the bench and the stage
 * device share one off-screen surface, made on first use. Finish comes last: it writes the
 * recording and boils the times down to figures.
 */
#include "Session.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include "Probe.h"
#include "Script.h"
#include "desktop/Folders.h"
#include "desktop/Window.h"
#include "game/frame/GameCamera.h"
#include "game/world/SpaceWorld.h"
#include "runtime/audio/Audio.h"
#include "runtime/audio/Mixer.h"

namespace playthrough {
namespace {

double Time(const std::function<void()>& work) {
    const double start = desktop::Now();
    work();
    return desktop::Now() - start;
}

// A 44-byte header, then the samples. `put` writes the lowest byte first, as WAV wants: 16 in four
// bytes is 10 00 00 00. A negative sample keeps its two's complement in the two low bytes, so -2
// becomes FE FF.
std::string EncodeWav(const std::vector<std::int16_t>& stereo) {
    std::string wav;
    const auto put = [&](std::size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> 8 * i);
    };
    wav += "RIFF";
    // This size leaves out the eight bytes up to and including itself: 44 - 8 = 36, plus two bytes
    // for each sample.
    put(36 + 2 * stereo.size(), 4);
    wav += "WAVEfmt ";
    // Plain PCM with two channels of 16 bits: four bytes for each stereo pair, hence the rate
    // times 4 as bytes per second.
    for (const auto& [value, bytes] :
         {std::pair{16, 4}, {1, 2}, {2, 2}, {rt::kSampleRate, 4}, {rt::kSampleRate * 4, 4}, {4, 2}, {16, 2}})
        put(value, bytes);
    wav += "data";
    put(2 * stereo.size(), 4);
    for (const std::int16_t sample : stereo) put(sample, 2);
    return wav;
}

/// What the process holds in memory now.
long ResidentMib() {
    // statm counts in pages, the second number being the resident ones: 25600 pages of 4096 bytes
    // are 100 MiB. If it cannot be read, the result is 0.
    long size = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

/// As the game does, a folder is played on by one at a time.
std::unique_ptr<rt::FolderLock> LockFolder(const std::filesystem::path& folder) {
    auto lock = rt::FolderLock::Take(folder);
    if (!lock) throw std::runtime_error(fmt::format("{} is in use by another copy of the game", folder.string()));
    return lock;
}

}  // namespace

// Members are built in the order of their declaration, and DataFolder reads m_options and
// m_scratch, so both must stay declared before m_lock and m_runtime. The lock also comes before
// the runtime, so it is held before the runtime gets the folder and until the runtime is gone.
Session::Session(const Options& options)
    : m_options(options),
      m_lock(LockFolder(DataFolder())),
      m_runtime({.contentFolder = desktop::ContentFolder(app::kName, app::kContentVariable),
                 .dataFolder = DataFolder(),
                 .seed = options.seed}) {
    m_runtime.GetStage().SetScreenSize(options.size);
    if (!options.mix.empty()) m_runtime.GetAudio().SetMixer(m_mixer = std::make_shared<rt::Mixer>());
    // Makes the surface ahead of the first timed frame, which would otherwise bear that cost.
    if (options.bench) GetRenderer().Draw(m_runtime.GetStage());
}

Session::~Session() = default;

std::filesystem::path Session::DataFolder() const {
    return m_options.data.empty() ? m_scratch.Path() : std::filesystem::path(m_options.data);
}

void Session::Launch() {
    // The old app goes before the new one is built on the same runtime and device. An exit code
    // left over from it would make RunFrame return without a tick.
    m_app.reset();
    m_runtime.CancelExit();
    // With no servers, whatever the build names.
    Act([this] { m_app = std::make_unique<app::App>(m_runtime, m_device, shell::BuildSettings()); });
}

void Session::Act(const std::function<void()>& action) { m_actMs += Time(action); }

void Session::RunFrame() {
    // After an exit with code 0, further frames do nothing: no tick, no sound, no times.
    if (const auto code = m_runtime.ExitCode()) {
        if (*code != 0) throw Failure(fmt::format("the app ended with exit code {}", *code));
        return;
    }
    // The exchange empties m_actMs, so an action counts once: 3 ms of actions and a tick of 5 ms
    // give 8.
    const double updateMs = std::exchange(m_actMs, 0) + Time([this] { m_runtime.Tick(); });
    if (m_mixer) {
        // One tick's worth of sound, two floats for each stereo pair. Rendering it falls between
        // the two timers and counts in neither.
        std::array<float, 2 * rt::kSampleRate / rt::Runtime::kTicksPerSecond> samples;
        m_mixer->Render(samples);
        for (const float sample : samples) m_recording.push_back(static_cast<std::int16_t>(sample * 32767));
    }
    if (!m_options.bench) return;
    NoteTimes(updateMs, Time([this] {
                  GetRenderer().Draw(m_runtime.GetStage());
                  GetRenderer().Finish();
              }));
}

void Session::NoteTimes(double updateMs, double drawMs) {
    // Every level and screen starts with a new screen clip; the comic and the intro have none.
    const rt::ClipRef screen = FindClip("screen");
    const std::uint64_t scene = screen ? screen->Serial() : 0;
    // The exchange must stand first, as `||` would skip it on the first tick and leave m_scene
    // stale. The tick test catches a first frame without a screen clip, whose 0 equals the initial
    // m_scene. Such starting frames stay out of the mean and the percentiles.
    if (std::exchange(m_scene, scene) != scene || m_runtime.Ticks() == 1) {
        m_slowestStartMs = std::max(m_slowestStartMs, updateMs + drawMs);
    } else {
        m_updateMs += updateMs;
        m_frameMs.push_back(updateMs + drawMs);
        // A level lasts as long as its world, the panel at its end included.
        if (game::SpaceWorldManager::IsWorldExist()) m_levelMaxMs = std::max(m_levelMaxMs, updateMs + drawMs);
    }
}

void Session::Shot(const std::string& name) {
    if (m_options.shots.empty()) return;
    rt::ClipRef overlay;
    if (m_options.bodies && game::SpaceWorldManager::IsWorldExist()) {
        overlay = rt::Clip::Create(game::SpaceWorldManager::GetSpace().DebugDrawing());
        game::GameCamera::AddToGameCamera(game::GameCameraEnum::DEBUG_DRAW_CLIP, overlay);
    }
    rt::WriteFileAtomically(std::filesystem::path(m_options.shots) / (name + ".png"),
                            GetRenderer().Snapshot(m_runtime.GetStage()).EncodePng());
    // The overlay is there for this one picture; left on the stage, it would show in later ones.
    if (overlay) overlay->RemoveFromParent();
}

rt::Renderer& Session::GetRenderer() {
    if (!m_surface)
        m_surface = rt::Surface::Offscreen(static_cast<int>(m_options.size.x), static_cast<int>(m_options.size.y));
    return m_surface->GetRenderer();
}

std::string Session::State() const { return fmt::format("frames={} state={:016x}", m_runtime.Ticks(), StateHash()); }

std::string Session::Finish() {
    std::string figures = State();
    if (m_mixer) {
        rt::WriteFileAtomically(m_options.mix, EncodeWav(m_recording));
        figures += fmt::format(" mix_peak={:.3f}", m_mixer->Peak());
    }
    if (!m_frameMs.empty()) {
        // Sorted, the slowest frame is last and the 99th percentile is found by index: of 200
        // frames it is number 198 from zero, the second slowest. The index stays below the size,
        // even for one frame.
        std::ranges::sort(m_frameMs);
        // ru_maxrss is the peak of the whole process in KiB, so a second play's figure includes
        // the first; ResidentMib gives the present value.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        figures +=
            fmt::format(" update_ms={:.3f} frame_p99_ms={:.1f} frame_max_ms={:.1f} start_ms={:.0f} rss_mib={}",
                        m_updateMs / static_cast<double>(m_frameMs.size()), m_frameMs[m_frameMs.size() * 99 / 100],
                        m_frameMs.back(), m_slowestStartMs, usage.ru_maxrss / 1024);
        if (m_levelMaxMs > 0) figures += fmt::format(" level_max_ms={:.1f}", m_levelMaxMs);
        figures += fmt::format(" rss_end_mib={}", ResidentMib());
    }
    return figures;
}

}  // namespace playthrough
