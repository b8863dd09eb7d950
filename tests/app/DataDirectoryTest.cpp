/*
 * Checks opening the data directory on the real file system: it is created and locked, cleared of
 * half-written saves, or refused with a reason, and failed saves are counted in a report. The path
 * is process-wide state, so the tests that open a directory set it first. The fixture gives each
 * test an empty root and removes it afterwards.
 */
#include "app/DataDirectory.h"

#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

namespace fs = std::filesystem;

class DataDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's files; the
        // removal clears what an earlier run under the same id may have left.
        root_ = fs::temp_directory_path() / ("qel-datadir-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(DataDirectoryTest, AMissingDirectoryIsMadeAndHeld) {
    fs::path dir = root_ / "a/b";
    Application::setPersistentDataPath(dir.string());
    std::string error;
    std::optional<DataDirectoryLock> lock = openDataDirectory(error);
    ASSERT_TRUE(lock) << error;
    EXPECT_TRUE(fs::is_directory(dir));
    // lock is still alive here, so a second opening must fail even within the same process.
    EXPECT_FALSE(openDataDirectory(error));
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
}

TEST_F(DataDirectoryTest, AKilledWritesLeftoversGoAndNothingElse) {
    Application::setPersistentDataPath(root_.string());
    // Read after the path is set, because the save's default place lies inside that directory.
    const std::string save = SaveFile::defaultPath();
    for (const char* tail : {".tmp", ".tmp-Ab3xZ9", ".tmpQ1w2e3"}) std::ofstream(save + tail) << "half a save";
    std::ofstream(save) << "the save";
    std::ofstream(root_ / "notes.tmp") << "not ours";
    // Its name starts like a leftover's, but it is a directory and has to survive.
    fs::create_directory(save + ".tmp-dir");

    std::string error;
    ASSERT_TRUE(openDataDirectory(error)) << error;
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(root_)) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"Qelgamesave.save", "Qelgamesave.save.tmp-dir", "notes.tmp",
                                           DataDirectoryLock::kFileName}));
}

TEST_F(DataDirectoryTest, AnUnusableDirectoryIsRefusedWithItsPath) {
    std::ofstream(root_ / "file") << "x";
    // The cases cover a plain file, a path beneath one, a device, and kernel file systems where
    // ordinary directories and files cannot be made.
    const std::string cases[] = {(root_ / "file").string(), (root_ / "file/below").string(), "/dev/null",
                                 "/proc/qel-data", "/proc", "/sys/qel-data"};
    for (const std::string& dir : cases) {
        SCOPED_TRACE(dir);
        Application::setPersistentDataPath(dir);
        std::string error;
        EXPECT_FALSE(openDataDirectory(error));
        EXPECT_NE(error.find(dir), std::string::npos) << error;
    }
    EXPECT_FALSE(fs::exists("/proc/qel-data"));
}

TEST_F(DataDirectoryTest, FailedSavesAreReportedAfterARun) {
    // The counter is shared by the whole process, so its value is put back at the end; no check in
    // between is fatal, so that line is reached.
    const int before = SaveScript::failedWrites;
    std::string message;
    SaveScript::failedWrites = 0;
    EXPECT_EQ(failedSavesReport(message), 0);
    EXPECT_TRUE(message.empty());
    SaveScript::failedWrites = 2;
    EXPECT_EQ(failedSavesReport(message), 2);
    EXPECT_NE(message.find("could not be saved"), std::string::npos) << message;
    SaveScript::failedWrites = before;
}
