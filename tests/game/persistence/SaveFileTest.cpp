/*
 * Exercises writing, reading and clean-up of save files in a scratch directory named after the
 * process, emptied before each test and deleted after it. One test lets three threads overwrite
 * the same path and checks that the surviving file belongs wholly to one of them. The other plants
 * leftover temporaries and checks which are removed. Sample data ties a text and a score to one
 * number, so a mixture of two writers shows up as a mismatch.
 */
#include "game/persistence/SaveFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A save whose size depends on `n`, so that two writers' files differ in length as well as in content.
ApplicationData sample(int n) {
    ApplicationData d;
    // For n = 1 this is 50 times 'b', for n = 3 it is 130 times 'd'.
    d.savedGameData.SceneInfo.escenaActual = std::string(static_cast<std::size_t>(10 + 40 * n), 'a' + n);
    d.savedGameData.MainPlayer.puntosAlmacenados = n;
    return d;
}

} // namespace

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("qel-savefile-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(SaveFileTest, WritersAtTheSameTimeNeverMixTheirFiles) {
    const std::string path = (dir_ / "Qelgamesave.save").string();
    // The three writers count failures from their own threads, hence the atomic; it is checked
    // after all have joined.
    std::atomic<int> failures{0};
    auto writer = [&](int n) {
        for (int i = 0; i < 100; ++i)
            if (!SaveFile::write(path, sample(n))) ++failures;
    };
    std::thread a(writer, 1), b(writer, 2), c(writer, 3);
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(failures, 0);
    SaveFile::ReadOutcome r = SaveFile::read(path);
    ASSERT_FALSE(r.error) << *r.error;
    // Whichever writer came last wins, so the score read back says whose text to expect.
    int n = r.data.savedGameData.MainPlayer.puntosAlmacenados;
    EXPECT_EQ(r.data.savedGameData.SceneInfo.escenaActual, sample(n).savedGameData.SceneInfo.escenaActual);
    // Every temporary file was renamed into place or removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(SaveFileTest, StaleTemporariesBesideTheSaveAreRemoved) {
    const std::string path = (dir_ / "Qelgamesave.save").string();
    ASSERT_TRUE(SaveFile::write(path, sample(1)));
    for (const char* tail : {".tmp", ".tmp-k3Jd0a"}) std::ofstream(path + tail) << "half";
    std::ofstream(dir_ / "Other.save.tmp") << "not ours";
    EXPECT_EQ(SaveFile::removeStaleTemporaries(path), 2);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_TRUE(fs::exists(dir_ / "Other.save.tmp"));
    EXPECT_FALSE(SaveFile::read(path).error);
    // A directory that does not exist counts as nothing to remove, not as an error.
    EXPECT_EQ(SaveFile::removeStaleTemporaries((dir_ / "missing/Qelgamesave.save").string()), 0);
}
