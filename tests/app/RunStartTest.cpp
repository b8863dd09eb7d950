// The start of a run: what it takes from the save, and where a stage started directly resumes.
#include "app/RunStart.h"

#include "game/core/GameController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/persistence/SaveFile.h"
#include "game/story/MasterDialogController.h"
#include "tests/support/GameFixture.h"

#include <fstream>
#include <optional>

namespace {
// A saved game at `scene`, checkpoint 79 (50 past stage 1), score 5000, 2 lives, in Spanish.
ApplicationData savedAt(const char* scene) {
    ApplicationData d;
    // The string_view compares the characters; comparing two const char pointers would compare
    // addresses.
    const float checkpoint = std::string_view(scene) == "QelPScene1-FP" ? 79.0f : 50.0f;
    d.savedGameData.SceneInfo = {"Prologue", "Original", scene, checkpoint};
    // The tests read back 2 lives, 5000 points and 4.5 health. They differ from the fresh-start
    // values 3, 0 and 6, so a resumed run cannot be mistaken for a new one.
    d.savedGameData.MainPlayer = {true, false, false, 2, 5000, 3, 6, 4.5f};
    d.savedGameData.AllyHealth = {4, 4, 4, 2, 3, 1};
    d.languageSelected = "ES";
    return d;
}
} // namespace

// Puts save files where startRun looks for them, so that each test controls what a run finds
// there.
class RunStartTest : public GameFixture {
protected:
    std::string savePath() const { return SaveFile::defaultPath(); }
    // A failed assertion here leaves this helper, not the test that called it.
    void write(const ApplicationData& d) { ASSERT_TRUE(SaveFile::write(savePath(), d).ok()); }
};

TEST_F(RunStartTest, AStageResumesOnlyTheSavedGameOfThatStage) {
    struct Case {
        const char* what;
        // An empty optional means no file is written at all, unlike a cleared save, which exists
        // and still holds the settings.
        std::optional<ApplicationData> save;
        const char* scene;
        bool resumed;
    } cases[] = {
        {"the save is at this stage", savedAt("QelPScene1-FP"), "QelPScene1-FP", true},
        {"the save is at another stage", savedAt("QelPScene2-FP"), "QelPScene1-FP", false},
        {"only settings in the save", SaveFile::cleared(savedAt("QelPScene1-FP")), "QelPScene1-FP", false},
        {"no save: a first run", std::nullopt, "QelPScene1-FP", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // startRun leaves its results in static members, so each row needs the defaults back, or a
        // resumed row would leak its score and checkpoint into the next.
        restoreSharedDefaults();
        std::filesystem::remove(savePath());
        if (c.save) write(*c.save);
        // The log is searched below for the message of a missing save, so entries from earlier
        // rows must go first.
        Log::clear();
        RunStart r = startRun(c.scene);
        EXPECT_EQ(r.saveRead, c.save.has_value());
        EXPECT_EQ(r.resumed, c.resumed);
        // Settings come from any save that could be read.
        EXPECT_EQ(HUDTextLanguageController::idiomaDelJuego, c.save ? "ES" : "ING");
        // The scene asked for wins even over a save at another stage: the second row ends at
        // QelPScene1-FP with checkpoint 0, not at QelPScene2-FP with 50.
        EXPECT_EQ(MasterDialogController::escenaActual, c.scene);
        EXPECT_FLOAT_EQ(MasterDialogController::checkpointActual, c.resumed ? 79 : 0);
        EXPECT_EQ(MasterDialogController::puntosAlmacenados, c.resumed ? 5000 : 0);
        EXPECT_EQ(GameController::vidasActualesJugador, c.resumed ? 2 : 3);
        EXPECT_FLOAT_EQ(GameController::MainPlayerHealth, c.resumed ? 4.5f : 6);
        EXPECT_EQ(QelNewGameMenuController::dificultadActual, c.resumed ? "Original" : "Normal");
        EXPECT_EQ(Log::contains("No Existen Datos del juego"), !c.save.has_value());
        EXPECT_FALSE(std::filesystem::exists(savePath() + ".unreadable"));
        // Reading writes nothing: a first run leaves no file behind.
        EXPECT_EQ(std::filesystem::exists(savePath()), c.save.has_value());
    }
}

TEST_F(RunStartTest, AnUnreadableSaveIsReportedAndKeptAsideAndTheStageStartsFromTheBeginning) {
    // An ofstream does not create missing directories, so the folder must exist before the bad
    // save is written.
    std::filesystem::create_directories(dataDir());
    std::ofstream(savePath(), std::ios::binary) << "not a save at all";
    RunStart r = startRun("QelPScene1-FP");
    EXPECT_FALSE(r.saveRead);
    EXPECT_FALSE(r.resumed);
    bool reported = false;
    for (const auto& e : Log::entries())
        reported |= e.level == Log::Level::Error && e.message.find("could not be loaded") != std::string::npos;
    EXPECT_TRUE(reported);
    std::ifstream kept(savePath() + ".unreadable", std::ios::binary);
    // The copy kept aside must hold the same bytes as the bad save.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a save at all");
    EXPECT_EQ(MasterDialogController::escenaActual, "QelPScene1-FP");
    EXPECT_FLOAT_EQ(MasterDialogController::checkpointActual, 0);
    EXPECT_EQ(HUDTextLanguageController::idiomaDelJuego, "ING");
}

// A scene that is no stage of the mission takes the saved game as the splash leaves it.
TEST_F(RunStartTest, ASceneThatIsNoStageKeepsTheSavedGameAsItIs) {
    write(savedAt("QelPScene2-FP"));
    RunStart r = startRun("SomeMenu");
    EXPECT_TRUE(r.saveRead);
    // Not resumed, yet the saved scene, checkpoint 50 and 2 lives are in place below: the flag
    // reports a stage picked up from its own save, not whether saved values were loaded.
    EXPECT_FALSE(r.resumed);
    EXPECT_EQ(MasterDialogController::escenaActual, "QelPScene2-FP");
    EXPECT_FLOAT_EQ(MasterDialogController::checkpointActual, 50);
    EXPECT_EQ(GameController::vidasActualesJugador, 2);
}
