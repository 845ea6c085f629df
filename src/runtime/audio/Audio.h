#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class Mixer;

/// A sound symbol: an `.ogg` file of the content, named by its stem. A file called `package` beside it names the
/// package that it is in.
struct Sound {
    std::string name;
    std::string package;
    std::filesystem::path file;

    std::string QualifiedName() const { return package.empty() ? name : package + "::" + name; }
};

/// One playing of a sound.
class Channel {
public:
    bool IsPlaying() const { return m_playing; }
    double Volume() const { return m_volume; }
    /// May be above 1.
    void SetVolume(double volume);
    /// A stopped channel never completes.
    void Stop();
    /// Called between frames, once the last loop has ended.
    void OnComplete(std::function<void()> handler) { m_onComplete = std::move(handler); }

private:
    friend class Audio;

    std::weak_ptr<Mixer> m_mixer;
    int m_id = 0;
    double m_volume = 1;
    double m_endsAt = 0;
    bool m_playing = true;
    std::function<void()> m_onComplete;
};

using ChannelRef = std::shared_ptr<Channel>;

/// The sounds and their channels. Channels end by the tick clock, so a run is the same with and without a device.
class Audio {
public:
    static constexpr std::size_t kMaxChannels = 32;

    void AddFolder(const std::filesystem::path& folder);
    /// An unknown name is a ContentError.
    const Sound& Get(std::string_view name) const;
    const std::map<std::string, Sound, std::less<>>& Sounds() const { return m_sounds; }
    double LengthMs(const Sound& sound);

    /// Every loop begins at `startMs`. Null when no channel is free.
    ChannelRef Play(const Sound& sound, double startMs = 0, int loops = 1, double volume = 1);
    int TimesPlayed(const std::string& name) const { return m_timesPlayed.contains(name) ? m_timesPlayed.at(name) : 0; }

    /// Makes what is played from now on audible. Without a mixer nothing is decoded.
    void SetMixer(std::shared_ptr<Mixer> mixer) { m_mixer = std::move(mixer); }
    void AdvanceTo(double nowMs);

private:
    std::map<std::string, Sound, std::less<>> m_sounds;
    std::map<std::string, double> m_lengths;
    std::map<std::string, int> m_timesPlayed;
    std::vector<ChannelRef> m_channels;
    std::shared_ptr<Mixer> m_mixer;
    double m_now = 0;
    int m_lastId = 0;
};

}  // namespace rt
