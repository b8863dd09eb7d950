// The settings file: what each line gives, what a broken file falls back to, and that it never touches the save.
#include "game/persistence/SettingsFile.h"

#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// Opened in binary so that NUL bytes and line ends come back exactly as they are on disk. A file
// that can't be opened reads as an empty string.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces any earlier content. The stream is a temporary, so it is flushed and closed by the end
// of the statement and the file is complete before the next call reads it. The folder must already
// exist, as ofstream creates none.
void writeAll(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

} // namespace

class SettingsFileTest : public EngineFixture {
protected:
    // The base set-up runs first, and the folder is then created here because writeAll needs it to
    // exist.
    void SetUp() override {
        EngineFixture::SetUp();
        fs::create_directories(dataDir());
    }
    // Must name the same file as SettingsFile::defaultPath(); the first test checks that, and the
    // test that stores without a path depends on it.
    fs::path path() const { return dataDir() / "Qelsettings.txt"; }
};

TEST_F(SettingsFileTest, EveryValueSurvivesAWriteAndARead) {
    // A reference to the shared preferences, which store() writes out, so these assignments are
    // what reaches the file.
    Preferences& p = Preferences::current();
    p.musicVolume = 0.3f;
    p.effectsVolume = 0;
    p.vibration = false;
    p.screenShake = false;
    p.reducedFlashes = true;
    p.textSize = Preferences::TextSize::Large;
    ASSERT_TRUE(SettingsFile::store(path().string()));
    EXPECT_EQ(fs::path(SettingsFile::defaultPath()), path());

    // Without the reset the values would still be in memory, and the checks below would pass even
    // if load() read nothing.
    Preferences::reset();
    SettingsFile::load(path().string());
    const Preferences& r = Preferences::current();
    EXPECT_FLOAT_EQ(r.musicVolume, 0.3f);
    EXPECT_FLOAT_EQ(r.effectsVolume, 0);
    EXPECT_FALSE(r.vibration);
    EXPECT_FALSE(r.screenShake);
    EXPECT_TRUE(r.reducedFlashes);
    EXPECT_EQ(r.textSize, Preferences::TextSize::Large);
    // A file the game wrote itself must load without a warning.
    EXPECT_TRUE(Log::entries().empty()) << Log::entries().front().message;
}

// Calls decode() directly on text, so no file or log is involved and the warnings come back in the
// vector.
TEST_F(SettingsFileTest, LinesThatCannotBeUsedKeepTheirDefaultWithAWarning) {
    struct Case {
        const char* text;
        // Counts one for each unusable line: "volume = 0" and "not a line" give two, while blank
        // lines and comments give none.
        int warnings;
        float music;
        bool shake;
    };
    const Case cases[] = {
        {"", 0, 1, true},
        {"# only a comment\n\n   \n", 0, 1, true},
        {"musicVolume=0.25\r\nscreenShake =off", 0, 0.25f, false}, // no spaces, a Windows line end, no last newline
        {"musicVolume = 1.5\n", 1, 1, true},                        // out of range
        {"musicVolume = -0.1\n", 1, 1, true},
        {"musicVolume = nan\n", 1, 1, true},
        {"musicVolume = 0.5x\n", 1, 1, true},
        {"musicVolume = \n", 1, 1, true},
        {"musicVolume = 0.2\nmusicVolume = loud\n", 1, 1, true},    // a broken repeat is the default, not the last
        {"screenShake = yes\n", 1, 1, true},
        {"ScreenShake = off\n", 1, 1, true},                        // names are exact
        {"volume = 0\nnot a line\n", 2, 1, true},
        {"textSize = huge\nscreenShake = off\n", 1, 1, false},      // a bad line costs only itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> warnings;
        Preferences p = SettingsFile::decode(c.text, warnings);
        EXPECT_EQ(static_cast<int>(warnings.size()), c.warnings);
        EXPECT_FLOAT_EQ(p.musicVolume, c.music);
        EXPECT_EQ(p.screenShake, c.shake);
        // Holds for the "huge" case as well: an unknown size falls back to Normal.
        EXPECT_EQ(p.textSize, Preferences::TextSize::Normal);
    }
}

