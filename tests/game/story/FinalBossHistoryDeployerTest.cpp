// The final fight's story script: which boss it places, how it holds and releases each step of the fight, its music,
// the phase-change checkpoint, and the one ending with its reward, cleared save and scene change.
#include "game/story/FinalBossHistoryDeployer.h"

#include "engine/audio/AudioSource.h"
#include "game/bosses/FinalBossLASERFINALController.h"
#include "game/bosses/FinalBossRipperController.h"
#include "game/core/FinalResultsScreenController.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/FadeScene.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/frontend/QelRewardMenuController.h"
#include "game/persistence/JSONController.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveScript.h"
#include "game/story/DialogController.h"
#include "game/story/MasterDialogController.h"
#include "tests/support/GameFixture.h"

#include <array>

namespace {
// Options for load(). Tests fill it by position, so load({50}) keeps the save script and load({0,
// false}) is a fresh start without one.
struct Start {
    // Seeds both the stored checkpoint and the stage timer: 0 is a fresh start, while 50 equals
    // the stage's checkpoint 1 and brings up the phase 2 ship.
    float restoredAt = 0;
    // When false, no save components are created, and the stage script and the story script are
    // both left without a save reference.
    bool withSave = true;
};
} // namespace

// The tests write the boss's life and countdown fields directly, run frames, and read back what
// the story script did to them. With the boss controllers switched off nothing else counts these
// fields down, so a changed value is a hold by the story and an unchanged one means it has let go.
// The raw pointers belong to the scene loaded last, and load() points them at the new one.
class FinalBossHistoryDeployerTest : public GameFixture {
protected:
    FinalBossHistoryDeployer* story = nullptr;
    GameObject* full = nullptr;
    GameObject* phase2 = nullptr;
    AudioSource* music = nullptr;
    MasterDialogController* script = nullptr;
    FadeScene* fade = nullptr;
    std::array<GameObject*, 6> turrets{};
    std::array<DialogController*, 3> turretDialogs{};
    DialogController* phaseDialog = nullptr;

