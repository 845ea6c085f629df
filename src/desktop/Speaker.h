#pragma once

#include <cstdint>
#include <memory>

#include "runtime/audio/Audio.h"

namespace desktop {

/// Plays the runtime's sound on the default device. Without one it says so and stays silent.
class Speaker {
public:
    explicit Speaker(rt::Audio& audio);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    /// Paused, the sounds stand still, and go on from the same sample.
    void SetPaused(bool paused);

private:
    rt::Audio& m_audio;
    std::shared_ptr<rt::Mixer> m_mixer;
    std::uint32_t m_device = 0;
};

}  // namespace desktop
