/*
 * Plays sounds through the runtime's mixer, with play as the one gate: sources are resolved to
 * sounds there, and nothing starts before initialize. The ambient loop has its own state, a
 * current channel and the last source, so that pause can stop it and resume can start it anew.
 * World sounds are deferred and limited by type.
 */
#include "shell/sound/SoundManager.h"

#include <climits>
#include <utility>

#include "shell/resources/CallLater.h"

namespace shell {
namespace {

constexpr double kAmbientPercent = 40;
constexpr double kRecoveredVolume = 0.75;

// Also the list of valid types: mapWorldSound refuses others, so the lookup in requestWorldSound
// can't fail.
const std::map<std::string, double> kWorldIntervalsMs = {
    {"step", 200}, {"attack", 200}, {"impact", 100}, {"die", 100},  {"mumble", 5000},
    {"gui", 100},  {"fire", 300},   {"ice", 300},    {"elec", 300}, {"speech", 1000}};

rt::Audio& audio() { return rt::Runtime::Get().GetAudio(); }

}  // namespace

void SoundManager::pause() {
    // Emptying the handle is what lets resume start the loop again.
    if (m_ambient) std::exchange(m_ambient, nullptr)->Stop();
}

void SoundManager::resume() {
    if (!m_ambient && m_lastAmbient && !m_muted) m_ambient = play(*m_lastAmbient, INT_MAX, 0, kAmbientPercent);
    // This also resets a running loop to 0.4 after recover has set it to 0.75.
    setAmbientVolume(m_muted ? 0 : kAmbientPercent / 100);
}

rt::ChannelRef SoundManager::play(const Source& source, int loops, double startMs, double percent) {
    return m_initialized ? audio().Play(resolve(source), startMs, loops, percent / 100) : nullptr;
}

rt::ChannelRef SoundManager::playOneOf(const std::vector<Source>& sources, int loops, double startMs, double percent) {
    if (sources.empty()) return nullptr;
    return play(sources[rt::Runtime::Get().GetRandom().Below(static_cast<int>(sources.size()))], loops, startMs,
                percent);
}

rt::Sound SoundManager::resolve(const Source& source) const {
    const auto* name = std::get_if<std::string>(&source);
    if (!name) return std::get<rt::Sound>(source);
    // An alias hides a sound of the content with the same name.
    return m_aliases.contains(*name) ? m_aliases.at(*name) : audio().Get(*name);
}

void SoundManager::registSoundAlias(const std::string& alias, const Source& source) {
    // Resolved now, so an alias of an alias keeps its sound when the other is bound anew.
    m_aliases[alias] = resolve(source);
}

rt::Sound SoundManager::loadAsset(const std::string& name, std::string_view bytes) {
    // The mixer streams from files.
    if (!m_assetFolder) m_assetFolder.emplace();
    // The count gives each load its own file, so loading a name again leaves the file of the
    // earlier sound alone.
    const std::string stem = "shellAsset" + std::to_string(++m_assetCount);
    const rt::Sound sound{.name = stem, .file = m_assetFolder->Path() / (stem + ".ogg")};
    rt::WriteFileAtomically(sound.file, bytes);
    return m_aliases[name] = sound;
}

void SoundManager::playAmbient(const Source& source) {
    pause();
    m_lastAmbient = source;
    resume();
}

void SoundManager::mute() {
    // A running loop goes on in silence, and other sounds aren't affected. While this is set,
    // resume starts no loop.
    m_muted = true;
    setAmbientVolume(0);
}

void SoundManager::recover() {
    m_muted = false;
    setAmbientVolume(kRecoveredVolume);
}

void SoundManager::setAmbientVolume(double volume) {
    if (m_ambient) m_ambient->SetVolume(volume);
}

rt::ChannelRef SoundManager::playGuiSound(const rt::Clip& clip) {
    for (const std::string& name : {clip.Name(), clip.SymbolName()}) {
        if (m_guiSounds.contains(name)) return play(m_guiSounds.at(name));
    }
    return nullptr;
}

rt::ChannelRef SoundManager::playChannel(int number) {
    if (!m_channels.contains(number)) return nullptr;
    NumberedChannel& channel = m_channels[number];
    if (channel.playing) channel.playing->Stop();
    return channel.playing = play(channel.asset);
}

void SoundManager::mapWorldSound(const std::string& kind, const std::string& type, const Source& source) {
    if (!kWorldIntervalsMs.contains(type)) throw std::invalid_argument("There is no sound type " + type);
    m_worldSounds.insert_or_assign({kind, type}, source);
}

void SoundManager::requestWorldSound(const std::string& kind, const std::string& type) {
    callLater([this, kind, type] {
        const double now = rt::Runtime::Get().Milliseconds();
        const auto sound = m_worldSounds.find({kind, type});
        // An "impact" played at 1000 ms silences that type for every kind until 1100: a request
        // run at 1050 is dropped, one at 1100 plays. An unmapped pair starts no interval.
        if (sound == m_worldSounds.end() || now < m_silentUntil[type]) return;
        m_silentUntil[type] = now + kWorldIntervalsMs.at(type);
        play(sound->second);
    });
}

}  // namespace shell