    // Both boss versions as the stage holds them, inactive, with their controllers switched off so that the test
    // sets the fight's state; the stage script with its save, the music, and the ending's scene change.
    void load(Start setup = {}) {
        // Both statics have to be in place before the scene loads: the story has already chosen
        // its boss when loadScene returns, as the boss() call below relies on.
        MasterDialogController::checkpointActual = setup.restoredAt;
        GameController::contadorTiempoFase = setup.restoredAt;
        loadScene([this, setup](Scene& s) {
            GameObject& core = s.create("Stage");
            script = &core.addComponent<MasterDialogController>();
            // The stage does not follow the timer, so a checkpoint stored in these tests comes
            // from the phase change and not from the time reached.
            script->HistoriaPrologueFase1 = false;
            script->Fase1TiempocheckPoint1 = 50;
            script->escenaDeLaFase = "QelPScene3-FP";
            SaveScript* save = nullptr;
            if (setup.withSave) {
                core.addComponent<JSONController>();
                save = &core.addComponent<SaveScript>();
                script->scriptDeGuardado = save;
            }
            music = &core.addComponent<AudioSource>();
            music->clip = "level";
            music->loop = true;
            music->playOnEnable = true;
            // A volume other than full, so that a restore to the remembered level can be told from
            // a reset to 1.
            music->volume = 0.8f;

            // Both ships carry the same kinds of controller and start inactive, so a ship found
            // active later was switched on by the story.
            auto boss = [&s](const char* name) {
                GameObject& g = s.create(name);
                g.addComponent<FinalBossRipperController>().setEnabled(false);
                g.addComponent<FinalBossLASERFINALController>().setEnabled(false);
                g.setActive(false);
                return &g;
            };
            full = boss("Boss_Full");
            phase2 = boss("Boss_Phase2");
            // The turrets are children of the complete ship alone. After a restore the story still
            // refers to them, although their parent is inactive.
            for (size_t i = 0; i < turrets.size(); ++i) turrets[i] = &full->createChild("T" + std::to_string(i + 1));

            GameObject& changer = s.create("ChangeSceneWin");
            fade = &changer.addComponent<FadeScene>();
            fade->fadeInicial = false;
            auto& win = changer.addComponent<ChangeScene>();
            win.nombreESCENANueva = "EndingUnderTest";
            win.scriptFadeFinal = fade;

            GameObject& g = s.create("Story");
            story = &g.addComponent<FinalBossHistoryDeployer>();
            story->altavozMusicaNivel = music;
            story->musicaFase2 = "battle";
            story->scriptTorretasFinalBoss1 = turrets[0];
            story->scriptTorretasFinalBoss2 = turrets[1];
            story->scriptTorretasFinalBoss3 = turrets[2];
            story->scriptTorretasFinalBoss4 = turrets[3];
            story->scriptTorretasFinalBoss5 = turrets[4];
            story->scriptTorretasFinalBoss6 = turrets[5];
            // The loop variable is a reference to the array's pointer, so the assignment fills
            // turretDialogs itself while the same dialog is added to the story's list.
            for (auto*& d : turretDialogs) {
                d = &s.create("TurretDialog").addComponent<DialogController>();
                story->scriptsDialogosTorretaRota.push_back(d);
            }
            phaseDialog = &s.create("PhaseDialog").addComponent<DialogController>();
            story->scriptDialogoCambioFase = phaseDialog;
            story->scriptCambioDeEscenaWin = &win;
            story->scriptControlCheckpoint = script;
            story->templateJEFECOMPLETO = full;
            story->templateJEFEFASE2 = phase2;
            // Null when the setup asks for no save; the ending has to cope with that.
            story->scriptDeGuardado = save;
        });
        // A ship in phase 1 with life in its turrets, as the stage's own would be.
        boss().VidaRipperFase1 = 60;
        frame();
    }
    // Dereferences without a check, so call it only while the story holds a boss. The story drops
    // this reference once the ship is gone.
    FinalBossRipperController& boss() { return *story->scriptControlFinalBoss.get(); }
    FinalBossLASERFINALController& laser() { return *story->scriptControlLaserFinal.get(); }
    // The ending counts as begun once the story has set the fade going; no test waits for the new
    // scene itself.
    bool ended() const { return fade->finDelJuego; }
};

TEST_F(FinalBossHistoryDeployerTest, AFreshStartPlacesTheCompleteShipARestoreAtTheCheckpointThePhase2Ship) {
    // The music source is set to play on enable in both rows, yet after a restore it must be
    // silent, because the level music belongs to the part of the fight already passed.
    const struct {
        float restoredAt;
        bool fullActive;
        bool musicPlaying;
    } cases[] = {{0, true, true}, {50, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.restoredAt);
        load({c.restoredAt});
        EXPECT_EQ(full->activeSelf(), c.fullActive);
        EXPECT_EQ(phase2->activeSelf(), !c.fullActive);
        GameObject* placed = c.fullActive ? full : phase2;
        EXPECT_EQ(story->ActualBoss.get(), placed);
        // Compared by address, since the other ship has controllers of the same types and a mix-up
        // would otherwise go unnoticed.
        EXPECT_EQ(story->scriptControlFinalBoss.get(), placed->getComponent<FinalBossRipperController>());
        EXPECT_EQ(story->scriptControlLaserFinal.get(), placed->getComponent<FinalBossLASERFINALController>());
        EXPECT_EQ(music->isPlaying(), c.musicPlaying);
        // The volume is remembered even when the music does not play, as the battle music later
        // returns to it.
        EXPECT_FLOAT_EQ(story->volumenOriginalMusica, 0.8f);
    }
}

