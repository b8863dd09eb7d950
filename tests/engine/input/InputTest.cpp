// Touch phases, touches doubling as the primary button, single-touch mode, axes.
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
