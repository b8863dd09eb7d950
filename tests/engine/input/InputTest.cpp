// Touch phases and endings, touches doubling as the primary button (first finger only), single-touch mode, axes,
// and touches quicker than a frame.
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

class InputTest : public EngineFixture {};

TEST_F(InputTest, TouchGoesThroughItsPhasesAndDoublesAsTheButton) {
    Input::beginFrame();
    Input::fingerDown(0, {100, 200});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));

    Input::beginFrame();
    // No event has come since the frame began, so a held finger reads as stationary.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    Input::fingerMove(0, {110, 190});
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    // Measured from the last position: 110 - 100 = 10 and 190 - 200 = -10.
    EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vector2{10, -10}));
    EXPECT_EQ(Input::mousePosition().x, 110);

    Input::beginFrame();
    // The release counts at once, because this touch has not changed phase in an earlier event of
    // the same frame.
    Input::fingerUp(0);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FALSE(Input::getMouseButton(0));

    Input::beginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, SingleTouchModeIgnoresExtraFingers) {
    // A static setting, so it is put back further down before extra fingers are expected again.
    Input::multiTouchEnabled = false;
    Input::beginFrame();
    Input::fingerDown(0, {1, 1});
    Input::fingerDown(1, {2, 2});
    EXPECT_EQ(Input::touchCount(), 1);
    Input::multiTouchEnabled = true;
    // The ignored finger was not remembered, so its press has to be sent again to count.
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
        // The axis follows the keys held right now: it drops to 0 within the same frame, with no
        // easing out.
        EXPECT_EQ(Input::getAxisRaw(c.axis), 0);
    }
    Input::keyDown(Key::Left);
    Input::keyDown(Key::Right);
    // Opposite keys add up, -1 + 1 = 0; neither wins for being pressed last.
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
        // Without a new frame here, the release would be held back behind the press and not show
        // yet.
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
    // Finger 0's press is now a frame old, so a button press seen below could only come from
    // finger 1.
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

// What the game sees of each frame: every touch as "id:phase", and the primary button's press and release.
namespace {
std::string seen() {
    // Indexed by the phase's number, so the order must match the declaration of TouchPhase.
    static const char* names[] = {"began", "moved", "stationary", "ended", "canceled"};
    std::string s;
    for (const Touch& t : Input::touches())
        s += std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)] + " ";
    if (Input::getMouseButtonDown(0)) s += "down ";
    if (Input::getMouseButtonUp(0)) s += "up ";
    // Each part ends in a space and the last is cut off, as in "0:began down". An empty string has
    // nothing to cut, and pop_back on it would be undefined.
    if (!s.empty()) s.pop_back();
    return s;
}
} // namespace

