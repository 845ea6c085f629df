#pragma once

#include <map>
#include <mutex>
#include <span>
#include <vector>

#include "runtime/audio/SoundFile.h"

namespace rt {

/// Sums the playing sounds into stereo samples that never clip. `Render` may run on another thread than the rest.
class Mixer {
public:
    void Start(int id, std::unique_ptr<SoundFile> file, long firstSample, int loops, double volume);
    void SetVolume(int id, double volume);
    /// Fades out within a few milliseconds, so that it does not click.
    void Stop(int id);

    /// Fills interleaved stereo.
    void Render(std::span<float> stereo);
    /// The loudest sample so far, before the limiter.
    float Peak() const;

private:
    struct Voice {
        std::unique_ptr<SoundFile> file;
        long firstSample;
        int loopsLeft;
        float volume;
        float fade = 1;
        bool stopping = false;

        /// False once it has ended.
        bool AddTo(std::span<float> stereo);
    };

    mutable std::mutex m_mutex;
    std::map<int, Voice> m_voices;
    float m_limiterGain = 1;
    float m_peak = 0;
};

}  // namespace rt
