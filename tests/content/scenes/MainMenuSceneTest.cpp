// The main menu room as the game builds it: the door, the camera's spots and modes with their back moves, the
// new-game chain and its start, and the saved-game panel with continue.
#include "content/scenes/MainMenuScene.h"

#include "content/scenes/LoadingScene.h"
#include "content/scenes/OpeningScene.h"
#include "content/sounds/GameSounds.h"
#include "engine/core/Device.h"
#include "engine/presentation/Animator.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "game/core/FinalResultsScreenController.h"
#include "game/core/GameController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/frontend/FadeScene.h"
#include "game/frontend/LoadingScreenManager.h"
#include "game/frontend/QelSettingsMenuController.h"
#include "game/frontend/QelIntroMainMenuController.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/frontend/SavedGameStatsController.h"
#include "game/persistence/SaveFile.h"
#include "game/story/MasterDialogController.h"
#include "tests/support/GameFixture.h"

namespace {
// Plays the main menu through simulated frames and finger taps instead of calling its handlers, so
// layout, fades and button state all take part in each test. open() loads the scene and fetches
// the controllers, openDoorAndEnter() gets past the fade and the door, and click() then walks the
// panels. Between clicks the tests let scene time run, because panels and camera need it to
// arrive. Much of the checked state sits in static fields and the save file, so tests set those
// before open().
class MainMenuSceneTest : public GameFixture {
protected:
    // Both stay null until open() fetches them, and a test that loads the scene again gets them
    // anew there. Helpers such as cameraAt() read menu unchecked, so open() has to come first.
    QelIntroMainMenuController* menu = nullptr;
    QelNewGameMenuController* newGame = nullptr;

    // The loading scene is registered beside the menu because starting or continuing a game fades
    // into it. The opening and the stages are not registered here: tests check only the
    // destination name left for the loading screen.
    void SetUp() override {
        GameFixture::SetUp();
        registerSounds();
        registerMainMenuScene();
        registerLoadingScene();
    }
    void TearDown() override {
        // The quit flag is static and would outlive the test that raised it, so it is lowered here
        // for the next one.
        Application::quitRequested = false;
        GameFixture::TearDown();
    }

    // A save at stage 1, checkpoint 197, 2 lives, 1234 points, on "Original".
    static void writeSave() {
        // The values pass through the shared statics because captureSavedGame() takes no arguments
        // and gathers them from there.
        MasterDialogController::escenaActual = "QelPScene1-FP";
        MasterDialogController::checkpointActual = 197;
        MasterDialogController::puntosAlmacenados = 1234;
        GameController::vidasActualesJugador = 2;
        GameController::MainPlayerHealth = 0.001f;
        GameController::MAXMainPlayerHealth = 0.001f;
        GameController::energiaActualCAT = 1.5f;
        QelNewGameMenuController::dificultadActual = "Original";
        HUDTextLanguageController::idiomaDelJuego = "ES";
        ASSERT_TRUE(SaveFile::write(SaveFile::defaultPath(), SaveFile::captureSavedGame()));
        // Puts the statics back once the file is written, so that a value such as the 2 lives can
        // reach a later check only by being read from the save.
        restoreSharedDefaults();
    }