TEST_F(FinalBossHistoryDeployerTest, PhaseOneIsHeldAtTheStationUntilTheOpeningLetsItGo) {
    load();
    boss().FaseActualRipperFinalBoss = 1;
    boss().VidaRipperFase1 = 60;
    // Any value below 1.5 would do: while the hold lasts, the next frame puts the countdown back
    // to 1.5, so it cannot run out.
    boss().contInicioFase1 = 0.2f;
    frame();
    EXPECT_FLOAT_EQ(boss().contInicioFase1, 1.5f);
    story->permitirEmpezar();
    // The same low value again, now expected to survive the frame because the opening has released
    // the hold.
    boss().contInicioFase1 = 0.2f;
    frame();
    EXPECT_FLOAT_EQ(boss().contInicioFase1, 0.2f);
    EXPECT_EQ(MasterDialogController::checkpointActual, 0); // no checkpoint while phase 1 has life
}

TEST_F(FinalBossHistoryDeployerTest, ThePhaseChangeFadesTheMusicStoresCheckpoint50OnceThenRaisesTheTurretAndStartsTheBattleMusic) {
    load();
    boss().FaseActualRipperFinalBoss = 1;
    // Life below zero while the phase is still 1 is what starts the phase change.
    boss().VidaRipperFase1 = -10;
    frames(6);
    EXPECT_FLOAT_EQ(boss().contInicioFase2, 2);
    // The fade takes one unit of volume per second: six frames of 1/60 s lower it by 0.1, from 0.8
    // to 0.7.
    EXPECT_NEAR(music->volume, 0.8f - 6.0f / 60.0f, 1e-4f);
    EXPECT_FLOAT_EQ(MasterDialogController::checkpointActual, 50);
    EXPECT_EQ(MasterDialogController::escenaActual, "QelPScene3-FP");
    EXPECT_EQ(Log::count("Datos Guardados"), 1u); // saved once, however many frames the hold lasts
    // Read back from disk, so that the checkpoint is known to be in the file and not just in the
    // statics.
    SaveFile::ReadOutcome saved = SaveFile::read(SaveFile::defaultPath());
    ASSERT_TRUE(saved.exists);
    EXPECT_TRUE(SaveFile::holdsSavedGame(saved.data));

    // Allowing the turret shortens the hold from 2 to 0.5 but does not end it; the countdown is
    // still reset until phase 2 is allowed.
    story->permitirActivarTorretaFINAL();
    frame();
    EXPECT_FLOAT_EQ(boss().contInicioFase2, 0.5f);

    story->permitirEmpezarFase2();
    EXPECT_GE(phaseDialog->contadorDialogo, 20); // the dialog is moved on past its end
    // Below the 0.5 of the shortened hold, so a hold still in force would raise it and fail the
    // check.
    boss().contInicioFase2 = 0.3f;
    frame();
    EXPECT_FLOAT_EQ(boss().contInicioFase2, 0.3f);
    // The faded volume must come back along with the new clip, or the battle music would start
    // almost unheard after a long hold.
    EXPECT_FLOAT_EQ(music->volume, 0.8f);
    EXPECT_EQ(music->clip, "battle");
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(FinalBossHistoryDeployerTest, TheDeathIsHeldUntilTheLastDialogAllowsIt) {
    load();
    boss().FaseActualRipperFinalBoss = 2;
    // Zero life is already death in phase 2; it need not fall below.
    boss().VidaRipperFase2 = 0;
    boss().contFinJuego = 0.1f;
    frame();
    // Raised from 0.1 back to 1, which keeps the end of the fight from arriving before the last
    // dialog is done.
    EXPECT_FLOAT_EQ(boss().contFinJuego, 1);
    story->permitirFinalDelJuego();
    boss().contFinJuego = 0.1f;
    frame();
    EXPECT_FLOAT_EQ(boss().contFinJuego, 0.1f);
}

TEST_F(FinalBossHistoryDeployerTest, TurretsGoneInAnyWayAreCountedOnceAndUnlockTheirDialogsAfterOneThreeAndFive) {
    load();
    boss().FaseActualRipperFinalBoss = 1;
    boss().VidaRipperFase1 = 60;
    // Reports which of the three dialogs have been stepped so far. Clocks are not set back between
    // the checks, so a dialog once unlocked stays true.
    auto stepped = [this] {
        std::array<bool, 3> out{};
        for (size_t i = 0; i < 3; ++i) out[i] = turretDialogs[i]->contadorDialogo != 0; // a step moves the clock
        return out;
    };
    turrets[0]->setActive(false);
    // Three frames rather than one: a turret counted again on each frame would give 3 here instead
    // of 1.
    frames(3);
    EXPECT_EQ(story->numeroTorretasRotas, 1);
    EXPECT_EQ(stepped(), (std::array<bool, 3>{true, false, false}));
    turrets[1]->setActive(false);
    // One turret switched off and one destroyed before the same frames: both count, taking the
    // total from 1 to 3. The pointer turrets[2] must not be used after this.
    Runtime::get().destroy(*turrets[2]);
    frames(3);
    EXPECT_EQ(story->numeroTorretasRotas, 3);
    EXPECT_TRUE(stepped()[1]);
    EXPECT_FALSE(stepped()[2]);
    turrets[3]->setActive(false);
    frames(3);
    EXPECT_FALSE(stepped()[2]); // four are not enough
    turrets[4]->setActive(false);
    frames(3);
    // The sixth turret is still standing, so the last dialog does not wait for all of them.
    EXPECT_EQ(story->numeroTorretasRotas, 5);
    EXPECT_TRUE(stepped()[2]);
    // A turret dialog switched off is not stepped.
    float before = turretDialogs[0]->contadorDialogo;
    turretDialogs[0]->setEnabled(false);
    frames(2);
    EXPECT_FLOAT_EQ(turretDialogs[0]->contadorDialogo, before);
}

TEST_F(FinalBossHistoryDeployerTest, TheEndingStartsOneSecondAfterTheBossIsGoneAndRunsOnce) {
    load();
    full->setActive(false);
    // At 60 frames a second, 59 frames fall just short of the one-second wait. The two after them
    // reach 61, leaving a frame of slack for rounding in the summed time.
    frames(59);
    EXPECT_FALSE(ended());
    frames(2);
    ASSERT_TRUE(ended());
    // The scene name travels from the ChangeScene component to the fade, which makes the change.
    EXPECT_EQ(fade->escenaAlMorir, "EndingUnderTest");
    EXPECT_FALSE(fade->doblevelocidad);
    EXPECT_EQ(MasterDialogController::checkpointActual, 0);
    EXPECT_EQ(story->scriptControlFinalBoss.get(), nullptr);
    // A later frame grants nothing again and clears nothing again.
    QelRewardMenuController::actualRewardSelected = "Other";
    // Set back to not completed so that a second grant would have a reward to give and would
    // overwrite "Other".
    FinalResultsScreenController::primeraVezFinalizadoPrologueNormal = false;
    frames(30);
    EXPECT_EQ(QelRewardMenuController::actualRewardSelected, "Other");
    EXPECT_EQ(Log::count("Partida Guardada eliminada"), 1u);
}

TEST_F(FinalBossHistoryDeployerTest, TheBossDestroyedAlsoEndsTheMission) {
    load();
    // Here the object itself goes, not just its active state, so the story must notice a reference
    // that no longer leads to a ship.
    Runtime::get().destroy(*full);
    frames(62);
    EXPECT_TRUE(ended());
}

TEST_F(FinalBossHistoryDeployerTest, TheFirstCompletionOfEachDifficultyGrantsItsRewardAndTheSavedGameIsCleared) {
    // Two rules, tried in order. A first finish on Original gives ClassicDog and marks Original.
    // Failing that, an unmarked Normal gives NewDog and marks Normal, whatever the difficulty. So
    // Original with Original already marked gives NewDog in the third row, and nothing in the
    // fourth, where both are marked.
    const struct {
        const char* difficulty;
        bool normalDone, originalDone;
        const char* reward; // "" when none is granted
        bool normalAfter, originalAfter;
    } cases[] = {
        {"Original", false, false, "ClassicDog", false, true},
        {"Normal", false, true, "NewDog", true, true},
        {"Original", false, true, "NewDog", true, true}, // a repeat on Original before any Normal finish
        {"Original", true, true, "", true, true},
        {"Normal", true, false, "", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.difficulty) + " normal " + std::to_string(c.normalDone) + " original " +
                     std::to_string(c.originalDone));
        // Each row runs its own setup and teardown inside the one test. The statics are assigned
        // after SetUp, so that nothing it resets can undo them.
        SetUp();
        QelNewGameMenuController::dificultadActual = c.difficulty;
        FinalResultsScreenController::primeraVezFinalizadoPrologueNormal = c.normalDone;
        FinalResultsScreenController::primeraVezFinalizadoPrologueOriginal = c.originalDone;
        QelRewardMenuController::actualRewardSelected = "";
        load({50}); // a saved game at the checkpoint, to be cleared
        boss().FaseActualRipperFinalBoss = 2;
        // Puts a saved game on disk first; without it the check that the ending clears one would
        // prove nothing.
        ASSERT_TRUE(story->scriptDeGuardado.get()->SaveData().ok());
        // The restore at 50 placed the phase 2 ship, so this is the one whose loss ends the
        // mission.
        phase2->setActive(false);
        frames(62);
        ASSERT_TRUE(ended());
        EXPECT_EQ(QelRewardMenuController::actualRewardSelected, c.reward);
        EXPECT_EQ(FinalResultsScreenController::primeraVezFinalizadoPrologueNormal, c.normalAfter);
        EXPECT_EQ(FinalResultsScreenController::primeraVezFinalizadoPrologueOriginal, c.originalAfter);
        SaveFile::ReadOutcome file = SaveFile::read(SaveFile::defaultPath());
        // Clearing removes the saved game but keeps the file, which still has to carry the
        // completion flags to the next session.
        ASSERT_TRUE(file.exists);
        EXPECT_FALSE(SaveFile::holdsSavedGame(file.data));
        EXPECT_EQ(file.data.firstTimeGameCompletePrologueNormal, c.normalAfter);
        EXPECT_EQ(file.data.firstTimeGameCompletePrologueOriginal, c.originalAfter);
        TearDown();
    }
}

