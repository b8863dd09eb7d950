// The persistent data directory and its lock.
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

// Checks where saves go and who may use that place. The path test feeds sets of environment
// variables and an override to Application and puts the process's settings back at the end. The
// lock tests work in a temporary directory of their own, and take, refuse, move and release holds
// on it through DataDirectoryLock.
TEST(ApplicationData, DataDirectoryComesFromTheEnvironmentUnlessOverridden) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied into strings because the pointers from getenv may no longer be valid once setenv has
    // changed the variable.
    std::string keepXdg = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "";
    struct Case {
        const char* xdg; // nullptr: unset
        const char* home;
        const char* override_;
        const char* expect;
    } cases[] = {
        {"/x/data", "/home/p", nullptr, "/x/data/qel"},
        {"", "/home/p", nullptr, "/home/p/.local/share/qel"},
        {nullptr, "/home/p", nullptr, "/home/p/.local/share/qel"},
        {"/x/data", "/home/p", "/tmp/saves/", "/tmp/saves"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expect);
        if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1);
        else unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        // The override has to be set again for each case, since it outlives the loop pass. In the
        // last case it wins over both variables, loses its trailing slash and gets no qel folder
        // appended.
        Application::setPersistentDataPath(c.override_ ? c.override_ : "");
        EXPECT_EQ(Application::persistentDataPath(), c.expect);
    }
    if (oldXdg) setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    if (oldHome) setenv("HOME", keepHome.c_str(), 1);
    Application::setPersistentDataPath("");
}

namespace fs = std::filesystem;

class DataDirectoryLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's directory.
        // A later process can get the same id, hence the removal of leftovers before creating it.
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
    // Asking again while both lock objects are alive shows that the move neither dropped the hold
    // nor left it with the old object; only the release below opens the directory.
    EXPECT_EQ(second.acquire(dir_.string(), error), DataDirectoryLock::Outcome::InUse);
    moved.release();
    EXPECT_EQ(second.acquire(dir_.string(), error), DataDirectoryLock::Outcome::Held) << error;
}

TEST_F(DataDirectoryLockTest, AnUnusableDirectoryFailsWithItsReason) {
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is used as a directory.
    std::ofstream(dir_ / "file") << "x";
    // Three ways to fail: a path that does not exist, which acquire must not create, a plain file,
    // and a directory where the system lets no one create files.
    const std::string cases[] = {(dir_ / "missing").string(), (dir_ / "file").string(), "/proc"};
    for (const std::string& dir : cases) {
        SCOPED_TRACE(dir);
        // Declared inside the loop so that the message from one case cannot satisfy the check of
        // the next.
        std::string error;
        DataDirectoryLock lock;
        EXPECT_EQ(lock.acquire(dir, error), DataDirectoryLock::Outcome::Failed);
        EXPECT_FALSE(lock.held());
        EXPECT_NE(error.find(dir), std::string::npos) << error;
    }
}
