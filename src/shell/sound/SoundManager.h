#pragma once

#include <variant>

#include "runtime/audio/Audio.h"
#include "runtime/display/Scope.h"
#include "runtime/system/Files.h"
#include "shell/Context.h"

namespace shell {

/// The shell's own sounds, apart from the game's. Nothing sounds until `initialize` has been called.
class SoundManager : public PerRun<SoundManager> {
public:
    /// A sound, or an alias, or the name of a sound of the content.
    using Source = std::variant<rt::Sound, std::string>;

    void initialize() { m_initialized = true; }

    /// Stops the ambient loop, while the app is inactive or an ad shows.
    void pause();
    void resume();

    rt::ChannelRef play(const Source& source, int loops = 1, double startMs = 0, double percent = 100);
    rt::ChannelRef playOneOf(const std::vector<Source>& sources, int loops = 1, double startMs = 0,
                             double percent = 100);
    void registSoundAlias(const std::string& alias, const Source& source);
    /// Makes a sound of an Ogg Vorbis file's bytes, with the name as its alias.
    rt::Sound loadAsset(const std::string& name, std::string_view bytes);

    void playAmbient(const Source& source);
    void mute();
    void recover();
    const rt::ChannelRef& ambientChannel() const { return m_ambient; }

    /// Binds a sound to the clips that have this instance name or symbol.
    void mapGUI(const std::string& name, const Source& source) { m_guiSounds.insert_or_assign(name, source); }
    rt::ChannelRef playGuiSound(const rt::Clip& clip);

    /// A numbered channel plays its asset once at a time.
    void mapChannel(int number, const std::string& asset) { m_channels[number].asset = asset; }
    rt::ChannelRef playChannel(int number);

    /// `type` is one of step, attack, impact, die, mumble, gui, fire, ice, elec and speech.
    void mapWorldSound(const std::string& kind, const std::string& type, const Source& source);
    /// Plays on the next frame, unless a sound of that type has played too recently.
    void requestWorldSound(const std::string& kind, const std::string& type);

private:
    struct NumberedChannel {
        std::string asset;
        rt::ChannelRef playing;
    };

    rt::Sound resolve(const Source& source) const;
    void setAmbientVolume(double volume);

    bool m_initialized = false;
    bool m_muted = false;
    rt::ChannelRef m_ambient;
    std::optional<Source> m_lastAmbient;
    std::map<std::string, rt::Sound> m_aliases;
    std::map<std::string, Source> m_guiSounds;
    std::map<int, NumberedChannel> m_channels;
    std::map<std::pair<std::string, std::string>, Source> m_worldSounds;
    std::map<std::string, double> m_silentUntil;  ///< By type.
    std::optional<rt::TemporaryFolder> m_assetFolder;
    int m_assetCount = 0;
};

}  // namespace shell