TEST_F(SettingsFileTest, LoadWarnsOnceForEachBrokenLineAndStartsFromDefaults) {
    Preferences::current().effectsVolume = 0.1f; // left from before: a load starts from the defaults
    // One good line, one unknown name and one bad value, hence the two log entries expected below.
    writeAll(path(), "musicVolume = 0.4\neffects = 2\nvibration = maybe\n");
    SettingsFile::load(path().string());
    EXPECT_FLOAT_EQ(Preferences::current().musicVolume, 0.4f);
    EXPECT_FLOAT_EQ(Preferences::current().effectsVolume, 1);
    EXPECT_TRUE(Preferences::current().vibration);
    ASSERT_EQ(Log::entries().size(), 2u);
    // Each warning must carry the path, so a reader of the log knows which file to mend.
    for (const auto& e : Log::entries()) EXPECT_NE(e.message.find(path().string()), std::string::npos) << e.message;
}

TEST_F(SettingsFileTest, AFileThatIsNotASettingsFileGivesDefaults) {
    struct Case {
        const char* what;
        void (*make)(const fs::path&);
        bool warns;
    };
    // The oversized file is a single long comment, which would parse without complaint, so its
    // warning can only come from the size limit. The binary case passes its length because the
    // text starts with a NUL.
    const Case cases[] = {
        {"missing, as on a first run", [](const fs::path&) {}, false},
        {"a directory", [](const fs::path& p) { fs::create_directories(p); }, true},
        {"too big", [](const fs::path& p) { writeAll(p, std::string(SettingsFile::kMaxFileBytes + 1, '#')); }, true},
        {"binary", [](const fs::path& p) { writeAll(p, std::string("\0\x01\xff=\x80", 5)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left a directory here, which writeAll could not open as a file.
        fs::remove_all(path());
        Log::clear();
        c.make(path());
        // A value that is neither the default nor in any file, so reading 1 afterwards proves that
        // load() put the defaults back.
        Preferences::current().musicVolume = 0.2f;
        SettingsFile::load(path().string());
        EXPECT_FLOAT_EQ(Preferences::current().musicVolume, 1);
        EXPECT_EQ(!Log::entries().empty(), c.warns);
    }
}

TEST_F(SettingsFileTest, StoringLeavesTheSaveAndNoTemporaryFileBehind) {
    const fs::path save = dataDir() / "Qelgamesave.save";
    // The length of 7 is given because the first byte is a NUL, which would otherwise end the
    // string at once.
    writeAll(save, std::string("\x00\x01\x02save", 7));
    Preferences::current().screenShake = false;
    ASSERT_TRUE(SettingsFile::store());
    EXPECT_EQ(readAll(save), std::string("\x00\x01\x02save", 7));
    int files = 0;
    for (const auto& e : fs::directory_iterator(dataDir())) {
        ++files;
        EXPECT_TRUE(e.path() == save || e.path() == path()) << e.path();
    }
    // The loop rejects unexpected names; the count also proves that both files are there.
    EXPECT_EQ(files, 2);
    EXPECT_NE(readAll(path()).find("screenShake = off\n"), std::string::npos);
}

TEST_F(SettingsFileTest, AFailedWriteIsLoggedAndPassedBack) {
    // A directory can't be opened for writing as a file, so the store fails on purpose.
    fs::create_directories(path()); // a directory where the file should be
    SaveResult r = SettingsFile::store(path().string());
    EXPECT_FALSE(r);
    // The logged reason must be the same text the caller receives in the result.
    EXPECT_TRUE(Log::contains("The settings could not be saved: " + *r.error));
}
