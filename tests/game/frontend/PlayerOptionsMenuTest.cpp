// The player's settings panel: volumes move in tenths within 0..1, switches flip, every change reaches the settings
// file at once, values read in the current language, and a panel opened from the pause closes when play resumes.
#include "game/frontend/PlayerOptionsMenu.h"

#include "engine/ui/Widgets.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/core/PauseMenuController.h"
#include "game/persistence/SettingsFile.h"
#include "tests/support/EngineFixture.h"

#include <fstream>
#include <iterator>

// Puts the menu component on a root object, with a panel and three value labels below it, and
// calls the menu's methods directly as its buttons would. Each change is followed through the
// shared Preferences, the settings file read back from disk and the label text. Labels are read
// after a frame has run. The effects volume has no label here, so only the preferences and the
// file show it.
class PlayerOptionsMenuTest : public EngineFixture {
protected:
    PlayerOptionsMenu* menu = nullptr;
    GameObject* panel = nullptr;
    Text* music = nullptr;
    Text* shake = nullptr;
    Text* size = nullptr;

    void SetUp() override {
        EngineFixture::SetUp();
        loadScene([&](Scene& s) {
            GameObject& root = s.create("Options");
            menu = &root.addComponent<PlayerOptionsMenu>();
            panel = &root.createChild("Panel");
            menu->panel = panel;
            music = &panel->createChild("Music").addComponent<Text>();
            shake = &panel->createChild("Shake").addComponent<Text>();
            size = &panel->createChild("Size").addComponent<Text>();
            menu->musicValue = music;
            menu->shakeValue = shake;
            menu->textSizeValue = size;
            // The panel starts hidden while the menu sits on the active root, so frames still
            // refresh the labels, and open() has something to show.
            panel->setActive(false);
        });
        frame();
    }
    // A file that can't be opened reads as an empty string, so the searches for a setting then
    // fail.
    std::string file() const {
        std::ifstream in(SettingsFile::defaultPath());
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(PlayerOptionsMenuTest, VolumesStepInTenthsAndStopAtTheEnds) {
    struct Step {
        void (PlayerOptionsMenu::*op)();
        int times;
        float music;
        float effects;
    };
    // Each row goes on from the values the row before left. Twelve steps down from 1 reach 0 after
    // ten, and the last two must hold it there.
    const Step steps[] = {
        {&PlayerOptionsMenu::musicUp, 3, 1, 1},       // already at the top
        {&PlayerOptionsMenu::musicDown, 3, 0.7f, 1},
        {&PlayerOptionsMenu::effectsDown, 12, 0.7f, 0}, // past the bottom
        {&PlayerOptionsMenu::effectsUp, 1, 0.7f, 0.1f},
        {&PlayerOptionsMenu::musicUp, 3, 1, 0.1f},     // back exactly where it started
    };
    for (const Step& s : steps) {
        for (int i = 0; i < s.times; ++i) (menu->*s.op)();
        EXPECT_FLOAT_EQ(Preferences::current().musicVolume, s.music);
        EXPECT_FLOAT_EQ(Preferences::current().effectsVolume, s.effects);
    }
    frame();
    EXPECT_EQ(music->text, "100%");
    EXPECT_NE(file().find("effectsVolume = 0.10\n"), std::string::npos) << file();
}

TEST_F(PlayerOptionsMenuTest, SwitchesFlipAndAreWrittenAtOnce) {
    menu->toggleShake();
    menu->toggleReducedFlashes();
    menu->toggleVibration();
    menu->toggleTextSize();
    // A reference, so the second toggleTextSize() below shows through p without fetching it again.
    const Preferences& p = Preferences::current();
    EXPECT_FALSE(p.screenShake);
    EXPECT_TRUE(p.reducedFlashes);
    EXPECT_FALSE(p.vibration);
    EXPECT_FALSE(vibrationEnabled());
    EXPECT_EQ(p.textSize, Preferences::TextSize::Large);
    EXPECT_EQ(file(), SettingsFile::encode(p));
    menu->toggleTextSize();
    EXPECT_EQ(p.textSize, Preferences::TextSize::Normal);
    EXPECT_NE(file().find("textSize = normal\n"), std::string::npos);
}

TEST_F(PlayerOptionsMenuTest, ValuesReadInTheCurrentLanguage) {
    menu->toggleTextSize();
    frame();
    EXPECT_EQ(shake->text, "ON");
    EXPECT_EQ(size->text, "LARGE");
    // Nothing on the menu is called after the switch: the next frame alone must rewrite the
    // labels.
    HUDTextLanguageController::idiomaDelJuego = "ES";
    frame();
    EXPECT_EQ(shake->text, "SÍ");
    EXPECT_EQ(size->text, "GRANDE");
}

TEST_F(PlayerOptionsMenuTest, OpenedFromThePauseItClosesWhenPlayResumes) {
    menu->open();
    frame();
    EXPECT_TRUE(panel->activeSelf()) << "outside a stage it stays open";
    menu->onlyWhilePaused = true;
    // Set before the frame runs, since with onlyWhilePaused on, a frame without the pause closes
    // the panel.
    PauseMenuController::pauseMenuEnabled = true;
    frame();
    EXPECT_TRUE(panel->activeSelf());
    PauseMenuController::pauseMenuEnabled = false;
    frame();
    EXPECT_FALSE(panel->activeSelf());
}
