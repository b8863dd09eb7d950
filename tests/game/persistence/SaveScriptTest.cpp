/*
 * Drives the save component against real files in a directory of its own for each test, and checks
 * the shared game values, the log and the bytes on disk. Most round trips set the shared values,
 * write, restore the defaults and load, so that what is seen afterwards must come from the file.
 * Failures are provoked through the system: a file size limit, a directory in the save's place, or
 * another user's rights. A write that fails is remembered in the static writeDue and tried again
 * when the application loses focus, so tests of it reset or compare static state first.
 */
#include "game/persistence/SaveScript.h"

#include "engine/presentation/Animator.h"
#include "game/core/FinalResultsScreenController.h"
#include "game/core/GameController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/frontend/QelSettingsMenuController.h"
#include "game/persistence/JSONController.h"
#include "game/persistence/SaveValues.h"
#include "game/story/MasterDialogController.h"
#include "tests/game/persistence/SaveSamples.h"
#include "tests/support/GameFixture.h"
#include "tests/support/OtherUser.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Reads the whole file. A file that is missing or cannot be opened gives an empty vector, not an
// error.
Bytes readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces whatever the file held. The stream closes on return, so a load right after it sees all
// the bytes.
void writeBytes(const fs::path& p, const Bytes& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Pairs each name with its value in the order of the visit, so comparing two snapshots with ==
// covers all the visited shared values at once.
std::vector<std::pair<std::string, SharedReading>> sharedSnapshot() {
    std::vector<std::pair<std::string, SharedReading>> out;
    visitSharedValues([&](const std::string& n, const SharedReading& v) { out.emplace_back(n, v); });
    return out;
}

// Messages logged since the last Log::clear(), in order.
std::vector<std::string> logged() {
    std::vector<std::string> out;
    for (const auto& e : Log::entries()) out.push_back(e.message);
    return out;
}

// The first entry with this exact text decides; a later one at another level is not looked at.
// False also means that the message was never logged.
bool loggedAs(std::string_view message, Log::Level level) {
    for (const auto& e : Log::entries())
        if (e.message == message) return e.level == level;
    return false;
}

// Every saved value away from its starting value.
void setPlayedState() {
    QelNewGameMenuController::missionActual = "Prologue";
    QelNewGameMenuController::dificultadActual = "Original";
    MasterDialogController::escenaActual = "QelPScene2-FP";
    MasterDialogController::checkpointActual = 37;
    MasterDialogController::puntosAlmacenados = 31337;
    GameController::vidaPuntuacion1Obtenida = true;
    GameController::vidaPuntuacion3Obtenida = true;
    GameController::vidasActualesJugador = 4;
    GameController::currentWeaponPower = 3;
    // 0.001 has no exact binary form, so comparing snapshots after a load also shows that such a
    // float survives the trip through the file.
    GameController::MAXMainPlayerHealth = 0.001f;
    GameController::MainPlayerHealth = 0.001f;
    GameController::MAXenergiaActualCAT = 3.5f;
    GameController::MAXenergiaActualRIZO = 3;
    GameController::MAXenergiaActualHAWK = 2;
    GameController::energiaActualCAT = 1.5f;
    GameController::energiaActualRIZO = 2.5f;
    GameController::energiaActualHAWK = 0;
    FinalResultsScreenController::primeraVezFinalizadoPrologueNormal = true;
    QelSettingsMenuController::ClassicDogSelected = true;
    HUDTextLanguageController::idiomaDelJuego = "ES";
}

// Files may grow to a few bytes while this lives: every save write fails as on a full disk, even for root.
class FileSizeLimit {
public:
    FileSizeLimit() {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // By default SIGXFSZ ends the process. When it is ignored, a write beyond the limit
        // returns an error that the save code can report.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = old_;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without special rights.
        tight.rlim_cur = 64;
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        // The handler comes back only after the limit is lifted; in the other order, a write in
        // between could end the process.
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// A rename within a file system keeps the inode number while a copy gets a new one, so this tells
// a moved file from a copied one. It is 0 when the file cannot be examined.
ino_t fileId(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

// One bool parameter and an idle state are enough, because the tests read the parameter and not an
// animation. It has static lifetime because the animators hold its address.
const AnimatorController kIndicator{"Checkpoint", {{"CheckpointActivado", AnimatorParameter::Type::Bool, 0}}, {{"Idle"}}, {}};

} // namespace

// Gives each test its own data directory, and helpers that build a scene with the save component
// and decode the file without going through that component.
class SaveScriptTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The process id and the test name keep test processes that run side by side out of each
        // other's files. Leftovers of an earlier run with the same name are removed before the
        // directory is made.
        dir_ = fs::temp_directory_path() / ("qel-save-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Application::setPersistentDataPath(dir_.string());
    }
    void TearDown() override {
        GameFixture::TearDown();
        // Removed after the base teardown, so that a file written during it would go as well.
        fs::remove_all(dir_);
    }

    // A scene with the save object (save component, JSON dump, indicator animator).
    SaveScript& saveScene() {
        // The callback fills this pointer before loadScene() returns. The reference handed back
        // belongs to that scene, so take a new one after each call. No frame has run yet when it
        // returns.
        SaveScript* script = nullptr;
        loadScene([&](Scene& s) {
            GameObject& o = s.create("SaveGame");
            o.addComponent<JSONController>();
            script = &o.addComponent<SaveScript>();
            Animator& a = s.create("CheckpointIndicator").addComponent<Animator>();
            a.controller = &kIndicator;
            script->animadorVisualCheckpoint = &a;
        });
        return *script;
    }

    fs::path savePath() const { return dir_ / "Qelgamesave.save"; }

    ApplicationData fileContents() {
        // Decodes the bytes directly, so a fault in LoadData() cannot hide one in the written
        // file. The error text is dereferenced only when the decode failed.
        SaveFormat::Decoded d = SaveFormat::decode(readBytes(savePath()));
        EXPECT_TRUE(d) << *d.error;
        return d.data;
    }

    fs::path dir_;
};

TEST_F(SaveScriptTest, FirstRunFindsNoFileAndCreatesNone) {
    SaveScript& save = saveScene();
    EXPECT_EQ(save.getSavePath(), savePath().string());
    EXPECT_TRUE(save.gameData);
    auto before = sharedSnapshot();
    // Both flags start as true, so finding them false shows that LoadData() clears them itself.
    save.detectaDatosDeJuego = save.detectadaPartidaGuardada = true;
    // A missing file is a normal first run and no failure: the result is true, and the flags tell
    // that nothing was found.
    EXPECT_TRUE(save.LoadData());
    EXPECT_FALSE(save.detectaDatosDeJuego);
    EXPECT_FALSE(save.detectadaPartidaGuardada);
    EXPECT_TRUE(loggedAs("No Existen Datos del juego", Log::Level::Warning));
    EXPECT_TRUE(fs::is_empty(dir_));
    EXPECT_EQ(sharedSnapshot(), before);
}

TEST_F(SaveScriptTest, TheFirstSaveMakesTheDataDirectory) {
    // Neither "not" nor "not/yet" exists, so the write has to create more than one level. The path
    // is set before the scene, so the component starts out with it.
    Application::setPersistentDataPath((dir_ / "not/yet").string());
    SaveScript& save = saveScene();
    ASSERT_TRUE(save.ClearSavedData());
    EXPECT_TRUE(fs::is_regular_file(dir_ / "not/yet/Qelgamesave.save"));
}

TEST_F(SaveScriptTest, SavedGameComesBackWholeAndOnlyTheSavedValues) {
    SaveScript& save = saveScene();
    setPlayedState();
    ASSERT_TRUE(save.SaveData());
    EXPECT_TRUE(loggedAs("Datos Guardados", Log::Level::Info));
    EXPECT_FLOAT_EQ(save.duracionAnimadorVisualCheckpoint, 2);
    // No name with ".tmp" may be left: after a save that worked, only the finished file remains.
    for (const auto& e : fs::directory_iterator(dir_))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    auto played = sharedSnapshot();

    // Without this the values would still be in memory, and a load that did nothing would pass.
    restoreSharedDefaults();
    GameController::puntuacionJugador = 55; // not saved: the score resumes from puntosAlmacenados
    GameController::contadorTiempoFase = 12;
    Log::clear();
    ASSERT_TRUE(save.LoadData());
    EXPECT_EQ(logged(), (std::vector<std::string>{"Partida Guardada Cargada", "Datas Cargados"}));
    EXPECT_TRUE(save.detectadaPartidaGuardada);
    EXPECT_TRUE(save.detectaDatosDeJuego);
    EXPECT_EQ(GameController::puntuacionJugador, 55);
    EXPECT_EQ(GameController::contadorTiempoFase, 12);
    // These two are not in the file and were changed above. Back at 0 they cannot make the
    // snapshots differ.
    GameController::puntuacionJugador = 0;
    GameController::contadorTiempoFase = 0;
    EXPECT_EQ(sharedSnapshot(), played);
}

TEST_F(SaveScriptTest, LoadingAClearedFileRestoresSettingsAndRewritesIt) {
    SaveScript& save = saveScene();
    HUDTextLanguageController::idiomaDelJuego = "ES";
    FinalResultsScreenController::primeraVezFinalizadoPrologueOriginal = true;
    ASSERT_TRUE(save.ClearSavedData());
    EXPECT_TRUE(loggedAs("Partida Guardada eliminada", Log::Level::Info));

    restoreSharedDefaults();
    GameController::vidasActualesJugador = 1; // saved-game values stay as they are
    // Set back by an hour, so that a rewrite shows even where the file system keeps coarse times.
    // The stamp is then read back from the file, since it may have been rounded when stored.
    fs::last_write_time(savePath(), fs::file_time_type::clock::now() - std::chrono::hours(1));
    auto stamp = fs::last_write_time(savePath());
    // 200 frames are about 3.3 s, longer than the 2 s the indicator shows. Otherwise the frames
    // counted below could belong to the first clear.
    frames(200); // the indicator of the clear has run out
    Animator& indicator = *save.animadorVisualCheckpoint;
    ASSERT_FALSE(indicator.getBool("CheckpointActivado"));

    Log::clear();
    ASSERT_TRUE(save.LoadData());
    // The order matters: the cleared file is written again first, then the missing game is
    // reported, and the load is announced last.
    EXPECT_EQ(logged(), (std::vector<std::string>{"Partida Guardada eliminada", "No existe partida guardada",
                                                  "Datas Cargados"}));
    EXPECT_TRUE(loggedAs("No existe partida guardada", Log::Level::Warning));
    EXPECT_FALSE(save.detectadaPartidaGuardada);
    EXPECT_TRUE(save.detectaDatosDeJuego);
    EXPECT_EQ(HUDTextLanguageController::idiomaDelJuego, "ES");
    EXPECT_TRUE(FinalResultsScreenController::primeraVezFinalizadoPrologueOriginal);
    EXPECT_EQ(GameController::vidasActualesJugador, 1);
    EXPECT_NE(fs::last_write_time(savePath()), stamp);
    EXPECT_EQ(flatten(fileContents()), flatten(SaveFile::captureCleared()));

    // The rewrite shows the indicator for 2 s.
    int shown = 0;
    for (int f = 0; f < 200; ++f) {
        frame();
        shown += indicator.getBool("CheckpointActivado") ? 1 : 0;
    }
    // 2 s at 60 frames a second make 120 frames; two either way allow for the frame in which the
    // timer starts or ends.
    EXPECT_NEAR(shown, 120, 2);
}

// Nothing is saved or loaded here, so the single frame comes from the start of the scene alone.
TEST_F(SaveScriptTest, TheIndicatorIsOnForTheFirstFrameOfAScene) {
    SaveScript& save = saveScene();
    frame();
    EXPECT_TRUE(save.animadorVisualCheckpoint->getBool("CheckpointActivado"));
    frame();
    EXPECT_FALSE(save.animadorVisualCheckpoint->getBool("CheckpointActivado"));
}

// In the first case mission and difficulty say "clear" but the scene is a stage, so there is a
// game. In the second they name a mission but the scene is "clear", so there is none.
TEST_F(SaveScriptTest, OnlyTheSceneNameDecidesWhetherAGameIsSaved) {
    struct Case {
        SaveText mission, difficulty, scene;
        bool saved;
    } cases[] = {
        {"clear", "clear", "QelPScene2-FP", true},
        {"Prologue", "Normal", "clear", false},
    };
    SaveScript& save = saveScene();
    for (const Case& c : cases) {
        ApplicationData data = saveSamples()[0];
        data.savedGameData.SceneInfo.checkpointActual = 0;
        data.savedGameData.SceneInfo.missionActual = c.mission;
        data.savedGameData.SceneInfo.dificultadActual = c.difficulty;
        data.savedGameData.SceneInfo.escenaActual = c.scene;
        // Encoded and written directly, which allows mixtures of fields that the save component is
        // not asked to write itself.
        writeBytes(savePath(), SaveFormat::encode(data));
        restoreSharedDefaults();
        ASSERT_TRUE(save.LoadData());
        EXPECT_EQ(save.detectadaPartidaGuardada, c.saved) << c.scene.value_or("null");
        EXPECT_EQ(MasterDialogController::escenaActual, c.saved ? c.scene.value_or("") : "QelPScene1")
            << "saved-game values are restored only with a saved game";
    }
}

// Continue takes only what play can produce: a stage this game lacks is no saved game, numbers are held.
TEST_F(SaveScriptTest, ContinueTakesOnlyCheckedValues) {
    SaveScript& save = saveScene();
    setPlayedState();
    ApplicationData data = SaveFile::captureSavedGame();

    // A scene name that is not a stage. The load must drop the saved game but keep the settings
    // from the same file.
    data.savedGameData.SceneInfo.escenaActual = "QelLoadingScreen";
    writeBytes(savePath(), SaveFormat::encode(data));
    restoreSharedDefaults();
    Log::clear();
    ASSERT_TRUE(save.LoadData());
    EXPECT_FALSE(save.detectadaPartidaGuardada);
    EXPECT_TRUE(save.detectaDatosDeJuego);
    EXPECT_EQ(MasterDialogController::escenaActual, "QelPScene1");
    EXPECT_TRUE(FinalResultsScreenController::primeraVezFinalizadoPrologueNormal) << "the settings are kept";
    EXPECT_EQ(HUDTextLanguageController::idiomaDelJuego, "ES");
    ASSERT_FALSE(Log::entries().empty());
    EXPECT_EQ(Log::entries().front().level, Log::Level::Warning);
    EXPECT_NE(Log::entries().front().message.find("\"QelLoadingScreen\" is no stage"), std::string::npos);
    // The load has also rewritten the file: the unlock is still in it, the saved game is not.
    EXPECT_TRUE(fileContents().firstTimeGameCompletePrologueNormal);
    EXPECT_FALSE(SaveFile::holdsSavedGame(fileContents()));

    data.savedGameData.SceneInfo.escenaActual = "QelPScene2-FP";
    // Values outside their range do not cost the player the game. Lives of -5 become 1, the
    // largest 32-bit score becomes kMaxScore, and the language "DE" becomes "ING".
    data.savedGameData.MainPlayer.vidasActualesJugador = -5;
    data.savedGameData.MainPlayer.puntosAlmacenados = std::numeric_limits<std::int32_t>::max();
    data.languageSelected = "DE";
    writeBytes(savePath(), SaveFormat::encode(data));
    restoreSharedDefaults();
    Log::clear();
    ASSERT_TRUE(save.LoadData());
    EXPECT_TRUE(save.detectadaPartidaGuardada);
    EXPECT_EQ(MasterDialogController::escenaActual, "QelPScene2-FP");
    EXPECT_EQ(GameController::vidasActualesJugador, 1);
    EXPECT_EQ(MasterDialogController::puntosAlmacenados, SaveValues::kMaxScore);
    EXPECT_EQ(HUDTextLanguageController::idiomaDelJuego, "ING");
    EXPECT_TRUE(Log::contains("A saved value was out of range: vidasActualesJugador -5 became 1"));
}

// With one life left the death writes a saved game, with none left it clears the file.
TEST_F(SaveScriptTest, DeathSavesOrClearsOncePerScene) {
    for (int livesLeft : {1, 0}) {
        SCOPED_TRACE(livesLeft);
        SaveScript& save = saveScene();
        setPlayedState();
        GameController::vidasActualesJugador = livesLeft;
        frames(3);
        Log::clear();
        GameController::muerteJugador = true;
        // The death flag stays up for all 30 frames, yet one message is expected:
        // jugadorMuertoGuardarPartida stops the component from writing again in each later frame.
        frames(30);
        if (livesLeft > 0) {
            EXPECT_EQ(Log::count("Datos Guardados"), 1u);
            EXPECT_EQ(Log::count("Partida Guardada eliminada"), 0u);
            EXPECT_EQ(fileContents().savedGameData.MainPlayer.vidasActualesJugador, 1);
        } else {
            EXPECT_EQ(Log::count("Partida Guardada eliminada"), 1u);
            EXPECT_EQ(Log::count("Datos Guardados"), 0u);
            EXPECT_FALSE(SaveFile::holdsSavedGame(fileContents()));
        }
        EXPECT_TRUE(save.jugadorMuertoGuardarPartida);

        // The retry is a new scene: its own save component saves again, once.
        saveScene();
        Log::clear();
        frames(30);
        // The flag is still up, so the new component acts on it too. The sum covers both rounds,
        // whichever of the two messages it logs.
        EXPECT_EQ(Log::count("Datos Guardados") + Log::count("Partida Guardada eliminada"), 1u);
        // The flag is static and would otherwise carry the death into the next round's scene.
        GameController::muerteJugador = false;
    }
}

// The death save lets the stage controller refill the allies first (at the start checkpoint: all three).
TEST_F(SaveScriptTest, DeathSaveRefillsTheAlliesThroughTheStageController) {
    for (bool withController : {true, false}) {
        SCOPED_TRACE(withController);
        SaveScript* save = nullptr;
        loadScene([&](Scene& s) {
            GameObject& stage = s.create("GameController");
            stage.addComponent<MasterDialogController>().HistoriaPrologueFase1 = true;
            GameController& gc = stage.addComponent<GameController>();
            save = &s.create("SaveGame").addComponent<SaveScript>();
            if (withController) save->scriptGameController = &gc;
        });
        frame(); // the stage's first activation clears the death flag
        // Set after the first frame, once the stage has been activated, so that the activation
        // cannot overwrite these values.
        MasterDialogController::checkpointActual = 0;
        GameController::vidasActualesJugador = 2;
        GameController::energiaActualCAT = GameController::energiaActualHAWK = GameController::energiaActualRIZO = 1;
        GameController::muerteJugador = true;
        frame();
        ASSERT_TRUE(save->jugadorMuertoGuardarPartida);
        // Binding a reference to a member of the returned object keeps the whole temporary alive
        // to the end of the block.
        const AllyHealthData& allies = fileContents().savedGameData.AllyHealth;
        // All three allies are at 1 before the death. With the controller they are refilled to 4
        // before the write; without it the file takes them as they stand.
        float expected = withController ? 4.0f : 1.0f;
        EXPECT_EQ(allies.energiaActualCAT, expected);
        EXPECT_EQ(allies.energiaActualHAWK, expected);
        EXPECT_EQ(allies.energiaActualRIZO, expected);
        GameController::muerteJugador = false;
    }
}

TEST_F(SaveScriptTest, ASettingsChangeWithoutASavedGameWritesAClearedFile) {
    SaveScript& save = saveScene();
    ASSERT_TRUE(save.ClearSavedData());
    ASSERT_TRUE(save.LoadData());
    ASSERT_FALSE(save.detectadaPartidaGuardada);
    // What the language buttons do with no saved game detected.
    HUDTextLanguageController::idiomaDelJuego = "ES";
    QelSettingsMenuController::ClassicDogSelected = true;
    // The choice depends on the flag set by the last load. It is false here, so the new settings
    // go out with a cleared file.
    ASSERT_TRUE(save.detectadaPartidaGuardada ? save.SaveData() : save.ClearSavedData());
    ApplicationData file = fileContents();
    EXPECT_EQ(file.languageSelected, "ES");
    EXPECT_TRUE(file.ClassicDogSelected);
    // Clearing the file's data again changes nothing, which shows that no saved-game value slipped
    // in with the settings.
    EXPECT_EQ(flatten(file), flatten(SaveFile::cleared(file)));
}

TEST_F(SaveScriptTest, BadFilesFailTheLoadAndChangeNothing) {
    SaveScript& save = saveScene();
    Bytes good = SaveFormat::encode(saveSamples()[0]);
    Bytes wrongRoot = good;
    std::string name = "ApplicationData";
    // Only the first letter of the root class name is changed, so the length and all other bytes
    // stay valid and the name alone must cause the refusal.
    auto at = std::search(wrongRoot.begin(), wrongRoot.end(), name.begin(), name.end());
    ASSERT_NE(at, wrongRoot.end());
    *at = 'X';
    struct Case {
        const char* name;
        Bytes bytes;
    };
    std::vector<Case> cases = {{"empty", {}},
                               {"text", {'{', '}', '\n'}},
                               {"wrong root class", wrongRoot},
                               {"oversized", Bytes(SaveFormat::kMaxFileBytes + 10, 0)}};
    // Cuts from a single byte up to a file that lacks only its last one, so an early end has to be
    // noticed wherever it falls.
    for (std::size_t cut : {std::size_t{1}, std::size_t{17}, good.size() / 2, good.size() - 1})
        cases.push_back({"truncated", Bytes(good.begin(), good.begin() + static_cast<long>(cut))});

    setPlayedState();
    auto before = sharedSnapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(savePath(), c.bytes);
        const ino_t inode = fileId(savePath());
        Log::clear();
        // Raised before each load, so a failed one must lower them and cannot leave the answer of
        // an earlier load standing.
        save.detectaDatosDeJuego = save.detectadaPartidaGuardada = true;
        SaveResult r = save.LoadData();
        ASSERT_FALSE(r);
        EXPECT_FALSE(r.error->empty());
        EXPECT_FALSE(save.detectaDatosDeJuego);
        EXPECT_FALSE(save.detectadaPartidaGuardada);
        EXPECT_EQ(sharedSnapshot(), before);
        // Set aside by its name, not copied: the same file, whatever its size, and the save's name is free.
        EXPECT_FALSE(fs::exists(savePath()));
        // Each round moves its file to the same name, so the one set aside in the round before has
        // to be replaced.
        EXPECT_EQ(fileId(savePath().string() + ".unreadable"), inode);
        EXPECT_EQ(readBytes(savePath().string() + ".unreadable"), c.bytes);
        ASSERT_FALSE(Log::entries().empty());
        EXPECT_EQ(Log::entries().front().level, Log::Level::Error);
        EXPECT_FALSE(Log::contains("Datas Cargados"));
    }
}

// A save that is there but cannot be opened may hold the player's progress: it is named, left where it is, and no
// write of this run replaces it.
TEST_F(SaveScriptTest, ASaveThatCannotBeOpenedIsNeverWrittenOver) {
    SaveScript& save = saveScene();
    setPlayedState();
    ASSERT_TRUE(save.SaveData());
    const Bytes progress = readBytes(savePath());
    restoreSharedDefaults();
    // The counter is static and may already have counted failures of other tests, so only the
    // difference is compared.
    const int failedBefore = SaveScript::failedWrites;
    SaveScript::writeDue = SaveScript::Due::Nothing;
    {
        OtherUser other(savePath());
        if (!other.works()) GTEST_SKIP() << "cannot act as another user";
        Log::clear();
        EXPECT_FALSE(save.LoadData());
        EXPECT_FALSE(save.detectaDatosDeJuego);
        EXPECT_NE(SaveScript::saveCannotBeRead.find(savePath().string()), std::string::npos);
        EXPECT_NE(SaveScript::saveCannotBeRead.find("Permission denied"), std::string::npos)
            << SaveScript::saveCannotBeRead;
        ASSERT_FALSE(Log::entries().empty());
        EXPECT_NE(Log::entries().front().message.find("plays without saving"), std::string::npos);
        // Every way a run writes: a checkpoint, a clear, the retry in the background.
        EXPECT_FALSE(save.SaveData());
        EXPECT_FALSE(save.ClearSavedData());
        // Losing focus starts the retry of the write that is due, and the frames give the
        // component time to run it. It must be refused like the two direct calls.
        Application::focused = false;
        frames(2);
        Application::focused = true;
    }
    ::chmod(savePath().c_str(), 0644);
    EXPECT_EQ(readBytes(savePath()), progress);
    // Unlike a file whose contents are bad, one that cannot be opened is not renamed.
    EXPECT_FALSE(fs::exists(savePath().string() + ".unreadable"));
    // Three refused writes: the save, the clear and the retry.
    EXPECT_EQ(SaveScript::failedWrites, failedBefore + 3);

    // Once it can be read again, so it is said no more.
    EXPECT_TRUE(save.LoadData());
    // The text is static, so a load that works has to empty it, or later screens would go on
    // naming the file.
    EXPECT_TRUE(SaveScript::saveCannotBeRead.empty());
    EXPECT_EQ(MasterDialogController::puntosAlmacenados, 31337);
}

TEST_F(SaveScriptTest, AWriteThatFailsKeepsTheOldSaveAndTheState) {
    SaveScript& save = saveScene();
    // A finished mission's unlocks, with no saved game.
    FinalResultsScreenController::primeraVezFinalizadoPrologueNormal = true;
    QelSettingsMenuController::ClassicDogSelected = true;
    HUDTextLanguageController::idiomaDelJuego = "ES";
    ASSERT_TRUE(save.ClearSavedData());
    Bytes old = readBytes(savePath());
    const int failedBefore = SaveScript::failedWrites;

    setPlayedState();
    Log::clear();
    // Only the write runs under the limit: a test's own output may go to a file.
    SaveResult r;
    {
        // Declared in its own block, so the limit is lifted before the checks read files or print
        // anything.
        FileSizeLimit full;
        r = save.SaveData();
    }
    ASSERT_FALSE(r);
    EXPECT_NE(r.error->find("cannot write"), std::string::npos) << *r.error;
    EXPECT_FALSE(Log::contains("Datos Guardados"));
    // The failed write must not have touched the old file: it still has the same bytes, not a
    // shortened save.
    EXPECT_EQ(readBytes(savePath()), old);
    EXPECT_EQ(SaveScript::failedWrites, failedBefore + 1);

    // Loading that cleared file rewrites it, which fails: what was read is used all the same.
    restoreSharedDefaults();
    // The failed save above left a write due. It is reset, so the value checked later can only
    // come from this load.
    SaveScript::writeDue = SaveScript::Due::Nothing;
    Log::clear();
    {
        FileSizeLimit full;
        r = save.LoadData();
    }
    EXPECT_TRUE(r) << "the file was read";
    EXPECT_TRUE(save.detectaDatosDeJuego);
    EXPECT_FALSE(save.detectadaPartidaGuardada);
    EXPECT_TRUE(FinalResultsScreenController::primeraVezFinalizadoPrologueNormal);
    EXPECT_TRUE(QelSettingsMenuController::ClassicDogSelected);
    EXPECT_EQ(HUDTextLanguageController::idiomaDelJuego, "ES");
    EXPECT_TRUE(Log::contains("Datas Cargados"));
    EXPECT_EQ(readBytes(savePath()), old);
    EXPECT_EQ(SaveScript::failedWrites, failedBefore + 2);
    // What is due is a cleared file and not a saved game, since the load found no game to keep.
    EXPECT_EQ(SaveScript::writeDue, SaveScript::Due::Cleared);
    // No temporary file outlives a failed write.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

    // The retry in the background, and any later save, carry the unlocks that were read.
    Application::focused = false;
    // The retry writes the shared values as they are now. They were filled by the load, which is
    // why the unlocks reach the file.
    frames(2);
    Application::focused = true;
    EXPECT_EQ(SaveScript::writeDue, SaveScript::Due::Nothing);
    EXPECT_TRUE(fileContents().firstTimeGameCompletePrologueNormal);
    EXPECT_TRUE(fileContents().ClassicDogSelected);
}

TEST_F(SaveScriptTest, AFailedSaveShowsTheNoticeForAFewSeconds) {
    SaveScript& save = saveScene();
    GameObject& notice = SceneManager::activeScene()->create("SaveFailedNotice");
    notice.setActive(false);
    save.avisoPartidaNoGuardada = &notice;
    frames(10);
    EXPECT_FALSE(notice.activeSelf());

    ASSERT_TRUE(save.SaveData());
    frames(2);
    EXPECT_FALSE(notice.activeSelf()) << "a save that worked shows no notice";

    // A directory where the save goes: the rename fails, for root too.
    fs::remove(savePath());
    fs::create_directory(savePath());
    EXPECT_FALSE(save.SaveData());
    EXPECT_LT(save.duracionAnimadorVisualCheckpoint, 0) << "the checkpoint line must not claim a save";
    frames(2);
    EXPECT_TRUE(notice.activeSelf());
    // The notice has been up for about 3 s here and must still show. Two more seconds bring it
    // past 5 s, and by then it must be gone.
    frames(60 * 3);
    EXPECT_TRUE(notice.activeSelf());
    frames(60 * 2);
    EXPECT_FALSE(notice.activeSelf());
    // Play goes on: the next failure shows it again.
    EXPECT_FALSE(save.ClearSavedData());
    frames(1);
    EXPECT_TRUE(notice.activeSelf());
    // The one entry is the directory standing in the save's place, so neither failed write left a
    // temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(SaveScriptTest, AWriteThatFailedIsTriedAgainOnceWhenTheAppGoesToTheBackground) {
    SaveScript& save = saveScene();
    // Static, so a write left due by another test could otherwise be retried in this one.
    SaveScript::writeDue = SaveScript::Due::Nothing;
    setPlayedState();
    // A directory where the save goes makes every write fail until it is removed.
    fs::create_directory(savePath());
    ASSERT_FALSE(save.SaveData());
    EXPECT_EQ(SaveScript::writeDue, SaveScript::Due::SavedGame);
    const int failed = SaveScript::failedWrites;

    // Still failing: one try per stay in the background, not one per frame.
    Application::focused = false;
    frames(30);
    EXPECT_EQ(SaveScript::failedWrites, failed + 1);
    // One frame with focus ends this stay in the background, so the next loss of focus may try
    // again.
    Application::focused = true;
    frames(1);

    fs::remove(savePath());
    Application::focused = false;
    frames(5);
    Application::focused = true;
    ASSERT_TRUE(fs::is_regular_file(savePath()));
    EXPECT_EQ(SaveScript::writeDue, SaveScript::Due::Nothing);
    EXPECT_EQ(fileContents().savedGameData.SceneInfo.escenaActual, MasterDialogController::escenaActual);
    // The second retry worked, so the count stands where the first one left it.
    EXPECT_EQ(SaveScript::failedWrites, failed + 1);

    // Nothing due: going away writes nothing.
    fs::remove(savePath());
    Application::focused = false;
    frames(5);
    Application::focused = true;
    EXPECT_FALSE(fs::exists(savePath()));
}

// The shared values still describe a game in progress when the clear fails. The retry must write
// the cleared file all the same, or a finished game would come back.
TEST_F(SaveScriptTest, AFailedClearIsTheWriteThatIsDue) {
    SaveScript& save = saveScene();
    setPlayedState();
    ASSERT_TRUE(save.SaveData());
    fs::remove(savePath());
    fs::create_directory(savePath());
    ASSERT_FALSE(save.ClearSavedData());
    EXPECT_EQ(SaveScript::writeDue, SaveScript::Due::Cleared);
    fs::remove(savePath());
    Application::focused = false;
    frames(2);
    Application::focused = true;
    EXPECT_EQ(fileContents().savedGameData.SceneInfo.escenaActual, "clear");
    EXPECT_EQ(SaveScript::writeDue, SaveScript::Due::Nothing);
}

TEST_F(SaveScriptTest, RellenaJsonLogsTheSaveGraphAndWritesNoFile) {
    SaveScript& save = saveScene();
    setPlayedState();
    Log::clear();
    std::string text = save.gameData->RellenaJSON();
    // Exactly one entry, and it is the returned text itself, so the dump can be read from the log
    // or from the result.
    ASSERT_EQ(Log::entries().size(), 1u);
    EXPECT_EQ(Log::entries()[0].message, text);
    auto j = nlohmann::ordered_json::parse(text);
    // Parsed before comparing, so the spacing of the text does not matter, only its keys and
    // values.
    EXPECT_EQ(j, SaveFormat::toJson(SaveFile::captureSavedGame()));
    EXPECT_EQ(j["savedGameData"]["SceneInfo"]["escenaActual"], "QelPScene2-FP");
    EXPECT_EQ(j["savedGameData"]["MainPlayer"]["puntosAlmacenados"], 31337);
    EXPECT_EQ(j["languageSelected"], "ES");
    // The dump goes to the log alone; the data directory must stay empty.
    EXPECT_TRUE(fs::is_empty(dir_));
}
