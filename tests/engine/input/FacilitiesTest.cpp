// Touch endings as the steering code tests them, and only the first finger doubling as the primary button.
#include "tests/support/EngineFixture.h"

class InputFacilitiesTest : public EngineFixture {};

TEST_F(InputFacilitiesTest, EndedAndCancelledTouchesLastOneFrameAndReleaseTheButton) {
    struct Case {
        bool cancelled;
        TouchPhase phase;
    } cases[] = {{false, TouchPhase::Ended}, {true, TouchPhase::Canceled}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cancelled ? "cancelled" : "ended");
        // Input state is static, so each case clears what the one before left.
        Input::reset();
        Input::beginFrame();
        Input::fingerDown(0, {300, 400});
        // Puts the press and the release in separate frames, so the ending shows in the frame it
        // was sent.
        Input::beginFrame();
        Input::fingerUp(0, c.cancelled);
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::getTouch(0).phase, c.phase);
        EXPECT_TRUE(Input::getMouseButtonUp(0));
        EXPECT_FALSE(Input::getMouseButton(0));
        EXPECT_EQ(Input::getTouch(0).position, (Vector2{300, 400})); // where it ended
        // The ended touch lives until this call. Code that looks once a frame sees the ending
        // exactly once.
        Input::beginFrame();
        EXPECT_EQ(Input::touchCount(), 0);
        EXPECT_FALSE(Input::getMouseButtonUp(0));
    }
}

TEST_F(InputFacilitiesTest, OnlyTheFirstFingerIsThePrimaryButton) {
    Input::beginFrame();
    Input::fingerDown(0, {100, 100});
    Input::beginFrame();
    // Finger 0 is still down here, so the button is already held and cannot go down again.
    Input::fingerDown(1, {900, 900});
    EXPECT_FALSE(Input::getMouseButtonDown(0)) << "a second finger is no new press";
    Input::fingerMove(1, {950, 950});
    EXPECT_EQ(Input::mousePosition().x, 100) << "the pointer follows the first finger only";
    Input::fingerUp(1);
    EXPECT_FALSE(Input::getMouseButtonUp(0));
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    // Only two touches are listed at this point, so index 5 lies past the end and must still be
    // readable.
    EXPECT_EQ(Input::getTouch(5).fingerId, 0) << "out of range reads as an empty touch";
}
