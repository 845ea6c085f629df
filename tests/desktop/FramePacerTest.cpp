/*
 * Feeds made-up times in milliseconds to the pacer and counts the ticks it gives out, at steady
 * rates, after a stall and after a pause.
 */
#include <gtest/gtest.h>

#include "desktop/FramePacer.h"

namespace desktop {
namespace {

TEST(FramePacer, GivesSixtyTicksASecondAtAnyRefreshRate) {
    for (const double hertz : {24.0, 59.94, 60.0, 75.0, 144.0}) {
        FramePacer pacer(60);
        int ticks = 0;
        for (double now = 0; now < 10'000; now += 1000 / hertz) ticks += pacer.TakeDue(now);
        EXPECT_NEAR(ticks, 600, 2) << hertz;
    }
}

TEST(FramePacer, DropsMostOfAStall) {
    FramePacer pacer(60);
    EXPECT_EQ(pacer.TakeDue(5001), FramePacer::kMaxCatchUp);
    EXPECT_EQ(pacer.TakeDue(5002), 0);
    // The beat keeps its grid: tick 301 is due at 301 * 1000 / 60 = 5016.7, which is 14.7 after
    // 5002.
    EXPECT_NEAR(pacer.MillisecondsToNext(5002), 14.7, 0.1);
}

TEST(FramePacer, GoesOnAfterAPauseWithoutMakingUpTheTimeAway) {
    FramePacer pacer(60);
    EXPECT_EQ(pacer.TakeDue(0), 1);
    pacer.Resume(5100);
    // One tick is due at once, and the next 16.7 ms later, between 5110 and 5117.
    EXPECT_EQ(pacer.TakeDue(5100), 1);
    EXPECT_EQ(pacer.TakeDue(5110), 0);
    EXPECT_EQ(pacer.TakeDue(5117), 1);
}

}  // namespace
}  // namespace desktop
