/*
 * Looks at playback from two sides: channels complete as AdvanceTo moves the clock, with no mixer
 * set, and the sound itself is judged by the samples that a Mixer renders into a buffer.
 */
#include <gmock/gmock.h>

#include "runtime/audio/Audio.h"
#include "runtime/audio/Mixer.h"
#include "runtime/display/Clip.h"

namespace rt {
namespace {

class Sounds : public testing::Test {
protected:
    Sounds() { audio.AddFolder(CONTENT_FOLDER); }

    /// A few seconds of the mix, after starting the sound.
    std::vector<float> Hear(double startMs, int loops, double volume) {
        const auto mixer = std::make_shared<Mixer>();
        audio.SetMixer(mixer);
        audio.Play(audio.Get("questClick"), startMs, loops, volume);
        // Two channels for eight seconds, with left and right interleaved.
        std::vector<float> samples(2 * 8 * kSampleRate);
        mixer->Render(samples);
        return samples;
    }

    Audio audio;
};

TEST_F(Sounds, ChannelsCompleteByTheClockUnlessStopped) {
    const Sound& sound = audio.Get("questClick");
    int completed = 0;
    const ChannelRef looping = audio.Play(sound, 100, 3), stopped = audio.Play(sound);
    for (const ChannelRef& channel : {looping, stopped}) channel->OnComplete([&] { ++completed; });
    stopped->Stop();
    // Every loop starts again at the offset, so 100 ms is missing from all three rounds.
    const double end = 3 * (audio.LengthMs(sound) - 100);
    audio.AdvanceTo(end - 1);
    EXPECT_EQ(completed, 0);
    audio.AdvanceTo(end + 1);
    // Moving the clock on again shows that completion is reported once.
    audio.AdvanceTo(end + 2);
    EXPECT_EQ(completed, 1);
}

TEST_F(Sounds, ChannelsRunOutAndUnknownSoundsAreErrors) {
    for (std::size_t i = 0; i < Audio::kMaxChannels; ++i) ASSERT_TRUE(audio.Play(audio.Get("click")));
    // When the channels are used up, Play gives an empty reference and does not throw.
    EXPECT_FALSE(audio.Play(audio.Get("click")));
    EXPECT_THROW(audio.Get("clack"), ContentError);
}

TEST_F(Sounds, TheMixHonoursVolumeOffsetAndLoopsAndNeverClips) {
    const std::vector<float> plain = Hear(0, 1, 1), changed = Hear(100, 2, 1.5);
    // 100 ms is a tenth of the sample rate, times two for the interleaved channels.
    const std::size_t offset = 2 * kSampleRate / 10, length = 2 * SoundFile(audio.Get("questClick").file).SampleCount();
    // Without this a silent mix would pass the comparisons below.
    ASSERT_GT(std::ranges::max(plain), 0.05);
    for (std::size_t i = 0; i < 2 * (length - offset); ++i)
        ASSERT_NEAR(changed[i], 1.5 * plain[offset + i % (length - offset)], 1e-4) << i;
    EXPECT_EQ(changed[2 * (length - offset) + 100], 0);
    // Even at 200 times the volume the samples stay between -1 and 1.
    EXPECT_THAT(Hear(0, 1, 200), testing::Each(testing::FloatNear(0, 1)));
}

}  // namespace
}  // namespace rt