TEST_F(InputTest, ATouchFasterThanAFrameIsSeenWholeOverTheFramesThatFollow) {
    struct Step {
        enum Kind { Down, Move, Up, Cancel } kind;
        int finger;
    };
    using D = Step;
    struct Case {
        const char* what;
        std::vector<std::vector<Step>> frames; // the events fed before each frame
        std::vector<std::string> expected;     // what each frame shows, then one more with no events
    };
    // A finger shows one beginning or ending per frame and the rest waits its turn: two taps in
    // one frame are four events and take four frames to show. A move caught between a press and a
    // release gets no frame of its own. Waiting is per finger, so finger 4 begins on time while
    // the end of finger 0 waits.
    const Case cases[] = {
        {"a tap within one frame",
         {{{D::Down, 0}, {D::Up, 0}}},
         {"0:began down", "0:ended up", ""}},
        {"a cancelled touch within one frame",
         {{{D::Down, 2}, {D::Cancel, 2}}},
         {"2:began down", "2:canceled up", ""}},
        {"a move before the quick release",
         {{{D::Down, 0}, {D::Move, 0}, {D::Up, 0}}},
         {"0:began down", "0:ended up", ""}},
        {"two taps within one frame",
         {{{D::Down, 1}, {D::Up, 1}, {D::Down, 1}, {D::Up, 1}}},
         {"1:began down", "1:ended up", "1:began down", "1:ended up", ""}},
        {"the first tap's end and the second's start within one frame",
         {{{D::Down, 1}}, {{D::Up, 1}, {D::Down, 1}}, {{D::Up, 1}}},
         {"1:began down", "1:ended up", "1:began down", "1:ended up", ""}},
        {"a new event keeps its place behind the ones waiting",
         {{{D::Down, 1}, {D::Up, 1}, {D::Down, 1}}, {{D::Up, 1}}},
         {"1:began down", "1:ended up", "1:began down", "1:ended up", ""}},
        {"another finger is not held back",
         {{{D::Down, 0}, {D::Up, 0}, {D::Down, 4}}, {{D::Up, 4}}},
         {"0:began 4:began down", "0:ended 4:ended up", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Also drops events still waiting, which would otherwise show up in the next case.
        Input::reset();
        std::vector<std::string> got;
        // Runs over the expected frames, not the fed ones, so held-back events have time to come
        // out and the last frame proves that nothing is left.
        for (size_t f = 0; f < c.expected.size(); ++f) {
            // Has to come before the new events: it moves the waiting ones on, and the new ones
            // join behind them.
            Input::beginFrame();
            if (f < c.frames.size())
                for (const Step& s : c.frames[f]) {
                    if (s.kind == D::Down) Input::fingerDown(s.finger, {100, 200});
                    if (s.kind == D::Move) Input::fingerMove(s.finger, {150, 250});
                    // A cancel travels the same way as a release, told apart only by the flag.
                    if (s.kind == D::Up || s.kind == D::Cancel) Input::fingerUp(s.finger, s.kind == D::Cancel);
                }
            got.push_back(seen());
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(InputTest, HeldBackEventsReachTheListenerOnceAsTheyComeAndResetDropsThem) {
    std::vector<InputEvent::Type> heard;
    static std::vector<InputEvent::Type>* sink = nullptr;
    // The listener captures nothing, so it reaches the local list through this static pointer,
    // which is set anew on each run.
    sink = &heard;
    Input::listener = [](const InputEvent& e) { sink->push_back(e.type); };
    Input::beginFrame();
    Input::fingerDown(0, {1, 1});
    Input::fingerUp(0);
    Input::fingerDown(0, {1, 1});
    EXPECT_EQ(heard.size(), 3u) << "every event is heard in the frame it came in";
    // Two frames let the waiting release and the second press take effect, which would be heard
    // again here if they were sent out on arrival and on use.
    Input::beginFrame();
    Input::beginFrame();
    EXPECT_EQ(heard.size(), 3u) << "an event that takes effect later is not heard again";
    // Taken off before the list it writes to goes out of scope.
    Input::listener = nullptr;

    Input::reset();
    Input::beginFrame();
    Input::fingerDown(0, {1, 1});
    Input::fingerUp(0);
    // The release is still waiting here. Were it kept, the next frame would show "0:ended up".
    Input::reset();
    Input::beginFrame();
    EXPECT_EQ(seen(), "");
}

TEST_F(InputTest, AFloodOfQuickTapsMergesInsteadOfPilingUp) {
    Input::beginFrame();
    // 400 events in one frame. At one change per frame they would take about 400 frames to play
    // out.
    for (int i = 0; i < 200; ++i) {
        Input::fingerDown(1, {1, 1});
        Input::fingerUp(1);
    }
    int frames = 0;
    // The limit of 100 stops the loop from hanging if a touch never ends.
    for (; frames < 100 && Input::touchCount() > 0; ++frames) Input::beginFrame();
    EXPECT_LE(frames, 64 + 2) << "the waiting line is bounded";
    // Merging may drop whole taps but must keep the final release, or the finger would stay down
    // for good.
    EXPECT_EQ(Input::touchCount(), 0) << "no touch is left down";
    Input::beginFrame();
    Input::fingerDown(1, {5, 5});
    // With the line empty, a new press is not held back behind old ones.
    EXPECT_TRUE(Input::getMouseButtonDown(0)) << "the next tap is seen at once";
}
