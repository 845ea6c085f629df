#include "shell/ShellTest.h"
#include "shell/sound/SoundManager.h"

namespace shell {

class SoundTest : public ShellTest {
protected:
    SoundManager& sounds = SoundManager::getInstance();
    const rt::Sound bell = sounds.loadAsset("bell", *rt::ReadFile(CONTENT_FOLDER "/sounds/interface/click.ogg"));
};

TEST_F(SoundTest, TheAmbientLoopRestsWhileTheAppIsInactive) {
    boot();
    EXPECT_FALSE(sounds.play("bell"));
    sounds.initialize();
    sounds.playAmbient("bell");
    const rt::ChannelRef first = sounds.ambientChannel();
    tick(120);
    ASSERT_TRUE(first->IsPlaying());

    dispatch(rt::GetStage(), rt::event::kDeactivate);
    EXPECT_FALSE(first->IsPlaying());
    dispatch(rt::GetStage(), rt::event::kActivate);
    ASSERT_TRUE(sounds.ambientChannel());
    EXPECT_EQ(sounds.ambientChannel()->Volume(), 0.4);

    sounds.mute();
    sounds.pause();
    sounds.resume();
    EXPECT_FALSE(sounds.ambientChannel());
}

TEST_F(SoundTest, WorldSoundsOfATypeKeepTheirDistance) {
    sounds.initialize();
    sounds.mapWorldSound("troll", "speech", "bell");
    for (int frame = 0; frame < 150; ++frame) {
        sounds.requestWorldSound("troll", "speech");
        sounds.requestWorldSound("troll", "step");
        tick();
    }
    EXPECT_EQ(runtime->GetAudio().TimesPlayed(bell.name), 3);
}

}  // namespace shell
