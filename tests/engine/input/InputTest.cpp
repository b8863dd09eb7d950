// Touch phases and endings, touches doubling as the primary button (first finger only), single-touch mode, axes.
#include "tests/support/EngineFixture.h"

class InputTest : public EngineFixture {};

TEST_F(InputTest, TouchGoesThroughItsPhasesAndDoublesAsTheButton) {
    Input::beginFrame();
    Input::fingerDown(0, {100, 200});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));

    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    Input::fingerMove(0, {110, 190});
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vector2{10, -10}));
    EXPECT_EQ(Input::mousePosition().x, 110);

    Input::beginFrame();
    Input::fingerUp(0);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FALSE(Input::getMouseButton(0));

    Input::beginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, SingleTouchModeIgnoresExtraFingers) {
    Input::multiTouchEnabled = false;
    Input::beginFrame();
    Input::fingerDown(0, {1, 1});
    Input::fingerDown(1, {2, 2});
    EXPECT_EQ(Input::touchCount(), 1);
    Input::multiTouchEnabled = true;
    Input::fingerDown(1, {2, 2});
    EXPECT_EQ(Input::touchCount(), 2);
}

TEST_F(InputTest, AxesReadArrowsAndWasdAsSigns) {
    struct Case {
        Key key;
        const char* axis;
        float value;
    } cases[] = {{Key::Right, "Horizontal", 1}, {Key::D, "Horizontal", 1}, {Key::Left, "Horizontal", -1},
                 {Key::A, "Horizontal", -1},   {Key::Up, "Vertical", 1},     {Key::W, "Vertical", 1},
                 {Key::Down, "Vertical", -1},  {Key::S, "Vertical", -1}};
    for (auto& c : cases) {
        Input::beginFrame();
        Input::keyDown(c.key);
        EXPECT_EQ(Input::getAxisRaw(c.axis), c.value) << c.axis;
        EXPECT_TRUE(Input::getKeyDown(c.key));
        Input::keyUp(c.key);
        EXPECT_EQ(Input::getAxisRaw(c.axis), 0);
    }
    Input::keyDown(Key::Left);
    Input::keyDown(Key::Right);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 0);
}

TEST_F(InputTest, EndedAndCancelledTouchesLastOneFrameAndReleaseTheButton) {
    struct Case {
        bool cancelled;
        TouchPhase phase;
    } cases[] = {{false, TouchPhase::Ended}, {true, TouchPhase::Canceled}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cancelled ? "cancelled" : "ended");
        Input::reset();
        Input::beginFrame();
        Input::fingerDown(0, {300, 400});
        Input::beginFrame();
        Input::fingerUp(0, c.cancelled);
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::getTouch(0).phase, c.phase);
        EXPECT_TRUE(Input::getMouseButtonUp(0));
        EXPECT_FALSE(Input::getMouseButton(0));
        EXPECT_EQ(Input::getTouch(0).position, (Vector2{300, 400})); // where it ended
        Input::beginFrame();
        EXPECT_EQ(Input::touchCount(), 0);
        EXPECT_FALSE(Input::getMouseButtonUp(0));
    }
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePrimaryButton) {
    Input::beginFrame();
    Input::fingerDown(0, {100, 100});
    Input::beginFrame();
    Input::fingerDown(1, {900, 900});
    EXPECT_FALSE(Input::getMouseButtonDown(0)) << "a second finger is no new press";
    Input::fingerMove(1, {950, 950});
    EXPECT_EQ(Input::mousePosition().x, 100) << "the pointer follows the first finger only";
    Input::fingerUp(1);
    EXPECT_FALSE(Input::getMouseButtonUp(0));
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    EXPECT_EQ(Input::getTouch(5).fingerId, 0) << "out of range reads as an empty touch";
}