    // The frame after the load lets the scene start before its controllers are looked up. The
    // assertion returns from open() alone, which is why the function is void and the lookups come
    // last.
    void open() {
        SceneManager::loadScene(std::string(kMainMenuSceneName));
        frame();
        menu = Runtime::get().findObjectOfType<QelIntroMainMenuController>();
        newGame = Runtime::get().findObjectOfType<QelNewGameMenuController>();
        ASSERT_TRUE(menu && newGame);
    }
    // Press and release go in separate frames, so the game sees the finger down for one frame and
    // lifted in the next.
    void tap(Vector2 p = {540, 960}) {
        frame([p] { Input::fingerDown(0, p); });
        frame([] { Input::fingerUp(0); });
    }
    // Clicks the named button when it can be clicked, the way a tap would reach it.
    bool click(const char* name) {
        // A missing or disabled button gives false rather than a test failure, so tests can also
        // use the result to show that something is not on offer.
        GameObject* g = Runtime::get().find(name);
        Button* b = g ? g->getComponent<Button>() : nullptr;
        if (!b || !b->interactable || !b->isActiveAndEnabled()) return false;
        // The walk starts at the button itself and climbs to the root, since a fully transparent
        // group anywhere above it hides it too.
        for (Transform* t = &g->transform(); t; t = t->parent()) // a faded-out panel takes no taps
            if (auto* cg = t->gameObject().getComponent<CanvasGroup>(); cg && cg->alpha <= 0) return false;
        // Aims at the middle of the button's screen rectangle: x 100 and width 200 give a tap at x
        // 200. True means only that the tap was sent; whatever lies on top may still take it, so
        // callers check the effect themselves.
        float x, y, w, h;
        b->getComponent<RectTransform>()->screenRect(x, y, w, h);
        tap({x + w / 2, y + h / 2});
        return true;
    }
    // How many texts reading `word` (in any case) are drawn, however faintly.
    static int drawnTexts(const std::string& word) {
        // Builds a draw list of its own from the current scene, so it counts what would really be
        // drawn and not the text objects that exist.
        SceneRenderer renderer;
        DrawList list;
        renderer.build(list);
        auto lower = [](std::string t) {
            // The cast to unsigned char matters: tolower is undefined for negative values, which
            // accented letters can give where char is signed.
            for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            return t;
        };
        int n = 0;
        // Only the drawn text is lowered, so the word must be passed in lower case. The whole text
        // has to match, not a part of it.
        for (const DrawCommand& d : list.commands())
            if (d.kind == DrawKind::UiText && list.text(d.text).color.a > 0.01f && lower(list.text(d.text).text) == word)
                ++n;
        return n;
    }
    Vector3 cameraAt() const { return menu->tweenableCamera.get()->transform().position(); }
    // There is no null check, so the name must belong to an active object of the open scene.
    Vector3 spot(const char* name) const { return Runtime::get().find(name)->transform().position(); }
    // Reads the panel's first animator as standing for the whole panel. The flag tells which way
    // the panel has been sent, not that its movement has ended; an empty list or a dead reference
    // counts as not shown.
    static bool shown(const std::vector<Ref<Animator>>& panel) {
        return !panel.empty() && panel.front() && panel.front()->getBool("mostrarMenu");
    }
    // Waits out the fade first, because a tap during it is ignored and the door would stay shut.
    // The four seconds cover the door and the camera's way to the menu spot.
    void openDoorAndEnter() {
        frames(60); // the fade-in
        tap();
        runSeconds(4);
    }
};

TEST_F(MainMenuSceneTest, TapsDuringTheFadeInDoNothingAndATapAfterItOpensTheDoorIntoTheRoom) {
    open();
    // This tap lands while the fade-in still runs. The checks after it show that the door stays
    // shut and that input was not locked, so the later tap can still work.
    tap();
    frames(5);
    EXPECT_TRUE(menu->cerrarPuerta);
    EXPECT_FALSE(menu->bloqueaPulsacion);
    frames(60);
    tap();
    EXPECT_TRUE(menu->bloqueaPulsacion);
    EXPECT_FALSE(menu->tapToStartText.get()->activeSelf());
    tap(); // the door is moving: ignored
    runSeconds(4);
    EXPECT_TRUE(menu->puertaAbierta);
    EXPECT_EQ(menu->_currentPosition, 2);
    // The camera may settle a little short of its spot, so just over one unit of distance counts
    // as arrived.
    EXPECT_LT(Vector3::distance(cameraAt(), spot("SpotMenu")), 1.01f);
    EXPECT_TRUE(shown(menu->animMostrarMenuMainMenu));
}

TEST_F(MainMenuSceneTest, ModesMoveTheCameraToTheirSpotsAndBackMovesReverseThem) {
    open();
    openDoorAndEnter();
    ASSERT_TRUE(click("ButtonStoryMode"));
    runSeconds(2);
    EXPECT_TRUE(menu->activaMenuNewGame);
    EXPECT_LE(menu->tempNewGameMenu, 0);
    EXPECT_LT(Vector3::distance(cameraAt(), spot("SpotStory")), 1.01f);
    EXPECT_FALSE(shown(menu->animMostrarMenuMainMenu));

    ASSERT_TRUE(click("ButtonBackFromStory"));
    runSeconds(2);
    EXPECT_FALSE(menu->modoHistoriaActivado);
    // Coming back from a mode ends at the return spot, not at the menu spot reached through the
    // door. The end of this test relies on that difference.
    EXPECT_LT(Vector3::distance(cameraAt(), spot("SpotReturn")), 1.01f);
    EXPECT_TRUE(shown(menu->animMostrarMenuMainMenu));

    ASSERT_TRUE(click("ButtonSettings"));
    runSeconds(2);
    EXPECT_TRUE(menu->activaMenuSettings);
    // The settings script is switched on only while its panel is in use, so it is checked both on
    // the way in and on the way out.
    EXPECT_TRUE(menu->scriptSettings.get()->enabled());
    EXPECT_LT(Vector3::distance(cameraAt(), spot("SpotSettingsExact")), 1.01f);
    ASSERT_TRUE(click("ButtonBackFromSettings"));
    runSeconds(2);
    EXPECT_FALSE(menu->scriptSettings.get()->enabled());

    // All the way back: the return spot gives way to the menu spot again, and the door closes.
    ASSERT_TRUE(click("ButtonBackToDoor"));
    EXPECT_TRUE(menu->positions.back() == menu->posOriginalMainMenu);
    runSeconds(6);
    EXPECT_EQ(menu->_currentPosition, 0);
    EXPECT_TRUE(menu->tapToStartText.get()->activeSelf());
    EXPECT_FALSE(menu->puertaAbierta);
    EXPECT_FALSE(menu->bloqueaPulsacion);
    tap(); // and it opens again
    EXPECT_TRUE(menu->bloqueaPulsacion);
}

// Where the device hands files to the player (the browser), the settings carry the save out and in, in the game's
// language; elsewhere the panel is as it was.
TEST_F(MainMenuSceneTest, TheSettingsCarryTheSaveOutAndInWhereTheDeviceCan) {
    // The desktop case runs first, with no hooks set, and expects both buttons to refuse the
    // click. With hooks set, each click must reach its own hook exactly once.
    for (bool carries : {false, true}) {
        SCOPED_TRACE(carries ? "a device that carries saves" : "a desktop");
        int exported = 0, imported = 0;
        if (carries) {
            Device::exportSaveHook = [&exported] { ++exported; };
            Device::importSaveHook = [&imported] { ++imported; };
        }
        // Set before open() so that the scene comes up in Spanish and the two captions can be
        // compared.
        HUDTextLanguageController::idiomaDelJuego = "ES";
        open();
        openDoorAndEnter();
        ASSERT_TRUE(click("ButtonSettings"));
        runSeconds(2);
        EXPECT_EQ(click("ButtonExportSave"), carries);
        EXPECT_EQ(click("ButtonImportSave"), carries);
        EXPECT_EQ(exported, carries ? 1 : 0);
        EXPECT_EQ(imported, carries ? 1 : 0);
        if (carries) {
            EXPECT_EQ(Runtime::get().find("ButtonExportSave")->getComponent<Text>()->text, "Exportar Partida");
            EXPECT_EQ(Runtime::get().find("ButtonImportSave")->getComponent<Text>()->text, "Importar Partida");
        }
        EXPECT_TRUE(click("ButtonBackFromSettings"));
        runSeconds(2);
        EXPECT_FALSE(menu->scriptSettings.get()->enabled());
        // The hooks hold references to this pass's counters, so they must be gone before the
        // counters go out of scope.
        Device::reset();
    }
}

TEST_F(MainMenuSceneTest, NewGameOnNormalStartsTheMissionAndAsksForTheOpening) {
    // Leftovers of an earlier game: one life and stage 3. They make the later checks for 3 lives
    // and stage 1 prove a real reset.
    GameController::vidasActualesJugador = 1;
    MasterDialogController::escenaActual = "QelPScene3-FP";
    open();
    openDoorAndEnter();
    ASSERT_TRUE(click("ButtonStoryMode"));
    runSeconds(2);
    ASSERT_TRUE(click("ButtonNewGame"));
    EXPECT_EQ(QelNewGameMenuController::tempMissionActual, "clear");
    runSeconds(1);
    ASSERT_TRUE(click("ButtonPrologue"));
    runSeconds(1.5f);
    EXPECT_FALSE(click("ButtonOriginal")); // not won yet: never offered
    ASSERT_TRUE(click("ButtonNormal"));
    runSeconds(0.5f);
    EXPECT_TRUE(shown(newGame->animExplicatioNormalDifficulty));
    EXPECT_FALSE(shown(newGame->animExplicatioOriginalDifficulty));
    ASSERT_TRUE(click("ButtonStartMission"));
    // The choices are held in temporary fields while the player browses; pressing start is what
    // makes them the actual mission and difficulty.
    EXPECT_EQ(QelNewGameMenuController::missionActual, "Prologue");
    EXPECT_EQ(QelNewGameMenuController::dificultadActual, "Normal");
    EXPECT_EQ(GameController::vidasActualesJugador, 3);
    EXPECT_EQ(MasterDialogController::escenaActual, "QelPScene1-FP");
    EXPECT_TRUE(Runtime::get().findObjectOfType<FadeScene>()->finDelJuego);
    // The destination is read only after the fade has had time to finish and hand over to the
    // loading screen.
    runSeconds(1.5f);
    EXPECT_EQ(LoadingScreenManager::nombreFaseDestino, kOpeningSceneName);
}

TEST_F(MainMenuSceneTest, BackingOutOfTheDifficultyWithdrawsTheStartButton) {
    // Marks "Normal" as won directly in memory, which is what puts "Original" on offer in this
    // test.
    FinalResultsScreenController::primeraVezFinalizadoPrologueNormal = true;
    open();
    openDoorAndEnter();
    ASSERT_TRUE(click("ButtonStoryMode"));
    runSeconds(2);
    ASSERT_TRUE(click("ButtonNewGame"));
    runSeconds(1);
    ASSERT_TRUE(click("ButtonPrologue"));
    runSeconds(1.5f);
    ASSERT_TRUE(click("ButtonOriginal"));
    EXPECT_EQ(QelNewGameMenuController::tempDificultadActual, "Original");
    runSeconds(0.5f);
    EXPECT_TRUE(shown(newGame->animStartButton));
    ASSERT_TRUE(click("ButtonBackFromDifficulty"));
    // The choice is dropped at the click itself, while the panels need the next second and a half
    // to change over.
    EXPECT_EQ(QelNewGameMenuController::tempDificultadActual, "clear");
    runSeconds(1.5f);
    EXPECT_FALSE(shown(newGame->animStartButton));
    EXPECT_TRUE(shown(newGame->animSelectNewMission));
}

TEST_F(MainMenuSceneTest, TheSavedPanelShowsTheSaveAndContinueResumesItsStage) {
    writeSave();
    open();
    EXPECT_EQ(GameController::vidasActualesJugador, 2); // read when the scene starts
    auto* saved = Runtime::get().findObjectOfType<SavedGameStatsController>();
    EXPECT_TRUE(saved->avisoPartidaBorrada.get()->activeSelf());
    openDoorAndEnter();
    ASSERT_TRUE(click("ButtonStoryMode"));
    runSeconds(2);
    EXPECT_TRUE(shown(saved->animMostrarMenusContinueGame));
    EXPECT_EQ(saved->SavedScene.get()->text, "Fase 1");
    EXPECT_EQ(saved->SavedCheckpoint.get()->text, "Punto de Control 2");
    EXPECT_EQ(saved->SavedScoreText.get()->text, "Puntuación 1234");
    EXPECT_EQ(saved->SavedLivesText.get()->text, "x 2");
    EXPECT_FLOAT_EQ(saved->SavedEnergyCatSlider.get()->value(), 1.5f);
    // The save's maximum health of 0.001 must become the slider's maximum, which shows that the
    // range is taken from the save too.
    EXPECT_FLOAT_EQ(saved->SavedEnergyDogSlider.get()->maxValue, 0.001f);
    EXPECT_TRUE(saved->savedDificultyOriginal.get()->activeSelf());
    EXPECT_FALSE(saved->savedDificultyNormal.get()->activeSelf());

    ASSERT_TRUE(click("ButtonContinue"));
    runSeconds(0.5f);
    // The blank middle of the confirmation card lies over "New Game": the card keeps the tap.
    float x, y, w, h;
    Runtime::get().find("ConfirmCard")->getComponent<RectTransform>()->screenRect(x, y, w, h);
    tap({x + w / 2, y + h / 2});
    runSeconds(0.5f);
    // Had the tap gone through the card, the new-game page below would have opened.
    EXPECT_FALSE(newGame->activateSelectNewMission);
    EXPECT_TRUE(shown(saved->animBotonConfirmarCont));
    ASSERT_TRUE(click("ButtonConfirm"));
    runSeconds(1.5f);
    EXPECT_EQ(LoadingScreenManager::nombreFaseDestino, "QelPScene1-FP");
    EXPECT_FLOAT_EQ(MasterDialogController::checkpointActual, 197);
}

// The same number names different places in different stages: 79 is checkpoint 1 in stage 1 but
// the start of stage 3, and 50 is checkpoint 2 in stage 2 but checkpoint 1 in stage 3. The last
// argument picks Spanish when true and English when false.
TEST(SavedGameStatsTexts, StageAndCheckpointNamesInBothLanguages) {
    struct Case {
        const char* escena;
        float checkpoint;
        const char* fase;
        const char* punto;
        const char* stage;
        const char* point;
    } cases[] = {
        {"QelPScene1-FP", 79, "Fase 1", "Punto de Control 1", "Stage 1", "Checkpoint 1"},
        {"QelPScene1-FP", 197, "Fase 1", "Punto de Control 2", "Stage 1", "Checkpoint 2"},
        {"QelPScene2-FP", 0, "Fase 2", "Inicio de Fase", "Stage 2", "Starting Point"},
        {"QelPScene2-FP", 50, "Fase 2", "Punto de Control 2", "Stage 2", "Checkpoint 2"},
        {"QelPScene3-FP", 50, "Fase 3", "Punto de Control 1", "Stage 3", "Checkpoint 1"},
        {"QelPScene3-FP", 79, "Fase 3", "Inicio de Fase", "Stage 3", "Starting Point"},
        {"QelPScene1", 79, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.escena) + " " + std::to_string(c.checkpoint));
        EXPECT_STREQ(SavedGameStatsController::textoFase(c.escena, true), c.fase);
        EXPECT_STREQ(SavedGameStatsController::textoCheckpoint(c.escena, c.checkpoint, true), c.punto);
        EXPECT_STREQ(SavedGameStatsController::textoFase(c.escena, false), c.stage);
        EXPECT_STREQ(SavedGameStatsController::textoCheckpoint(c.escena, c.checkpoint, false), c.point);
    }
}
} // namespace

