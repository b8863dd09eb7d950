// Game frames of 1/60 s under displays of any rate: the game keeps its own pace, every picture stands at the
// display's own moment between the last two frames, and a stall catches up only so far.
#include "engine/loop/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(FramePacerTest, EveryDisplayRateRunsSixtyFramesASecondAndPicturesAtTheirOwnMoment) {
    for (double hz : {30.0, 59.94, 60.0, 90.0, 120.0, 144.0}) {
        SCOPED_TRACE(hz);
        FramePacer pacer;
        long long frames = 0;
        double shown = 0, last = -1;
        const int pictures = static_cast<int>(std::lround(10 * hz));
        for (int i = 0; i < pictures; ++i) {
            frames += pacer.framesDue(1.0 / hz);
            shown += 1.0 / hz;
            // The moment the picture shows, in game time: the last frame's end less what it runs ahead.
            const double at = (static_cast<double>(frames) - 1 + pacer.fraction()) * FramePacer::kFrameSeconds;
            if (std::fabs(hz - 59.94) > 0.01) {
                EXPECT_NEAR(at, shown, 1e-6);
            }
            EXPECT_GT(at, last); // no picture stands still
            last = at;
        }
        // 59.94 Hz runs in lockstep with its display, a frame a picture; every other rate keeps 60 a second.
        EXPECT_EQ(frames, std::fabs(hz - 59.94) < 0.01 ? pictures : 600);
    }
}

TEST(FramePacerTest, AStallCatchesUpABoundedNumberOfFramesAndGoesOnFromThere) {
    FramePacer pacer;
    EXPECT_EQ(pacer.framesDue(1.0 / 60), 1);
    EXPECT_EQ(pacer.framesDue(0.5), FramePacer::kMaxCatchUp);
    EXPECT_FLOAT_EQ(pacer.fraction(), 1.0f);
    EXPECT_EQ(pacer.framesDue(1.0 / 60), 1);
    EXPECT_EQ(pacer.framesDue(0), 0);
    EXPECT_EQ(pacer.framesDue(-1), 0);
    EXPECT_EQ(pacer.framesDue(1.0 / 60), 1);
}

TEST(FramePacerTest, HeadlessFramesOfAFloatSixtiethStepOneToOne) {
    FramePacer pacer;
    for (int i = 0; i < 100000; ++i) ASSERT_EQ(pacer.framesDue(1.0f / 60.0f), 1) << i;
    EXPECT_FLOAT_EQ(pacer.fraction(), 1.0f);
}
