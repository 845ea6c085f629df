/*
 * Connects a mixer to an SDL audio device, whose own thread asks the mixer for samples. The
 * constructor opens the device before it hands the mixer to the runtime. The destructor takes the
 * mixer back and closes the device while the mixer is still alive, because the callback holds only
 * a plain pointer to it.
 */
#include "desktop/Speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "runtime/audio/Mixer.h"
#include "runtime/system/Log.h"

namespace desktop {
namespace {

/// The system's sound libraries fill the error stream while they look for a device.
class QuietErrors {
public:
    // This redirects the error stream of the whole process, other threads included, until the
    // destructor restores it.
    QuietErrors() : m_saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietErrors() {
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }

private:
    int m_saved;
};

SDL_AudioDeviceID OpenDevice(rt::Mixer& mixer) {
    const QuietErrors quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec format{
        .freq = rt::kSampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = 1024, .userdata = &mixer};
    format.callback = [](void* source, Uint8* bytes, int count) {
        // SDL counts bytes: 1024 stereo frames are 8192 bytes, or 2048 floats.
        static_cast<rt::Mixer*>(source)->Render({reinterpret_cast<float*>(bytes), count / sizeof(float)});
    };
    // The last 0 allows no change of format, so SDL converts for the hardware and the callback
    // keeps getting stereo floats at kSampleRate.
    return SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

}  // namespace

Speaker::Speaker(rt::Audio& audio)
    : m_audio(audio), m_mixer(std::make_shared<rt::Mixer>()), m_device(OpenDevice(*m_mixer)) {
    if (m_device == 0) {
        rt::Log("No sound device; playing silently.");
        return;
    }
    audio.SetMixer(m_mixer);
    // SDL opens a device paused, so it has to be started.
    SDL_PauseAudioDevice(m_device, 0);
}

void Speaker::SetPaused(bool paused) {
    if (m_device != 0) SDL_PauseAudioDevice(m_device, paused ? 1 : 0);
}

Speaker::~Speaker() {
    m_audio.SetMixer(nullptr);
    if (m_device != 0) SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace desktop
