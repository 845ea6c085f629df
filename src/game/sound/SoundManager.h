#pragma once

#include <map>

#include "runtime/RunState.h"
#include "runtime/audio/Audio.h"

namespace game {

/// Plays the effects and the music. Sounds are named by their symbol; an unknown one is an error.
///
/// A tracked effect has one live channel under its key, so asking again while it plays does nothing, and it can be
/// stopped by that key.
class SoundManager {
public:
    struct Options {
        double volume = 1;
        int loops = 1;  ///< Above 1000, unmuting the effects starts it again.
        double startMs = 0;
        bool overlap = false;  ///< Untracked: it may sound many times at once, and nothing stops it.
    };

    static void PlaySound(std::string_view symbol, const Options& options);
    static void PlaySound(std::string_view symbol) { PlaySound(symbol, Options()); }
    static void StopSound(const std::string& key);
    /// The name after its package; without a package, the name less its first character: "_lvl8_laser".
    static std::string KeyOf(const rt::Sound& sound);

    static void SetMutedSFX(bool muted);
    static void SetMutedMusic(bool muted);
    static bool GetMutedSFX() { return m_MutedSFX; }
    static bool GetMutedMusic() { return m_MutedMusic; }

    static void PlayRandomMusic();
    static void StopMusic();
    static rt::ChannelRef PlayMusic(std::string_view symbol, double volume = 1, int loops = 1, double startMs = 0);

    static void PlayOverButton() { PlaySound("cursor", {.volume = 0.3, .overlap = true}); }
    static void PlayClickButton() { PlaySound("click", {.volume = 0.4, .overlap = true}); }

    /// Ends a level's tracked effects.
    static void ClearSound();
    /// Ends the music too: for when the game ends.
    static void StopAll();

private:
    struct Request {
        std::string symbol;
        Options options;
    };

    /// False when the key was busy.
    static bool PlayTracked(const rt::Sound& sound, const Options& options);
    static void StopTracked();

    static inline bool m_MutedSFX = false;
    static inline bool m_MutedMusic = false;
    static inline rt::ChannelRef m_currentMusic;
    static inline std::map<std::string, rt::ChannelRef> m_dictSounds;
    static inline std::vector<Request> m_arrReplayingSound;
    static inline const rt::RunState s_runState{m_MutedSFX, m_MutedMusic, m_currentMusic, m_dictSounds,
                                                m_arrReplayingSound};
};

}  // namespace game
