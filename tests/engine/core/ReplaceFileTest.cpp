/*
 * Checks replaceFile against a real folder on disk: what the target holds afterwards, the reason
 * text given on failure, and what else is left in the folder. Each test starts with an empty
 * folder of its own, which is removed again at the end. Write failures are real ones, forced by a
 * lowered process limit on file size or by a device that is always full, so the reasons compared
 * are the system's own error texts.
 */
#include "engine/core/ReplaceFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Files may grow to a few bytes while this lives: a longer write fails as on a full disk.
class FileSizeLimit {
public:
    FileSizeLimit() {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // By default SIGXFSZ ends the process; ignored, the write past the limit returns EFBIG
        // instead, which reads "File too large".
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = old_;
        // Just the soft limit drops, so the destructor may raise it again without privileges. Of a
        // 64-byte text, 16 bytes fit and the rest fails.
        tight.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace

class ReplaceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on side by side out of each other's folder.
        dir_ = fs::temp_directory_path() / ("qel-replacefile-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Every entry of the test folder and below, so a temporary file left anywhere shows.
    int entries() const {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::recursive_directory_iterator(dir_)) ++n;
        return n;
    }
    fs::path dir_;
};

TEST_F(ReplaceFileTest, ReplacesAWholeFileAndFollowsALink) {
    const fs::path file = dir_ / "a.txt", link = dir_ / "link.txt";
    // Longer than "new", so a write over the old bytes without truncation would leave a tail.
    std::ofstream(file) << "an older and longer text";
    fs::create_symlink(file, link);
    std::string reason;

    ASSERT_TRUE(replaceFile(file.string(), "new", reason)) << reason;
    EXPECT_EQ(contents(file), "new");
    ASSERT_TRUE(replaceFile(link.string(), "through the link", reason)) << reason;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(file), "through the link");
    // Exactly 0644: a replacement left with a temporary file's private 0600 would fail here.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    // The file and its link, which counts as an entry itself.
    EXPECT_EQ(entries(), 2);
}

TEST_F(ReplaceFileTest, MakesMissingFoldersOnlyWhenAsked) {
    const fs::path file = dir_ / "one" / "two" / "a.txt";
    std::string reason;
    EXPECT_FALSE(replaceFile(file.string(), "x", reason));
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_FALSE(fs::exists(dir_ / "one"));

    ASSERT_TRUE(replaceFile(file.string(), "x", reason, {.makeFolders = true})) << reason;
    EXPECT_EQ(contents(file), "x");
}

TEST_F(ReplaceFileTest, RefusesAFolderAndWritesADeviceInPlace) {
    std::string reason;
    EXPECT_FALSE(replaceFile(dir_.string(), "x", reason));
    EXPECT_EQ(reason, "it is a directory");

    EXPECT_TRUE(replaceFile("/dev/null", "x", reason)) << reason;
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // Opening /dev/full works; each write to it fails with ENOSPC.
    EXPECT_FALSE(replaceFile("/dev/full", "x", reason));
    EXPECT_EQ(reason, "No space left on device");
}

TEST_F(ReplaceFileTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    const fs::path file = dir_ / "a.txt";
    std::ofstream(file) << "old";
    std::string reason;
    {
        FileSizeLimit full;
        EXPECT_FALSE(replaceFile(file.string(), std::string(64, 'n'), reason));
    }
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(contents(file), "old");
    EXPECT_EQ(entries(), 1);
}

// The count of replaced files tells a watcher that something was written: it moves with each replace that lands and
// stays with one that fails.
TEST_F(ReplaceFileTest, CountsTheFilesItReplaced) {
    const fs::path file = dir_ / "a.txt";
    std::string reason;
    // The count is shared by the whole process, so it is compared with its value here, not with
    // zero.
    const unsigned long long before = replacedFiles();
    ASSERT_TRUE(replaceFile(file.string(), "one", reason)) << reason;
    ASSERT_TRUE(replaceFile(file.string(), "two", reason)) << reason;
    EXPECT_EQ(replacedFiles(), before + 2);
    EXPECT_FALSE(replaceFile(dir_.string(), "x", reason));
    {
        FileSizeLimit full;
        EXPECT_FALSE(replaceFile(file.string(), std::string(64, 'n'), reason));
    }
    EXPECT_EQ(replacedFiles(), before + 2);
}
