#include <gmock/gmock.h>

#include <regex>

#include "app/App.h"
#include "runtime/audio/Audio.h"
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
        for (int frame = 2; frame <= clip->TotalFrames(); ++frame) clip->GotoAndStop(frame);
    }
}

TEST(Content, EverySoundLoadsAndTheCodeNamesNoOther) {
    rt::Audio audio;
    audio.AddFolder(CONTENT_FOLDER);
    for (const auto& [name, sound] : audio.Sounds()) EXPECT_GT(audio.LengthMs(sound), 20) << name;

    // A level's sound starts with "s_" or "m_lvl", and the key that stops it lacks the first letter.
    const std::regex named(R"re("([sm]?_(?:lvl|rumbly)[^"]*|s_[^"]+)"|Play(?:Sound|Music)\("([^"]+)")re");
    int found = 0;
    for (const auto& file : rt::FindFiles(CONTENT_FOLDER "/../src/game", ".cpp")) {
        const std::string code = *rt::ReadFile(file);
        for (std::sregex_iterator match(code.begin(), code.end(), named), end; match != end; ++match, ++found) {
            const std::string name = match->str(1) + match->str(2);
            const auto exists = [&](const char* prefix) { return audio.Sounds().contains(prefix + name); };
            EXPECT_TRUE(exists("") || (name[0] == '_' && (exists("s") || exists("m")))) << file << " names " << name;
        }
    }
    EXPECT_GT(found, 20);
}

}  // namespace
}  // namespace app
