#include "app/GameRun.h"

#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <memory>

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

// A replay against its recording, through the run itself: the recording's checksums match a faithful replay, and a
// replay that stops before the recording's end (here the game quits early) has parted from it.
class GameRunReplayTest : public GameFixture {
protected:
    const std::string file = (dataDir() / "run.input").string();

    // Runs the scene from its start for at most `limit` frames; `quitAt` > 0 quits the game in the frame after it.
    int run(CommandLine cl, InputScript script, long long limit, long long quitAt, long long& ended) {
        Engine::resetAll();
        Random::seed(1);
        loadScene([](Scene& s) { s.create("Ship"); }, "ReplayScene");
        std::unique_ptr<InputRecorder> recorder;
        if (!cl.recordFile.empty()) {
            recorder = std::make_unique<InputRecorder>();
            std::string err;
            EXPECT_TRUE(recorder->open(cl.recordFile, err)) << err;
        }
        GameRun game(cl, std::move(script), std::make_unique<HeadlessPlatform>(), limit);
        game.record(std::move(recorder));
        while (game.frame())
            if (game.frameCount() == quitAt) Application::quitRequested = true;
        ended = game.frameCount();
        return game.finish();
    }
};

TEST_F(GameRunReplayTest, AReplayThatEndsBeforeItsRecordingHasPartedFromIt) {
    std::filesystem::create_directories(dataDir());
    CommandLine recording;
    recording.headless = true;
    recording.recordFile = file;
    long long ended = 0;
    ASSERT_EQ(run(recording, InputScript(), 130, 0, ended), 0);

    struct Case {
        const char* what;
        long long quitAt;
        int status;
        long long ended;
        const char* says;
    } cases[] = {
        {"faithful", 0, 0, 130, ""},
        {"quits early", 100, 1, 101, "it ended at frame 101, the recording at frame 130"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputScript script;
        std::string err;
        ASSERT_TRUE(script.load(file, err)) << err;
        EXPECT_EQ(script.endFrame(), std::optional<long long>(130));
        CommandLine replay;
        replay.headless = true;
        replay.inputFile = file;
        testing::internal::CaptureStderr();
        EXPECT_EQ(run(replay, std::move(script), 130, c.quitAt, ended), c.status);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ended, c.ended);
        if (*c.says) EXPECT_NE(said.find(c.says), std::string::npos) << said;
        else EXPECT_EQ(said.find("qel:"), std::string::npos) << said;
    }
}
