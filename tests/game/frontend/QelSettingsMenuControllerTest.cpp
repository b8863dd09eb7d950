// The settings panel: language, clear data and the hero's look, each stored at once with or without a saved game;
// the buttons and panels follow the state.
#include "tests/game/frontend/SettingsFixture.h"

#include "game/frontend/QelSettingsMenuController.h"

// Puts the settings panel next to a real save file and presses its buttons by calling their
// handlers. The language, the chosen look and the win that unlocks it are static values shared
// with the save, so a test sets them before load() or changes them between frames. Each action is
// then checked in three places: the static value, the buttons and the file on disk. Where nothing
// should be written, the test makes sure that no file exists beforehand, so its absence afterwards
// is the proof.
class QelSettingsMenuControllerTest : public SettingsFixture {
protected:
    QelSettingsMenuController* settings = nullptr;
    Animator* panel = nullptr;
    Animator* lookPanel = nullptr;
    AudioSource* accept1 = nullptr;
    AudioSource* accept2 = nullptr;

    void load() {
        loadScene([this](Scene& s) {
            save = &addSave(s);
            GameObject& g = s.create("SettingsMenu");
            settings = &g.addComponent<QelSettingsMenuController>();
            settings->scriptDeGuardado = save;
            settings->buttonEnglish = &addButton(s, "English");
            settings->buttonSpanish = &addButton(s, "Spanish");
            settings->buttonClearData = &addButton(s, "ClearData");
            settings->buttonNewDogSkin = &addButton(s, "NormalLook");
            settings->buttonCLASSICDogSkin = &addButton(s, "ClassicLook");
            panel = &addPanel(s, "SettingsPanel");
            lookPanel = &addPanel(s, "LookPanel");
            settings->animMostrarMenusSettings = {panel};
            settings->animMostrarMenuSelectDogSkin = {lookPanel};
            accept1 = &addSound(s, "Accept1");
            accept2 = &addSound(s, "Accept2");
            settings->audioAceptar1 = accept1;
            settings->audioAceptar2 = accept2;
        });
        // Comes before the first frame, so the controller starts from what the file holds; without
        // a file the static values stay as they were.
        save->LoadData(); // as the menu does when it opens
        frame();
    }
    bool interactable(const Ref<Button>& b) { return b->interactable; }
};

TEST_F(QelSettingsMenuControllerTest, ClearingASavedGameKeepsTheSettingsAndDropsTheGame) {
    HUDTextLanguageController::idiomaDelJuego = "ES";
    QelSettingsMenuController::ClassicDogSelected = true;
    FinalResultsScreenController::primeraVezFinalizadoPrologueOriginal = true;
    // Written after the three statics are set, as the file is expected to carry them through the
    // clearing.
    writeSavedGame();
    load();
    ASSERT_TRUE(save->detectadaPartidaGuardada);
    EXPECT_EQ(HUDTextLanguageController::idiomaDelJuego, "ES");
    EXPECT_TRUE(interactable(settings->buttonClearData));

    settings->buttonClearSavedData();
    ApplicationData file = fileContents();
    EXPECT_FALSE(SaveFile::holdsSavedGame(file));
    EXPECT_EQ(file.languageSelected, SaveText("ES"));
    EXPECT_TRUE(file.ClassicDogSelected);
    EXPECT_TRUE(file.firstTimeGameCompletePrologueOriginal);
    EXPECT_FALSE(save->detectadaPartidaGuardada);
    // No frame has run since the press, so the handler itself must refresh the button.
    EXPECT_FALSE(interactable(settings->buttonClearData)); // at once, not a frame later
    EXPECT_TRUE(accept1->isPlaying());

    // Nothing left to clear: a second press neither sounds nor writes.
    accept1->stop();
    // With the file gone, any write by the second press would bring it back.
    std::filesystem::remove(SaveFile::defaultPath());
    settings->buttonClearSavedData();
    EXPECT_FALSE(accept1->isPlaying());
    EXPECT_FALSE(fileExists());
}

