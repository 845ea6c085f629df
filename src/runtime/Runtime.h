#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/display/Stage.h"
#include "runtime/system/Random.h"
#include "runtime/system/Timers.h"

namespace rt {

class Audio;
class Library;

/// All that a game stands on, without a window: the stage, the content, sound, time and chance.
/// One exists at a time. The same options and the same input give the same run.
class Runtime {
public:
    static constexpr int kTicksPerSecond = 60;

    struct Options {
        std::filesystem::path contentFolder;  ///< Empty: start with no content.
        std::filesystem::path dataFolder;     ///< Where the stores are kept.
        std::uint64_t seed = 1;
        Vec2 stageSize{800, 600};
        std::function<double()> clock;  ///< Milliseconds since the start; empty: counted from the ticks.
    };

    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Get();

    /// One frame: timers and sound completions, timelines, frame scripts, the per-frame event, over and out.
    void Tick();

    /// Keeps an object alive until the tick ends, for one that may be discarded from inside its own handler.
    void Retire(std::shared_ptr<void> object) { m_retired.push_back(std::move(object)); }

    void RequestExit(int code) { m_exitCode = code; }
    void CancelExit() { m_exitCode.reset(); }
    std::optional<int> ExitCode() const { return m_exitCode; }

    Stage& GetStage() { return *m_stage; }
    Library& GetLibrary() { return *m_library; }
    Audio& GetAudio() { return *m_audio; }
    Timers& GetTimers() { return m_timers; }
    RandomSource& GetRandom() { return m_random; }
    long Ticks() const { return m_ticks; }
    double Milliseconds() const { return m_options.clock ? m_options.clock() : TickMilliseconds(); }
    const std::filesystem::path& ContentFolder() const { return m_options.contentFolder; }
    const std::filesystem::path& DataFolder() const { return m_options.dataFolder; }

private:
    double TickMilliseconds() const { return static_cast<double>(m_ticks) * 1000 / kTicksPerSecond; }

    Options m_options;
    RandomSource m_random;
    Timers m_timers;
    std::unique_ptr<Library> m_library;
    std::unique_ptr<Audio> m_audio;
    std::shared_ptr<Stage> m_stage;
    std::vector<std::shared_ptr<void>> m_retired;
    std::optional<int> m_exitCode;
    long m_ticks = 0;
};

/// A new instance of a symbol of the running runtime's content.
ClipRef MakeClip(std::string_view symbol);

inline Stage& GetStage() { return Runtime::Get().GetStage(); }

/// Uniform in [0, 1), from the run's seed.
inline double Random() { return Runtime::Get().GetRandom().Next(); }

}  // namespace rt