TEST_F(FinalBossHistoryDeployerTest, WithoutASaveScriptTheEndingStillStartsWithoutARewardAndSaysWhy) {
    load({0, false});
    full->setActive(false);
    frames(62);
    EXPECT_TRUE(ended());
    // The difficulty is not marked as completed either, so its first-time reward is not used up.
    EXPECT_FALSE(FinalResultsScreenController::primeraVezFinalizadoPrologueNormal);
    EXPECT_FALSE(FinalResultsScreenController::primeraVezFinalizadoPrologueOriginal);
    EXPECT_EQ(QelRewardMenuController::actualRewardSelected, "NewDog"); // the untouched starting value
    EXPECT_EQ(Log::count("FinalBossHistoryDeployer: no save script (scriptDeGuardado); the mission ends without its "
                         "reward and the saved game is kept"),
              1u);
}

TEST_F(FinalBossHistoryDeployerTest, NothingMovesWhileTheGameIsPaused) {
    load();
    full->setActive(false);
    PauseMenuController::pauseMenuEnabled = true;
    // Half as long again as the 60 frames the ending waits for, so a wait that ran on during the
    // pause would have ended the mission.
    frames(90);
    EXPECT_FALSE(ended());
    PauseMenuController::pauseMenuEnabled = false;
    frames(62);
    EXPECT_TRUE(ended());
}