TEST_F(QelSettingsMenuControllerTest, ALanguageChangeIsStoredWithOrWithoutASavedGame) {
    for (bool savedGame : {true, false}) {
        SCOPED_TRACE(savedGame ? "with a saved game" : "without one");
        // The first pass leaves "ES" in the static language and a file on disk. Both are reset, or
        // the second pass would start in Spanish with a saved game.
        restoreSharedDefaults();
        std::filesystem::remove(SaveFile::defaultPath());
        if (savedGame) writeSavedGame();
        load();

        EXPECT_FALSE(interactable(settings->buttonEnglish));
        EXPECT_TRUE(interactable(settings->buttonSpanish));
        settings->buttonActivaLanguageSpanish();
        EXPECT_EQ(HUDTextLanguageController::idiomaDelJuego, "ES");
        EXPECT_TRUE(interactable(settings->buttonEnglish));
        EXPECT_FALSE(interactable(settings->buttonSpanish));
        EXPECT_TRUE(accept2->isPlaying());
        ApplicationData file = fileContents();
        EXPECT_EQ(file.languageSelected, SaveText("ES"));
        // Storing a setting must neither drop a saved game nor make a file without one look as if
        // it had one.
        EXPECT_EQ(SaveFile::holdsSavedGame(file), savedGame);
        if (savedGame) {
            // The game's own progress survives the rewrite.
            EXPECT_EQ(file.savedGameData.SceneInfo.checkpointActual, 79);
        }

        // The next run reads it back.
        restoreSharedDefaults();
        // The statics went back to their defaults just before, so "ES" can only have come from the
        // file.
        SaveFile::restoreSettings(fileContents());
        EXPECT_EQ(HUDTextLanguageController::idiomaDelJuego, "ES");
    }
}

TEST_F(QelSettingsMenuControllerTest, TheLanguageAlreadyChosenNeitherSoundsNorWrites) {
    load();
    settings->buttonActivaLanguageEnglish();
    EXPECT_FALSE(accept2->isPlaying());
    EXPECT_FALSE(fileExists());
}

TEST_F(QelSettingsMenuControllerTest, TheLookCanBeChosenOnlyOnceItIsWon) {
    load();
    settings->tempSettings = 0;
    frames(3);
    EXPECT_TRUE(panel->getBool("mostrarMenu"));
    EXPECT_FALSE(lookPanel->getBool("mostrarMenu")); // the selector never shows before the win
    // Calls the handler directly, past the hidden panel, so the handler has to check the win
    // itself; it changes nothing and writes nothing.
    settings->buttonActivaCLASSICDogSkin();
    EXPECT_FALSE(QelSettingsMenuController::ClassicDogSelected);
    EXPECT_FALSE(fileExists());

    FinalResultsScreenController::primeraVezFinalizadoPrologueOriginal = true;
    // One frame is enough for the win to show, without reloading the scene, because the controller
    // looks at the flag as it runs.
    frame();
    EXPECT_TRUE(lookPanel->getBool("mostrarMenu"));
    EXPECT_TRUE(interactable(settings->buttonCLASSICDogSkin));
    EXPECT_FALSE(interactable(settings->buttonNewDogSkin));

    settings->buttonActivaCLASSICDogSkin();
    EXPECT_TRUE(QelSettingsMenuController::ClassicDogSelected);
    EXPECT_TRUE(fileContents().ClassicDogSelected);
    // The two look buttons swap within the handler, with no frame in between; the look in use is
    // the one that cannot be pressed.
    EXPECT_FALSE(interactable(settings->buttonCLASSICDogSkin));
    EXPECT_TRUE(interactable(settings->buttonNewDogSkin));

    settings->buttonActivaNewDogSkin();
    EXPECT_FALSE(QelSettingsMenuController::ClassicDogSelected);
    EXPECT_FALSE(fileContents().ClassicDogSelected);

    // The hosting menu's timer above 0 hides the panels again.
    settings->tempSettings = 0.4f;
    // The look is still unlocked here, so it is the timer alone that hides the selector.
    frame();
    EXPECT_FALSE(panel->getBool("mostrarMenu"));
    EXPECT_FALSE(lookPanel->getBool("mostrarMenu"));
}
