/*
 * Checks the running frame statistics: a ring of the last kFrames samples is averaged on demand,
 * and the first frame's zero interval stays out of the mean.
 */
#include "app/GameRun.h"

#include <gtest/gtest.h>

TEST(FrameTimesTest, SummaryCoversTheLastFramesOnly) {
    FrameTimes t;
    EXPECT_EQ(t.summary().frames, 0);
    // A slow start, then more frames than the ring holds: the start is forgotten.
    t.add(50.0, 50.0, 0.0);
    // Ticks alternate 1 and 2 ms, so an even kFrames gives exactly 1.5.
    for (int i = 0; i < FrameTimes::kFrames; ++i) t.add(1.0 + (i % 2), 2.0, 16.0);
    const FrameTimes::Summary s = t.summary();
    EXPECT_EQ(s.frames, FrameTimes::kFrames);
    EXPECT_DOUBLE_EQ(s.tickMeanMs, 1.5);
    EXPECT_DOUBLE_EQ(s.tickMaxMs, 2.0);
    EXPECT_DOUBLE_EQ(s.presentMaxMs, 2.0);
    EXPECT_DOUBLE_EQ(s.intervalMeanMs, 16.0);
}

TEST(FrameTimesTest, TheFirstFrameHasNoInterval) {
    FrameTimes t;
    t.add(1.0, 1.0, 0.0);
    t.add(1.0, 1.0, 20.0);
    EXPECT_DOUBLE_EQ(t.summary().intervalMeanMs, 20.0);
}
