/*
 * Checks that the log reports a repeated message once, keyed by its final text, whichever call or
 * level it came through. Each test starts with empty entries and an empty memory of reported
 * messages, as both are shared across the process.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clear();
        Log::forgetReported();
    }
    void TearDown() override { Log::forgetReported(); }
};

TEST_F(LogTest, OnceIsKeyedByMessageSoASecondFaultStillShows) {
    for (int i = 0; i < 3; ++i) {
        Log::warningOnce("no camera");
        Log::warningOnce("no collider");
        Log::errorOnce("no pool");
    }
    EXPECT_EQ(Log::count("no camera"), 1u);
    EXPECT_EQ(Log::count("no collider"), 1u);
    EXPECT_EQ(Log::count("no pool"), 1u);
    // Clears only the memory of what was reported, not the entries, so the next warning is added
    // to the first and the count becomes 2.
    Log::forgetReported();
    Log::warningOnce("no camera");
    EXPECT_EQ(Log::count("no camera"), 2u);
}

TEST_F(LogTest, MissingReferenceNamesOwnerAndField) {
    Log::missingReference("GameController", "prefabJugador");
    Log::missingReference("GameController", "prefabJugador");
    Log::missingReference("GameController", "textoScore");
    EXPECT_EQ(Log::count("GameController: prefabJugador is not set"), 1u);
    EXPECT_EQ(Log::count("GameController: textoScore is not set"), 1u);
    ASSERT_FALSE(Log::entries().empty());
    EXPECT_EQ(Log::entries().back().level, Log::Level::Warning);
}

TEST_F(LogTest, PartsJoinIntoTheSameKeyAndALongMessageIsCut) {
    std::string name = "Enemy(Clone)";
    Log::warningOnce({"Collider on '", name, "' is broken"});
    Log::warningOnce("Collider on 'Enemy(Clone)' is broken");
    Log::errorOnce({"Collider on '", name, "' is broken"}); // already reported under its text
    EXPECT_EQ(Log::count("Collider on 'Enemy(Clone)' is broken"), 1u);

    std::string big(600, 'x');
    Log::warningOnce({"long: ", big});
    ASSERT_FALSE(Log::entries().empty());
    // The text is cut to 512 characters: the 6 of "long: " and 506 of the 600 x's.
    EXPECT_EQ(Log::entries().back().message, "long: " + std::string(506, 'x'));
}
