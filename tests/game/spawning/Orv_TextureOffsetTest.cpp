// Scrolling layers: the repeat period, the axis rule, stop and resume, and the offset's range.
#include "tests/game/enemies/EnemyFixture.h"

#include "game/core/PauseMenuController.h"
#include "game/spawning/Orv_TextureOffset.h"
#include "game/spawning/Orv_TextureOffsetOriginal.h"

class ScrollingLayerTest : public EnemyFixture {
protected:
    // A template, so that the stoppable layer and the clock layer are set up in the same way and
    // can be compared side by side.
    template <class T>
    T& layer(Scene& s, float speed, bool horizontal, bool vertical) {
        GameObject& g = s.create("Layer");
        g.addComponent<Renderer>();
        auto& l = g.addComponent<T>();
        l.scrollSpeed = speed;
        l.isHorizontalScroll = horizontal;
        l.isVerticalScroll = vertical;
        return l;
    }
};

// At 0.2 a second one repeat takes 1 / 0.2 = 5 seconds, so 2.5 seconds give 0.5. If the paused
// second counted, the offset would read 0.7.
TEST_F(ScrollingLayerTest, RepeatsEveryFiveSecondsAtTheDefaultSpeedAndPausesWithTheGame) {
    Scene& s = stage(false);
    auto& l = layer<Orv_TextureOffset>(s, 0.2f, false, true);
    runSeconds(2.5f);
    EXPECT_NEAR(l.offset, 0.5f, 1e-3f);
    EXPECT_NEAR(l.material()->mainTextureOffset.y, 0.5f, 1e-3f);
    PauseMenuController::pauseMenuEnabled = true;
    runSeconds(1);
    EXPECT_NEAR(l.offset, 0.5f, 1e-3f);
    PauseMenuController::pauseMenuEnabled = false;
    runSeconds(2.5f);
    // After a whole repeat rounding can leave the offset just above 0 or just below 1, so the
    // distance to the nearer end is measured.
    EXPECT_LT(std::min(l.offset, 1 - l.offset), 2e-3f) << "one whole repeat";
}

// Left to right gives a negative x and top to bottom a positive y. In the last row both axes are
// switched on and the vertical one wins, leaving x at 0.
TEST_F(ScrollingLayerTest, AxisAndDirectionWrites) {
    struct Case {
        bool h, v, leftToRight, topToBottom;
        float x, y; // expected sign of the offset's components
    } cases[] = {{true, false, true, true, -1, 0}, {true, false, false, true, 1, 0}, {false, true, true, true, 0, 1},
                 {false, true, true, false, 0, -1}, {true, true, true, true, 0, 1}};
    for (const Case& c : cases) {
        Scene& s = stage(false);
        auto& l = layer<Orv_TextureOffset>(s, 0.2f, c.h, c.v);
        l.leftToRight = c.leftToRight;
        l.topToBottom = c.topToBottom;
        runSeconds(1);
        Vector2 o = l.material()->mainTextureOffset;
        EXPECT_NEAR(o.x, c.x * l.offset, 1e-5f);
        EXPECT_NEAR(o.y, c.y * l.offset, 1e-5f);
    }
}

TEST_F(ScrollingLayerTest, StoppedLayerResumesWhereItStoppedWhileTheClockLayerMovesOn) {
    Scene& s = stage(false);
    auto& stoppable = layer<Orv_TextureOffset>(s, 0.1f, false, true);
    auto& clock = layer<Orv_TextureOffsetOriginal>(s, 0.1f, false, true);
    runSeconds(2);
    float atStop = stoppable.offset;
    float clockAtStop = clock.currentOffset();
    stoppable.pararScroll = true;
    // A target one full repeat ahead is set as well, yet the offset must not move towards it.
    stoppable.OffsetObjetivo = stoppable.offset + 1;
    runSeconds(3);
    EXPECT_FLOAT_EQ(stoppable.offset, atStop) << "the stop glide never runs from its starting clock of 10";
    EXPECT_NEAR(clock.currentOffset(), clockAtStop + 0.3f, 2e-3f);
    stoppable.pararScroll = false;
    frame();
    // One frame adds 0.1 / 60, about 0.0017. A layer that caught up with the clock would jump by
    // 0.3 instead.
    EXPECT_NEAR(stoppable.offset, atStop + 0.1f / 60.0f, 1e-4f);
}

TEST_F(ScrollingLayerTest, OffsetStaysInsideZeroToOneForAnySpeed) {
    // The tiny negative speed is the hard case: wrapping it by adding 1 rounds to exactly 1.0 in a
    // float, which the strict upper check rejects. At -123.456 one frame covers about two whole
    // repeats, so a single correction by 1 is not enough.
    for (float speed : {0.2f, -0.2f, 1e-9f, -1e-9f, 7.3f, -123.456f}) {
        SCOPED_TRACE(speed);
        Scene& s = stage(false);
        auto& l = layer<Orv_TextureOffset>(s, speed, false, true);
        auto& c = layer<Orv_TextureOffsetOriginal>(s, speed, false, true);
        for (int i = 0; i < 400; ++i) {
            frame();
            ASSERT_GE(l.offset, 0.0f);
            ASSERT_LT(l.offset, 1.0f);
            ASSERT_GE(c.currentOffset(), 0.0f);
            ASSERT_LT(c.currentOffset(), 1.0f);
        }
    }
}
