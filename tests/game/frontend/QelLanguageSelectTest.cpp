// The first-run language screen: it opens in English and writes the save at once; a choice changes the line and
// the buttons and is written too; the panels show after half a second.
#include "tests/game/frontend/SettingsFixture.h"

#include "game/frontend/QelLanguageSelect.h"

// Builds the language screen with a save, two buttons, a panel and a text line, then calls the
// button handlers directly. load() also runs the first frame, so each test begins after the screen
// has set its opening language. Results are read from the static language, the widgets and the
// save file on disk.
class QelLanguageSelectTest : public SettingsFixture {
protected:
    QelLanguageSelect* screen = nullptr;
    Animator* panel = nullptr;
    AudioSource* accept2 = nullptr;
    Text* line = nullptr;

    void load() {
        loadScene([this](Scene& s) {
            save = &addSave(s);
            screen = &s.create("LanguageSelect").addComponent<QelLanguageSelect>();
            screen->scriptDeGuardado = save;
            screen->buttonEnglish = &addButton(s, "English");
            screen->buttonSpanish = &addButton(s, "Spanish");
            panel = &addPanel(s, "Panel");
            screen->animMostrarMenusSettings = {panel};
            accept2 = &addSound(s, "Accept2");
            screen->audioAceptar2 = accept2;
            line = &s.create("LanguageLine").addComponent<Text>();
            screen->textLanguageSelected = line;
            screen->textoIdiomaIngles = "Language Selected: English";
            screen->textoIdiomaEspanol = "Idioma Seleccionado: Español";
        });
        // The opening choice is made and written by the end of this frame; the first test reads
        // the file straight after it, with no button pressed.
        frame();
    }
};

TEST_F(QelLanguageSelectTest, FirstRunOpensInEnglishAndSavesAtOnce) {
    HUDTextLanguageController::idiomaDelJuego = "ES"; // whatever came before
    load();
    EXPECT_EQ(HUDTextLanguageController::idiomaDelJuego, "ING");
    EXPECT_EQ(line->text, "Language Selected: English");
    // The button of the language in use is the one that cannot be pressed.
    EXPECT_FALSE(screen->buttonEnglish->interactable);
    EXPECT_TRUE(screen->buttonSpanish->interactable);
    ApplicationData file = fileContents();
    EXPECT_EQ(file.languageSelected, SaveText("ING"));
    // The file exists but holds settings alone, so it must not pass for a game to continue.
    EXPECT_FALSE(SaveFile::holdsSavedGame(file));
}

TEST_F(QelLanguageSelectTest, PickingSpanishChangesTheLineAndWritesTheSave) {
    load();
    screen->buttonActivaLanguageSpanish();
    EXPECT_EQ(line->text, "Idioma Seleccionado: Español");
    EXPECT_TRUE(screen->buttonEnglish->interactable);
    EXPECT_FALSE(screen->buttonSpanish->interactable);
    EXPECT_TRUE(accept2->isPlaying());
    EXPECT_EQ(fileContents().languageSelected, SaveText("ES"));

    // Silenced first, or the sound from the first press would still be playing and hide whether
    // the second press started it.
    accept2->stop();
    screen->buttonActivaLanguageSpanish(); // already Spanish
    EXPECT_FALSE(accept2->isPlaying());

    screen->buttonActivaLanguageEnglish();
    EXPECT_EQ(line->text, "Language Selected: English");
    EXPECT_EQ(fileContents().languageSelected, SaveText("ING"));
}

TEST_F(QelLanguageSelectTest, ThePanelsShowHalfASecondAfterTheStart) {
    load();
    frames(27); // 28 frames in: 0.47 s
    EXPECT_FALSE(panel->getBool("mostrarMenu"));
    // 31 frames in, about 0.52 s, just past the half second.
    frames(3);
    EXPECT_TRUE(panel->getBool("mostrarMenu"));
}
