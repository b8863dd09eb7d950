#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

class DataDirectoryLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("qel-lock-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(DataDirectoryLockTest, ASecondHoldIsRefusedUntilTheFirstLetsGo) {
    std::string error;
    DataDirectoryLock first;
    ASSERT_EQ(first.acquire(dir_.string(), error), DataDirectoryLock::Outcome::Held) << error;
    EXPECT_TRUE(first.held());
    EXPECT_TRUE(fs::exists(dir_ / DataDirectoryLock::kFileName));

    // flock locks belong to the open file, so a second hold in the same process meets the first.
    DataDirectoryLock second;
    EXPECT_EQ(second.acquire(dir_.string(), error), DataDirectoryLock::Outcome::InUse);
    EXPECT_FALSE(second.held());
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
    EXPECT_NE(error.find(dir_.string()), std::string::npos) << error;

    // A move hands the hold over; the moved-from lock lets nothing go.
    DataDirectoryLock moved = std::move(first);
    EXPECT_EQ(second.acquire(dir_.string(), error), DataDirectoryLock::Outcome::InUse);
    moved.release();
    EXPECT_EQ(second.acquire(dir_.string(), error), DataDirectoryLock::Outcome::Held) << error;
}

TEST_F(DataDirectoryLockTest, AnUnusableDirectoryFailsWithItsReason) {
    std::ofstream(dir_ / "file") << "x";
    const std::string cases[] = {(dir_ / "missing").string(), (dir_ / "file").string(), "/proc"};
    for (const std::string& dir : cases) {
        SCOPED_TRACE(dir);
        std::string error;
        DataDirectoryLock lock;
        EXPECT_EQ(lock.acquire(dir, error), DataDirectoryLock::Outcome::Failed);
        EXPECT_FALSE(lock.held());
        EXPECT_NE(error.find(dir), std::string::npos) << error;
    }
}
