/*
 * Finds sounds by name and tracks each playing as a channel whose end is worked out in advance.
 * `Play` sets the end time from the clock that `AdvanceTo` last stored, and a later `AdvanceTo`
 * completes the channel. The mixer, if there is one, gets the same id and only makes the sound
 * heard.
 */
#include "runtime/audio/Audio.h"

#include <utility>

#include "runtime/audio/Mixer.h"
#include "runtime/display/Clip.h"
#include "runtime/system/Files.h"

namespace rt {

void Channel::SetVolume(double volume) {
    m_volume = volume;
    if (const auto mixer = m_mixer.lock()) mixer->SetVolume(m_id, volume);
}

void Channel::Stop() {
    m_playing = false;
    // Dropping the handler also frees what it captured.
    m_onComplete = nullptr;
    if (const auto mixer = m_mixer.lock()) mixer->Stop(m_id);
}

void Audio::AddFolder(const std::filesystem::path& folder) {
    for (const auto& file : FindFiles(folder, ".ogg")) {
        // Without this file the package stays empty, and the qualified name is the bare name.
        std::string package = ReadFile(file.parent_path() / "package").value_or("");
        package.erase(package.find_last_not_of(" \r\n") + 1);
        const std::string name = file.stem();
        const auto [other, isNew] = m_sounds.emplace(name, Sound{name, package, file});
        if (!isNew) throw ContentError(file.string(), "a sound of this name is also at " + other->second.file.string());
    }
}

const Sound& Audio::Get(std::string_view name) const {
    const auto found = m_sounds.find(name);
    if (found == m_sounds.end()) throw ContentError("content", "unknown sound \"" + std::string(name) + "\"");
    return found->second;
}

double Audio::LengthMs(const Sound& sound) {
    if (!m_lengths.contains(sound.name))
        m_lengths[sound.name] = static_cast<double>(SoundFile(sound.file).SampleCount()) * 1000 / kSampleRate;
    return m_lengths[sound.name];
}

ChannelRef Audio::Play(const Sound& sound, double startMs, int loops, double volume) {
    std::erase_if(m_channels, [](const ChannelRef& channel) { return !channel->m_playing; });
    if (m_channels.size() >= kMaxChannels) return nullptr;

    const double length = LengthMs(sound);
    startMs = std::clamp(startMs, 0.0, length);
    // Starting at the very end leaves nothing to repeat, so one loop of no length is enough.
    loops = startMs < length ? std::max(loops, 1) : 1;
    const auto channel = m_channels.emplace_back(std::make_shared<Channel>());
    channel->m_mixer = m_mixer;
    channel->m_id = ++m_lastId;
    channel->m_volume = volume;
    // A sound of 2000 ms, started at 500 with 3 loops, ends 4500 ms from now.
    channel->m_endsAt = m_now + (length - startMs) * loops;
    ++m_timesPlayed[sound.name];
    if (m_mixer)
        m_mixer->Start(m_lastId, std::make_unique<SoundFile>(sound.file), std::lround(startMs * kSampleRate / 1000),
                       loops, volume);
    return channel;
}

void Audio::AdvanceTo(double nowMs) {
    m_now = nowMs;
    // Works on a copy, because a handler may call `Play`, which changes the list.
    for (const ChannelRef& channel : std::vector(m_channels)) {
        if (!channel->m_playing || channel->m_endsAt > nowMs) continue;
        channel->m_playing = false;
        // The handler is taken out before it runs, so it may set a new one on the channel.
        if (const auto handler = std::exchange(channel->m_onComplete, nullptr)) handler();
    }
}

}  // namespace rt
