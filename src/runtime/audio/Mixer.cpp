/*
 * Mixes the active voices into one stereo buffer and limits the sum. The mutex guards the voices,
 * the gain and the peak, as `Render` may run beside the other calls. Stopping only marks a voice;
 * `Render` fades it and removes it once it has ended.
 */
#include "runtime/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {
constexpr float kCeiling = 0.98F;
// Lets the gain climb back from 0 to 1 in a quarter of a second.
constexpr float kLimiterRelease = 1.0F / (kSampleRate * 0.25F);
constexpr int kFadeStepSamples = 8;
// About 48 steps of up to 8 samples each, which is less than 9 ms.
constexpr float kFadeStep = 1.0F / 48;
}  // namespace

void Mixer::Start(int id, std::unique_ptr<SoundFile> file, long firstSample, int loops, double volume) {
    // Done before locking, as no other thread has the file yet and `Render` need not wait for the
    // seek.
    if (firstSample > 0) file->Seek(firstSample);
    const std::lock_guard lock(m_mutex);
    m_voices.emplace(id, Voice{std::move(file), firstSample, loops, static_cast<float>(volume)});
}

void Mixer::SetVolume(int id, double volume) {
    const std::lock_guard lock(m_mutex);
    if (m_voices.contains(id)) m_voices.at(id).volume = static_cast<float>(volume);
}

void Mixer::Stop(int id) {
    const std::lock_guard lock(m_mutex);
    if (m_voices.contains(id)) m_voices.at(id).stopping = true;
}

bool Mixer::Voice::AddTo(std::span<float> stereo) {
    while (!stereo.empty()) {
        int count = static_cast<int>(stereo.size() / 2);
        if (stopping) {
            count = std::min(count, kFadeStepSamples);
            if ((fade -= kFadeStep) <= 0) return false;
        }
        const int added = file->AddTo(stereo.data(), count, volume * fade);
        stereo = stereo.subspan(2 * static_cast<std::size_t>(added));
        // A read may give less than was asked for, so only 0 counts as the end of a loop.
        if (added > 0) continue;
        if (--loopsLeft <= 0) return false;
        file->Seek(firstSample);
    }
    return true;
}

void Mixer::Render(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0F);
    const std::lock_guard lock(m_mutex);
    for (auto voice = m_voices.begin(); voice != m_voices.end();) {
        voice = voice->second.AddTo(stereo) ? std::next(voice) : m_voices.erase(voice);
    }
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        const float level = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
        m_peak = std::max(m_peak, level);
        // Falls at once but rises slowly: a level of 1.96 gives a gain of 0.5. Both sides share
        // it, which keeps the stereo balance.
        m_limiterGain = std::min({1.0F, m_limiterGain + kLimiterRelease, kCeiling / std::max(level, kCeiling)});
        stereo[i] *= m_limiterGain;
        stereo[i + 1] *= m_limiterGain;
    }
}

float Mixer::Peak() const {
    const std::lock_guard lock(m_mutex);
    return m_peak;
}

}  // namespace rt
