// A menu-like test world for the settings and language screens: a save script on its own object, the buttons,
// panel animators and the accept sounds; and the save file read back.
#pragma once

#include "engine/presentation/AnimatorBuilder.h"
#include "game/core/FinalResultsScreenController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/persistence/JSONController.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveScript.h"
#include "game/story/MasterDialogController.h"
#include "tests/support/GameFixture.h"

#include <filesystem>

// Gives the settings and language tests small builders for the objects their screens need, and
// access to the save file on disk. A test calls the builders while its scene loads, may put a
// saved game on disk with writeSavedGame(), and checks the result through fileExists() and
// fileContents().
class SettingsFixture : public GameFixture {
protected:
    SaveScript* save = nullptr;

    static const AnimatorController& panelAnimation() {
        // Static because the animators hold a pointer to it. The bool moves the panel both ways
        // between its two states.
        static const AnimatorController anim = AnimatorBuilder("TestPanel")
                                                   .boolParam("mostrarMenu")
                                                   .state("Hidden", 0.1f)
                                                   .state("Shown", 0.1f)
                                                   .toggle("Hidden", "Shown", "mostrarMenu")
                                                   .build();
        return anim;
    }
    static SaveScript& addSave(Scene& s) {
        GameObject& g = s.create("SaveScript");
        g.addComponent<JSONController>();
        return g.addComponent<SaveScript>();
    }
    static Button& addButton(Scene& s, const char* name) {
        GameObject& g = s.create(name);
        g.addComponent<RectTransform>();
        return g.addComponent<Button>();
    }
    static Animator& addPanel(Scene& s, const char* name) {
        auto& a = s.create(name).addComponent<Animator>();
        a.controller = &panelAnimation();
        return a;
    }
    static AudioSource& addSound(Scene& s, const char* name) {
        auto& a = s.create(name).addComponent<AudioSource>();
        // The clip takes the object's name, so each sound can be told apart by it.
        a.clip = name;
        return a;
    }

    // A saved game at stage 2, checkpoint 79, written to the data directory as the game would.
    static void writeSavedGame() {
        MasterDialogController::escenaActual = "QelPScene1-FP";
        MasterDialogController::checkpointActual = 79;
        MasterDialogController::puntosAlmacenados = 3100;
        ASSERT_TRUE(SaveFile::write(SaveFile::defaultPath(), SaveFile::captureSavedGame()));
        // Clears the values from memory once they are written, so a test that finds checkpoint 79
        // again must have got it from the file. A failed write returns before this line.
        restoreSharedDefaults();
    }
    static bool fileExists() { return std::filesystem::exists(SaveFile::defaultPath()); }
    static ApplicationData fileContents() {
        SaveFile::ReadOutcome r = SaveFile::read(SaveFile::defaultPath());
        // A missing or unreadable file fails the test here without stopping it, and r.data is
        // still returned.
        EXPECT_TRUE(r.exists && !r.error);
        return r.data;
    }
};
