/*
 * Checks the shipped content against the code that uses it. The first test makes and steps through
 * the library's clips, the second decodes the sound files, and the last two compare sound names
 * with those the game's sources and one level rely on. They read the real content folder, so a
 * renamed or damaged asset fails here.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <span>
#include <utility>

#include "app/App.h"
#include "game/sound/SoundManager.h"
#include "runtime/audio/Audio.h"
#include "runtime/audio/SoundFile.h"
#include "runtime/content/Library.h"
#include "runtime/system/Files.h"

namespace app {
namespace {

TEST(Content, EverySymbolCanBeMadeAndShownOnEveryFrame) {
    rt::Runtime runtime({.contentFolder = CONTENT_FOLDER});
    RegisterClasses(runtime.GetLibrary());
    for (const std::string& name : runtime.GetLibrary().Names()) {
        const rt::ClipRef clip = rt::MakeClip(name);
        if (!clip->GetSymbol()) {
            EXPECT_FALSE(clip->Bounds().Empty()) << name << " draws nothing";
        }
        // Nothing is expected of the frames themselves; an exception while going to one fails the
        // test.
        for (int frame = 2; frame <= clip->TotalFrames(); ++frame) clip->GotoAndStop(frame);
    }
}

// Every file decodes to its end, and is neither silent nor clipped.
TEST(Content, EverySoundDecodesAndIsHeardUnclipped) {
    rt::Audio audio;
    audio.AddFolder(CONTENT_FOLDER);
    // Room for 4096 stereo sample pairs. AddTo counts pairs, hence the 2 * read floats below.
    std::vector<float> block(2 * 4096);
    for (const auto& [name, sound] : audio.Sounds()) {
        rt::SoundFile file(sound.file);
        long decoded = 0;
        float peak = 0;
        for (int read; (read = file.AddTo(block.data(), 4096, 1)) > 0; decoded += read) {
            // Zeroes each sample as it is measured, so that nothing of this block is left in the
            // next one's peak.
            for (float& sample : std::span(block).first(2 * read))
                peak = std::max(peak, std::abs(std::exchange(sample, 0)));
        }
        EXPECT_EQ(decoded, file.SampleCount()) << name;
        EXPECT_GT(audio.LengthMs(sound), 20) << name;
        EXPECT_GT(peak, 0.01) << name << " is nearly silent";
        EXPECT_LT(peak, 0.99) << name << " is clipped";
    }
}

TEST(Content, EverySoundLoadsAndTheCodeNamesNoOther) {
    rt::Audio audio;
    audio.AddFolder(CONTENT_FOLDER);

    // A level's sound starts with "s_" or "m_lvl", and the key that stops it lacks the first letter.
    const std::regex named(R"re("([sm]?_(?:lvl|rumbly)[^"]*|s_[^"]+)"|Play(?:Sound|Music)\("([^"]+)")re");
    int found = 0;
    for (const auto& file : rt::FindFiles(CONTENT_FOLDER "/../src/game", ".cpp")) {
        const std::string code = *rt::ReadFile(file);
        for (std::sregex_iterator match(code.begin(), code.end(), named), end; match != end; ++match, ++found) {
            // One of the two groups matches and the other is empty, so joining them gives the
            // name.
            const std::string name = match->str(1) + match->str(2);
            const auto exists = [&](const char* prefix) { return audio.Sounds().contains(prefix + name); };
            // The key "_lvl9_fireNoise" passes if the sound exists with "s" or "m" in front.
            EXPECT_TRUE(exists("") || (name[0] == '_' && (exists("s") || exists("m")))) << file << " names " << name;
        }
    }
    // Without this, a moved source folder or a pattern that matches nothing would pass unnoticed.
    EXPECT_GT(found, 20);
}

// The dragon's keep plays these, and stops them by the keys of sounds without a package.
TEST(Content, TheDragonsKeepHasItsSounds) {
    rt::Audio audio;
    audio.AddFolder(CONTENT_FOLDER);
    for (const char* name :
         {"m_lvl14_dragonNoice", "m_lvl14_armDown", "m_lvl14_smoke", "m_lvl14_sneezes", "m_lvl14_pressMove",
          "m_lvl14_whistling", "m_lvl14_nearPrincess", "s_lvl14_cut1", "s_lvl14_cut2"}) {
        const rt::Sound& sound = audio.Get(name);
        // "m_lvl14_smoke" has the key "_lvl14_smoke".
        EXPECT_EQ(game::SoundManager::KeyOf(sound), std::string(name).substr(1));
    }
    EXPECT_EQ(game::SoundManager::KeyOf(audio.Get("lvlWin")), "lvlWin");
    EXPECT_EQ(audio.Get("music3").QualifiedName(), "music::music3");
    // The content spells it "Noice", and a name that differs in one letter throws.
    EXPECT_THROW(audio.Get("m_lvl14_dragonNoise"), rt::ContentError);
}

}  // namespace
}  // namespace app