namespace {
// The save a finished mission leaves (completion flags, no saved game) is read by the menu, which offers what each
// completion unlocks: "Original" in the new-game chain after "Normal", the classic look in the settings after
// "Original".
struct Completions {
    bool normalDone, originalDone;
};

// The base fixture is already a test class, so only the parameter interface is added to it; all
// the menu helpers stay usable.
class MainMenuUnlocksTest : public MainMenuSceneTest, public ::testing::WithParamInterface<Completions> {};

TEST_P(MainMenuUnlocksTest, TheSavedCompletionsAreOfferedInTheMenus) {
    const Completions c = GetParam();
    FinalResultsScreenController::primeraVezFinalizadoPrologueNormal = c.normalDone;
    FinalResultsScreenController::primeraVezFinalizadoPrologueOriginal = c.originalDone;
    ASSERT_TRUE(SaveFile::write(SaveFile::defaultPath(), SaveFile::cleared(SaveFile::captureSavedGame())));
    // Wipes the flags from memory after saving, so the unlocks seen below must come from the file.
    restoreSharedDefaults();
    open();
    EXPECT_EQ(FinalResultsScreenController::primeraVezFinalizadoPrologueNormal, c.normalDone);
    openDoorAndEnter();
    ASSERT_TRUE(click("ButtonSettings"));
    runSeconds(2);
    // The click succeeds only when the look is unlocked, and the selection must then follow it: a
    // locked look stays unselected.
    EXPECT_EQ(click("ButtonClassicDogSkin"), c.originalDone);
    EXPECT_EQ(QelSettingsMenuController::ClassicDogSelected, c.originalDone);
    ASSERT_TRUE(click("ButtonBackFromSettings"));
    runSeconds(2);
    ASSERT_TRUE(click("ButtonStoryMode"));
    runSeconds(2);
    ASSERT_TRUE(click("ButtonNewGame"));
    runSeconds(1);
    EXPECT_EQ(drawnTexts("prologue"), 1) << "the mission page names its mission once";
    ASSERT_TRUE(click("ButtonPrologue"));
    runSeconds(1.5f);
    // Until it is won, a plate that cannot be pressed holds the place of "Original".
    EXPECT_EQ(Runtime::get().find("OriginalLocked") != nullptr, !c.normalDone); // finds active objects only
    // Holds in all four cases: the plate is either absent or there without being pressable.
    EXPECT_FALSE(click("OriginalLocked"));
    EXPECT_EQ(click("ButtonOriginal"), c.normalDone);
}

// All four combinations run, including "Original" won without "Normal", to show that each unlock
// follows its own flag and not the other.
INSTANTIATE_TEST_SUITE_P(EachCompletion, MainMenuUnlocksTest,
                         ::testing::Values(Completions{false, false}, Completions{true, false},
                                           Completions{false, true}, Completions{true, true}));
} // namespace
