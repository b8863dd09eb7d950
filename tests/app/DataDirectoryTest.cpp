/*
 * Checks opening the data directory, the report on failed saves, and the test for whether an
 * output path would land on one of the directory's own files. The directory is not passed as an
 * argument: each test that needs one sets it through Application::setPersistentDataPath first, and
 * the calls that follow pick it up from there. Real files, links and directories are used, in a
 * scratch directory that is made anew for each test.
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
        // The process id keeps test programs that run at the same time out of each other's
        // directory.
        root_ = fs::temp_directory_path() / ("qel-datadir-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left if it died before
        // TearDown.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(DataDirectoryTest, AMissingDirectoryIsMadeAndHeld) {
    // Neither a nor b exists, so the parents have to be made as well.
    fs::path dir = root_ / "a/b";
    Application::setPersistentDataPath(dir.string());
    std::string error;
    std::optional<DataDirectoryLock> lock = openDataDirectory(error);
    ASSERT_TRUE(lock) << error;
    EXPECT_TRUE(fs::is_directory(dir));
    // The first lock is still alive in this same process, so it must hold against its own process
    // too; POSIX record locks set with F_SETLK would let this second call through.
    EXPECT_FALSE(openDataDirectory(error));
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
}

TEST_F(DataDirectoryTest, AKilledWritesLeftoversGoAndNothingElse) {
    Application::setPersistentDataPath(root_.string());
    const std::string save = SaveFile::defaultPath();
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the directory is opened.
    for (const char* tail : {".tmp", ".tmp-Ab3xZ9", ".tmpQ1w2e3"}) std::ofstream(save + tail) << "half a save";
    std::ofstream(save) << "the save";
    std::ofstream(root_ / "notes.tmp") << "not ours";
    // Shares the leftovers' name prefix but is a directory, and must stay.
    fs::create_directory(save + ".tmp-dir");

    std::string error;
    ASSERT_TRUE(openDataDirectory(error)) << error;
    // A set, because directory_iterator gives no fixed order.
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(root_)) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"Qelgamesave.save", "Qelgamesave.save.tmp-dir", "notes.tmp",
                                           DataDirectoryLock::kFileName}));
}

TEST_F(DataDirectoryTest, AnUnusableDirectoryIsRefusedWithItsPath) {
    std::ofstream(root_ / "file") << "x";
    // /proc and /sys take no new entries even from root, so these cases do not depend on which
    // user runs the tests.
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
    // failedWrites is shared by the whole process, so the old count is kept here and put back at
    // the end.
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

// Outputs of a run that would replace a file of the data directory, whatever name they reach it by.
TEST_F(DataDirectoryTest, OutputsOntoTheDirectorysOwnFilesAreFound) {
    const fs::path dir = root_ / "data";
    fs::create_directories(dir);
    fs::create_directories(root_ / "elsewhere");
    std::ofstream(dir / "Qelgamesave.save") << "the save";
    fs::create_symlink(dir / "Qelgamesave.save", root_ / "link.save");
    // A hard link has no target to follow: only comparing the identity of the files shows that it
    // is the save.
    fs::create_hard_link(dir / "Qelgamesave.save", root_ / "elsewhere/hard.save");
    fs::create_directory_symlink(dir, root_ / "datalink");
    // Several paths name files that do not exist, such as qel.lock, and have to be recognised by
    // name alone. "sub" is never made either, so "sub/.." must be folded in the text of the path.
    struct Case {
        fs::path path;
        bool own;
    } cases[] = {
        {dir / "Qelgamesave.save", true},
        {dir / "sub/../Qelgamesave.save", true},
        {root_ / "link.save", true},
        {root_ / "elsewhere/hard.save", true},
        {root_ / "datalink/Qelgamesave.save", true},
        {dir / "Qelgamesave.save.unreadable", true},
        {dir / "Qelgamesave.save.tmpX1y2Z3", true},
        {dir / "qel.lock", true},
        {dir / "run.rec", false},
        {dir / "Qelgamesave.save.png", false},
        {root_ / "elsewhere/Qelgamesave.save", false},
        {root_ / "missing/dir/shot.png", false},
    };
    // A trailing slash or a symlink in the configured directory must not change any answer.
    for (const char* given : {"data", "data/", "datalink"}) {
        Application::setPersistentDataPath((root_ / given).string());
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(given) + " " + c.path.string());
            EXPECT_EQ(isDataDirectoryFile(c.path.string()), c.own);
        }
    }
    // A relative name is taken from the working directory.
    const fs::path cwd = fs::current_path();
    fs::current_path(dir);
    Application::setPersistentDataPath(".");
    EXPECT_TRUE(isDataDirectoryFile("Qelgamesave.save"));
    EXPECT_TRUE(isDataDirectoryFile((dir / "Qelgamesave.save").string()));
    EXPECT_FALSE(isDataDirectoryFile("../elsewhere/Qelgamesave.save"));
    // The working directory belongs to the whole process, so it is put back before TearDown
    // removes the directory it points into.
    fs::current_path(cwd);
}
