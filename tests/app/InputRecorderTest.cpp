// A recorded run's input read back: every kind of event on its own frame, positions bit for bit, and the seed,
// frame times, focus changes, checksums and last frame that make a replay repeat the run and check it.
#include "app/InputRecorder.h"

#include "app/InputScript.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace {
namespace fs = std::filesystem;

// Serves both as an event to feed in and as an event heard on replay, so the two lists can be
// compared index by index.
struct Fed {
    long long frame;
    InputEvent event;
};
// hear is a free function with no object of its own, so the list it appends to and the current
// frame number reach it through these two globals. heard must point to a list before hear is made
// the listener.
std::vector<Fed>* heard = nullptr;
long long heardFrame = 0;
void hear(const InputEvent& e) { heard->push_back({heardFrame, e}); }

// key is compared for key events only; for finger events its content does not matter. The position
// is compared for all types, so a finger lift must come back with the same empty position it has
// in the list.
bool same(const InputEvent& a, const InputEvent& b) {
    // Positions compared bit for bit: a replay that is off by one ulp is another run.
    return a.type == b.type && a.fingerId == b.fingerId &&
           std::memcmp(&a.position, &b.position, sizeof a.position) == 0 &&
           (a.type != InputEvent::Type::KeyDown && a.type != InputEvent::Type::KeyUp ? true : a.key == b.key);
}

// Input, Screen and Application keep their state for the whole process, so both ends of a test put
// the input state and the focus back.
class InputRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test positions lie within this size, up to 1079.9 across and 1919.99987 along the
        // other axis.
        Screen::setSize(1080, 1920);
        Input::reset();
        Application::focused = true;
        fs::create_directories(dir);
    }
    void TearDown() override {
        // An ASSERT can leave a test early with hear still installed, and heard would then point
        // to a vector that is gone.
        Input::listener = nullptr;
        Input::reset();
        Application::focused = true;
        fs::remove_all(dir);
    }
    const fs::path dir = fs::temp_directory_path() / ("qel-record-" + std::to_string(::getpid()));
};

TEST_F(InputRecorderTest, ARecordedRunReadsBackAsTheSameInput) {
    using T = InputEvent::Type;
    // Awkward floats on purpose: thirds, tiny fractions and values near the screen's edges.
    const std::vector<Fed> run = {
        {1, {T::FingerDown, 0, {540.333333f, 1919.99987f}}},
        {1, {T::KeyDown, 0, {}, Key::Left}},
        {2, {T::FingerMove, 0, {0.000123f, 0.1f}}},
        {2, {T::FingerDown, 3, {1079.9f, 960.0001f}}},
        {5, {T::FingerMove, 3, {1.0f / 3.0f, 1234.56789f}}},
        {5, {T::FingerCancel, 3, {}}},
        {6, {T::FingerUp, 0, {}}},
        {6, {T::KeyUp, 0, {}, Key::Left}},
        {6, {T::KeyDown, 0, {}, Key::S}},
    };
    const std::string path = (dir / "run.input").string();
    std::string err;
    {
        InputRecorder rec;
        ASSERT_TRUE(rec.open(path, err)) << err;
        rec.writeSeed(987654321);
        // next only moves forward, and the inner loop stops at the first event of another frame,
        // so run must stay sorted by frame. An event out of order would block all those after it.
        size_t next = 0;
        for (long long f = 1; f <= 7; ++f) {
            Input::beginFrame();
            // The recorder learns the frame number before any event is raised, so that each event
            // is filed under the frame it happened in.
            rec.beginFrame(f);
            for (; next < run.size() && run[next].frame == f; ++next) {
                const InputEvent& e = run[next].event;
                switch (e.type) {
                case T::FingerDown: Input::fingerDown(e.fingerId, e.position); break;
                case T::FingerMove: Input::fingerMove(e.fingerId, e.position); break;
                case T::FingerUp: Input::fingerUp(e.fingerId); break;
                // A cancel has no call of its own: it is fingerUp with true as second argument.
                case T::FingerCancel: Input::fingerUp(e.fingerId, true); break;
                case T::KeyDown: Input::keyDown(e.key); break;
                case T::KeyUp: Input::keyUp(e.key); break;
                }
            }
            // Focus changes between beginFrame and endFrame, so the loss belongs to frame 3 and
            // the return to frame 4.
            if (f == 3) Application::focused = false;
            if (f == 4) Application::focused = true;
            // Only frame 2 departs from 1/60 second, and on replay only frame 2 gives a frame
            // time; the others give none.
            rec.endFrame(f == 2 ? 0.0213f : 1.0f / 60.0f);
            if (f == 3) rec.writeChecksum(f, 0x1);
            // This value has its top bit set, so it would not survive being read as a signed
            // 64-bit number, while 0x1 above checks a very small one.
            if (f == 7) rec.writeChecksum(f, 0xfedcba9876543210ull);
        }
        // The last event is on frame 6, so the end at frame 7 can only come from the number given
        // here.
        ASSERT_TRUE(rec.close(7, err)) << err;
        EXPECT_EQ(Input::listener, nullptr) << "a closed recorder stops listening";
    }

    InputScript script;
    ASSERT_TRUE(script.load(path, err)) << err;
    EXPECT_EQ(script.seed(), std::optional<uint64_t>(987654321));
    EXPECT_TRUE(script.checked());
    EXPECT_FALSE(script.cutShort());
    // Key S went down in frame 6 and was never released; the reset keeps that from leaking into
    // the replay.
    Input::reset();
    std::vector<Fed> replayed;
    heard = &replayed;
    Input::listener = &hear;
    for (long long f = 1; f <= 7; ++f) {
        Input::beginFrame();
        heardFrame = f;
        // feed raises the frame's events through Input, where hear picks them up, and also sets
        // Application::focused. The values asked of the script below belong to the frame just fed.
        script.feed(f);
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_EQ(script.frameSeconds(), f == 2 ? std::optional<float>(0.0213f) : std::nullopt);
        EXPECT_EQ(Application::focused, f != 3);
        EXPECT_EQ(script.endsHere(), f == 7);
        EXPECT_EQ(script.checksum(), f == 3   ? std::optional<uint64_t>(0x1)
                                     : f == 7 ? std::optional<uint64_t>(0xfedcba9876543210ull)
                                              : std::nullopt);
    }
    Input::listener = nullptr;
    // Has to stop the test on a mismatch, since the loop below indexes both lists by run's size.
    ASSERT_EQ(replayed.size(), run.size());
    for (size_t i = 0; i < run.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        EXPECT_EQ(replayed[i].frame, run[i].frame);
        EXPECT_TRUE(same(replayed[i].event, run[i].event));
    }
}

TEST_F(InputRecorderTest, AFileThatCannotBeWrittenIsRefusedWithItsPath) {
    InputRecorder rec;
    std::string err;
    // The path is an existing directory, which cannot be opened as a file for writing.
    EXPECT_FALSE(rec.open(dir.string(), err));
    EXPECT_NE(err.find("cannot write the record file " + dir.string() + ": "), std::string::npos) << err;
    // A failed open must not leave the recorder listening.
    EXPECT_EQ(Input::listener, nullptr);
}
} // namespace
