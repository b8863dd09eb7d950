// Single and double taps: the window for the second press, once per activation, fingers and the mouse alike,
// a second finger, and a paused game.
#include "tests/support/GameFixture.h"

#include "game/frontend/DoubleTapDetect.h"

#include <string>
#include <vector>

class DoubleTapDetectTest : public GameFixture {
protected:
    DoubleTapDetect* detector = nullptr;
    std::vector<std::string> fired; // "single@N" / "double@N", N the frame counted from the scene's load
    int frameNo = 0;

    void SetUp() override {
        GameFixture::SetUp();
        loadScene([this](Scene& s) {
            detector = &s.create("TapToContinue").addComponent<DoubleTapDetect>();
            detector->EventoSingleTap.push_back([this] { fired.push_back("single@" + std::to_string(frameNo)); });
            detector->EventoDoubleTap.push_back([this] { fired.push_back("double@" + std::to_string(frameNo)); });
        });
    }
    // Runs frames 1..last: a press (down, then up on the next frame) by `finger` at each frame of `presses`.
    void play(const std::vector<int>& presses, int last, int finger = 0) {
        while (frameNo < last) {
            ++frameNo;
            frame([&] {
                for (int p : presses) {
                    if (p == frameNo) Input::fingerDown(finger, {500, 900});
                    if (p + 1 == frameNo) Input::fingerUp(finger);
                }
            });
        }
    }
};

TEST_F(DoubleTapDetectTest, PressesAreToldApartByTheirWindow) {
    struct Case {
        const char* what;
        std::vector<int> presses;
        std::vector<std::string> expected;
    };
    // 0.25 s is 15 frames: the single tap fires when the window closes, a second press inside it is a double tap.
    const Case cases[] = {
        {"one press", {10}, {"single@25"}},
        {"second press 7 frames later", {10, 17}, {"double@17"}},
        {"second press on the window's last frame", {10, 25}, {"double@25"}},
        {"second press after the window", {10, 30}, {"single@25"}},
        {"two double taps", {10, 14, 40, 44}, {"double@14"}},
        {"a double tap after a single", {10, 40, 44}, {"single@25", "double@44"}},
    };
    for (int finger : {0, 3}) // the mouse is finger 0; a phone's finger may have any id
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", finger " + std::to_string(finger));
            fired.clear();
            detector->setEnabled(false);
            detector->setEnabled(true);
            frameNo = 0;
            play(c.presses, 80, finger);
            EXPECT_EQ(fired, c.expected);
        }
}

TEST_F(DoubleTapDetectTest, EachEventFiresOncePerActivation) {
    play({10, 14}, 40);
    play({50, 54}, 80);
    EXPECT_EQ(fired, (std::vector<std::string>{"double@14"}));

    detector->setEnabled(false);
    play({90, 94}, 120); // disabled: nothing listens
    EXPECT_EQ(fired.size(), 1u);

    detector->setEnabled(true);
    play({130, 134}, 160);
    EXPECT_EQ(fired, (std::vector<std::string>{"double@14", "double@134"}));
}

TEST_F(DoubleTapDetectTest, ASecondFingerIsNoSecondPress) {
    // The first finger stays down; the second one's touch is not the primary button.
    play({}, 9);
    ++frameNo;
    frame([] { Input::fingerDown(0, {200, 200}); });
    ++frameNo;
    frame([] { Input::fingerDown(1, {800, 800}); });
    play({}, 40);
    EXPECT_EQ(fired, (std::vector<std::string>{"single@25"}));
}

TEST_F(DoubleTapDetectTest, ThePausedGameHoldsTheWindowOpen) {
    play({10}, 15);
    Time::setTimeScale(0);
    play({30}, 60); // the window waits on game time, so a press while paused is not seen
    EXPECT_TRUE(fired.empty());
    Time::setTimeScale(1);
    play({}, 80);
    // Five frames of the window went by before the pause and ten after it.
    EXPECT_EQ(fired, (std::vector<std::string>{"single@70"}));
}

// At a slow browser's 20 frames a second both taps, or a tap's press and release, may come between two frames.
TEST_F(DoubleTapDetectTest, TapsQuickerThanAFrameStillCount) {
    struct Case {
        const char* what;
        std::vector<std::string> frames; // the events before each frame: 'd' a press, 'u' a release
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a tap within one frame", {"", "du"}, {"single@7"}},
        {"two taps within one frame", {"", "dudu"}, {"double@4"}},
        {"the first tap's release and the second's press in one frame", {"", "d", "ud", "u"}, {"double@4"}},
        {"two taps in two frames", {"", "du", "du"}, {"double@4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fired.clear();
        detector->setEnabled(false);
        detector->setEnabled(true);
        for (frameNo = 1; frameNo <= 30; ++frameNo) {
            Input::beginFrame();
            if (static_cast<size_t>(frameNo) <= c.frames.size())
                for (char e : c.frames[static_cast<size_t>(frameNo - 1)]) {
                    if (e == 'd') Input::fingerDown(1, {500, 900});
                    if (e == 'u') Input::fingerUp(1);
                }
            FrameLoop::tick(0.05f);
        }
        EXPECT_EQ(fired, c.expected);
    }
}
