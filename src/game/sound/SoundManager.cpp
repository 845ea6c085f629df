/*
 * Plays effects and music and applies the two mute switches. Effects are either overlapping,
 * started and forgotten, or tracked in m_dictSounds under a key until they end or are stopped.
 * Long loops are also remembered as requests, so that unmuting can start them again. Music has a
 * single current channel, and the end of one track picks the next.
 */
#include "game/sound/SoundManager.h"

#include <utility>

#include "game/frame/LevelManager.h"

namespace game {
namespace {

constexpr int kLongLoop = 1000;
constexpr int kMageCastlePosition = 13;

rt::Audio& GetAudio() { return rt::Runtime::Get().GetAudio(); }

}  // namespace

std::string SoundManager::KeyOf(const rt::Sound& sound) {
    // The name must not be empty here, as substr(1) would throw.
    return sound.package.empty() ? sound.name.substr(1) : sound.name;
}

void SoundManager::PlaySound(std::string_view symbol, const Options& options) {
    const rt::Sound& sound = GetAudio().Get(symbol);
    if (options.overlap) {
        if (!m_MutedSFX) GetAudio().Play(sound, options.startMs, options.loops, options.volume);
    } else if (PlayTracked(sound, options) && options.loops > kLongLoop) {
        // PlayTracked returns true while muted as well, so a long loop asked for in silence is
        // noted and begins on unmuting. One with exactly 1000 loops is not noted.
        m_arrReplayingSound.push_back({sound.name, options});
    }
}

bool SoundManager::PlayTracked(const rt::Sound& sound, const Options& options) {
    const std::string key = KeyOf(sound);
    if (m_dictSounds.contains(key)) return false;
    if (const rt::ChannelRef channel =
            m_MutedSFX ? nullptr : GetAudio().Play(sound, options.startMs, options.loops, options.volume)) {
        // The key is captured by value, because the handler runs long after this call has
        // returned.
        channel->OnComplete([key] { m_dictSounds.erase(key); });
        m_dictSounds[key] = channel;
    }
    return true;
}

void SoundManager::StopSound(const std::string& key) {
    // The entry leaves the map before Stop, so a completion handler that runs during Stop finds
    // nothing left to erase.
    if (const auto entry = m_dictSounds.extract(key)) entry.mapped()->Stop();
}

void SoundManager::StopTracked() {
    // The loop runs over the map taken out, so a handler that erases from m_dictSounds cannot
    // disturb it.
    for (const auto& [key, channel] : std::exchange(m_dictSounds, {})) channel->Stop();
}

void SoundManager::SetMutedSFX(bool muted) {
    m_MutedSFX = muted;
    if (muted) return StopTracked();
    // Calls PlayTracked and not PlaySound, which would append to the very list being looped over.
    for (const Request& request : m_arrReplayingSound) PlayTracked(GetAudio().Get(request.symbol), request.options);
}

void SoundManager::SetMutedMusic(bool muted) {
    m_MutedMusic = muted;
    muted ? StopMusic() : PlayRandomMusic();
}

void SoundManager::PlayRandomMusic() {
    StopMusic();
    if (LevelManager::GetCorrectLevelIndex() == kMageCastlePosition) {
        m_currentMusic = PlayMusic("s_lvl13_ambient");
    } else {
        constexpr std::array tracks{"music3", "music4", "music5"};
        m_currentMusic = PlayMusic(tracks[rt::Runtime::Get().GetRandom().Below(tracks.size())], 0.3);
    }
    // While muted the channel is null and no chain is set up; unmuting the music calls this method
    // again.
    if (m_currentMusic) m_currentMusic->OnComplete(PlayRandomMusic);
}

void SoundManager::StopMusic() {
    if (m_currentMusic) m_currentMusic->Stop();
}

rt::ChannelRef SoundManager::PlayMusic(std::string_view symbol, double volume, int loops, double startMs) {
    return m_MutedMusic ? nullptr : GetAudio().Play(GetAudio().Get(symbol), startMs, loops, volume);
}

void SoundManager::ClearSound() {
    // Drops the noted loops too, or unmuting later would bring back sounds of a level that has
    // ended.
    m_arrReplayingSound.clear();
    StopTracked();
}

void SoundManager::StopAll() {
    ClearSound();
    StopMusic();
    m_currentMusic.reset();
}

}  // namespace game
