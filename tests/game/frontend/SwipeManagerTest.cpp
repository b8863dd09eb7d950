// Swipes: each direction, the travel and time thresholds, diagonals, the mouse and fingers alike, a second finger,
// a cancelled touch and a paused game.
#include "tests/support/GameFixture.h"

#include "game/frontend/SwipeManager.h"

#include <string>
#include <vector>

class SwipeManagerTest : public GameFixture {
protected:
    SwipeManager* swipe = nullptr;
    std::vector<std::string> fired;

    void SetUp() override {
        GameFixture::SetUp();
        loadScene([this](Scene& s) {
            swipe = &s.create("Lever").addComponent<SwipeManager>();
            swipe->OnSwipeLeft.push_back([this] { fired.push_back("left"); });
            swipe->OnSwipeRight.push_back([this] { fired.push_back("right"); });
            swipe->OnSwipeUp.push_back([this] { fired.push_back("up"); });
            swipe->OnSwipeDown.push_back([this] { fired.push_back("down"); });
        });
        frame();
    }
    // A finger put down at `from`, moved in steps, and lifted at `to` `frames` frames after it went down.
    void drag(int finger, Vector2 from, Vector2 to, int frames) {
        frame([&] { Input::fingerDown(finger, from); });
        for (int i = 1; i < frames; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(frames);
            frame([&] { Input::fingerMove(finger, from + (to - from) * t); });
        }
        frame([&] {
            Input::fingerMove(finger, to);
            Input::fingerUp(finger);
        });
        frame();
    }
};

TEST_F(SwipeManagerTest, DirectionsAndThresholds) {
    struct Case {
        const char* what;
        Vector2 travel; // screen pixels, y up
        int frames;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"right", {200, 0}, 6, {"right"}},
        {"left", {-200, 0}, 6, {"left"}},
        {"up", {0, 200}, 6, {"up"}},
        {"down", {0, -200}, 6, {"down"}},
        {"diagonal 60 right and 60 up in 0.2 s", {60, 60}, 12, {"right", "up"}},
        {"diagonal down and left", {-90, -70}, 6, {"left", "down"}},
        {"exactly the threshold", {50, -50}, 6, {}},
        {"just past it", {51, 0}, 6, {"right"}},
        {"a small wobble on the other axis", {300, 30}, 6, {"right"}},
        {"too slow: 0.4 s", {400, 0}, 24, {}},
        {"a tap", {0, 0}, 2, {}},
    };
    for (int finger : {0, 4}) // the mouse is finger 0; a finger is checked by both paths and still fires once
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", finger " + std::to_string(finger));
            fired.clear();
            const Vector2 from{540, 960};
            drag(finger, from, from + c.travel, c.frames);
            EXPECT_EQ(fired, c.expected);
        }
}

TEST_F(SwipeManagerTest, ASecondFingerSwipesOnItsOwn) {
    frame([] { Input::fingerDown(0, {100, 100}); }); // held still throughout
    drag(1, {300, 900}, {700, 900}, 6);
    EXPECT_EQ(fired, (std::vector<std::string>{"right"}));
}

TEST_F(SwipeManagerTest, ACancelledSecondFingerIsNoSwipe) {
    frame([] { Input::fingerDown(0, {100, 100}); });
    frame([] { Input::fingerDown(1, {300, 900}); });
    frame([] { Input::fingerMove(1, {700, 900}); });
    frame([] { Input::fingerUp(1, true); });
    frame();
    EXPECT_TRUE(fired.empty());
}

TEST_F(SwipeManagerTest, SwipesCountRealTimeSoTheyWorkWhileThePauseHolds) {
    Time::setTimeScale(0);
    drag(0, {540, 960}, {540, 1300}, 6);
    EXPECT_EQ(fired, (std::vector<std::string>{"up"}));
    fired.clear();
    drag(0, {540, 960}, {540, 1300}, 24);
    EXPECT_TRUE(fired.empty());
}
