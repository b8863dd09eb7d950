// The stage script: which checkpoints a stage stores, when it saves them, and how it stops its dialogs.
#include "game/story/MasterDialogController.h"

#include "engine/presentation/AnimatorBuilder.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/persistence/JSONController.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveScript.h"
#include "game/story/DialogController.h"
#include "tests/support/GameFixture.h"

#include <vector>

namespace {
// One controller with both flags serves all three animators of the dialog test, whichever of the
// two a part uses.
const AnimatorController& flags() {
    // Static because the animators keep a pointer to it; a local object would be gone when the
    // function returns.
    static const AnimatorController c =
        AnimatorBuilder("Flags").boolParam("messageIncoming").boolParam("muestraDialogo").state("Idle").build();
    return c;
}

// The stage variants for load(). Designated initialisers must name the fields in the order
// declared here.
struct Stage {
    // When false, the passing time stores nothing and checkpoints come from the event calls alone.
    bool timerDriven = true;
    // Stage timer values in the timer-driven tests. The other stages give their own and use them
    // as the restart points their events store.
    float checkpoint1 = 79, checkpoint2 = 197;
    bool withSave = true;
};
} // namespace

// Tests drive the stage script either through the timer, with frameAt(), or by calling its
// checkpoint events, then compare the static state, the number of saves logged and the file on
// disk. A test may call load() several times; each call builds a new scene and starts the save
// count again.
class MasterDialogControllerTest : public GameFixture {
protected:
    MasterDialogController* script = nullptr;
    // Positions here differ from those in the script's list: Second is 1 here but 2 there, after
    // the empty entry.
    std::vector<DialogController*> dialogs;

    // A stage restored at `restoredAt`, through its first frame: its script, its save kit and two dialogs listed
    // around an empty entry, both switched off in the scene.
    void load(float restoredAt, Stage stage = {}) {
        // Set before the scene loads, because the script works out from the restored point which
        // checkpoints are already behind it.
        MasterDialogController::checkpointActual = restoredAt;
        GameController::contadorTiempoFase = restoredAt;
        loadScene([this, stage](Scene& s) {
            GameObject& core = s.create("Stage");
            script = &core.addComponent<MasterDialogController>();
            script->HistoriaPrologueFase1 = stage.timerDriven;
            script->Fase1TiempocheckPoint1 = stage.checkpoint1;
            script->Fase1TiempocheckPoint2 = stage.checkpoint2;
            script->escenaDeLaFase = "StageUnderTest";
            if (stage.withSave) {
                core.addComponent<JSONController>();
                script->scriptDeGuardado = &core.addComponent<SaveScript>();
            }
            // A test may load more than once, and pointers into the previous scene must not stay
            // at the front of the list.
            dialogs.clear();
            for (const char* name : {"First", "Second"}) {
                auto& d = s.create(name).addComponent<DialogController>();
                d.setEnabled(false);
                dialogs.push_back(&d);
            }
            // The empty entry stands in the middle, so a loop that stopped at it instead of
            // skipping it would miss Second.
            script->dialogosFase = {dialogs[0], Ref<DialogController>(), dialogs[1]};
        });
        frame(); // the stage's first activation, at the restored time
        // saves() counts log lines, so the count starts at zero here for every load.
        Log::clear();
    }
    // One frame with the stage timer at `t` and the score at `score`.
    void frameAt(float t, int score = 0) {
        // Set by hand before the frame, which lets a timeline jump past a checkpoint instead of
        // playing through it.
        GameController::contadorTiempoFase = t;
        GameController::puntuacionJugador = score;
        frame();
    }
    static size_t saves() { return Log::count("Datos Guardados"); }
    static SaveFile::ReadOutcome file() { return SaveFile::read(SaveFile::defaultPath()); }
};

TEST_F(MasterDialogControllerTest, CreationSwitchesEveryListedDialogOnAndStartClearsTheCurrentOne) {
    // Builds an earlier scene with one dialog and returns that object. The explicit return type
    // keeps it a reference, and it must not be used once load() has replaced the scene.
    GameObject& leftOver = [this]() -> GameObject& {
        loadScene([](Scene& s) { s.create("Old").addComponent<DialogController>(); });
        return *SceneManager::activeScene()->objects()[0];
    }();
    // The current dialog is a static and so outlives its scene; the new stage has to clear it or
    // it would start with a dialog from the old one.
    MasterDialogController::dialogosActivo = leftOver.getComponent<DialogController>();
    load(0);
    EXPECT_TRUE(dialogs[0]->enabled());
    EXPECT_TRUE(dialogs[1]->enabled());
    EXPECT_EQ(MasterDialogController::dialogosActivo.get(), nullptr);
}

// Stage 1 follows the stage timer: a restored point is not stored again, each checkpoint is stored once.
TEST_F(MasterDialogControllerTest, StageOneStoresEachCheckpointOnceByTheTimer) {
    // In the jump row, the frame at 250 finds both checkpoints due. Two saves ending at 197 show
    // that 79 was stored first; the other order would leave the restart point at 79.
    struct Case {
        const char* what;
        float restoredAt;
        std::vector<float> timeline; // the stage timer on each frame
        size_t saves;
        float checkpoint; // checkpointActual at the end
    } cases[] = {
        {"fresh: 79 stored as the timer reaches it", 0, {78.99f, 79, 79.02f, 120}, 1, 79},
        {"restored at 79: 1 not again, 2 at 197", 79, {79, 80, 196.99f, 197, 197.02f, 260}, 1, 197},
        {"restored at 197: neither", 197, {197, 198, 300}, 0, 197},
        {"a jump past both stores 1 then 2", 0, {10, 250, 251}, 2, 197},
        {"restored between them: only 2", 120, {120, 197}, 1, 197},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(c.restoredAt);
        // A point equal to the checkpoint counts as passed: 79 marks the first and not the second,
        // 120 does the same, and 197 marks both.
        EXPECT_EQ(script->checkpoint1Activado, c.restoredAt >= 79);
        EXPECT_EQ(script->checkpoint2Activado, c.restoredAt >= 197);
        // A wrong name on purpose, so that the stage's own name can only be there if the store
        // wrote it.
        MasterDialogController::escenaActual = "elsewhere";
        for (float t : c.timeline) frameAt(t, 1234);
        EXPECT_EQ(saves(), c.saves);
        EXPECT_FLOAT_EQ(MasterDialogController::checkpointActual, c.checkpoint);
        // Without a store the scene name and the score are never written, so there is nothing
        // further to compare in this row.
        if (c.saves == 0) continue;
        EXPECT_EQ(MasterDialogController::escenaActual, "StageUnderTest");
        EXPECT_EQ(MasterDialogController::puntosAlmacenados, 1234);
        SaveFile::ReadOutcome saved = file();
        ASSERT_TRUE(saved.exists && !saved.error);
        EXPECT_FLOAT_EQ(saved.data.savedGameData.SceneInfo.checkpointActual, c.checkpoint);
        EXPECT_EQ(saved.data.savedGameData.SceneInfo.escenaActual, SaveText("StageUnderTest"));
        EXPECT_EQ(saved.data.savedGameData.MainPlayer.puntosAlmacenados, 1234);
    }
}

// The score stored is the one of the frame the checkpoint is reached; later points are not.
TEST_F(MasterDialogControllerTest, TheStoredScoreIsTheScoreAtTheCheckpoint) {
    load(0);
    frameAt(78, 500);
    frameAt(79, 700);
    // The timer is past 79 but the checkpoint is already stored, so the 4000 points must change
    // neither the static nor the file.
    frameAt(90, 4000);
    EXPECT_EQ(MasterDialogController::puntosAlmacenados, 700);
    EXPECT_EQ(file().data.savedGameData.MainPlayer.puntosAlmacenados, 700);
}

TEST_F(MasterDialogControllerTest, NothingIsStoredWhilePausedOrWhenTheStageIsNotTimerDriven) {
    load(0);
    PauseMenuController::pauseMenuEnabled = true;
    frameAt(100);
    EXPECT_EQ(saves(), 0u);
    EXPECT_FLOAT_EQ(MasterDialogController::checkpointActual, 0);
    PauseMenuController::pauseMenuEnabled = false;
    // The same time as during the pause: the checkpoint was put off, not lost. One save, since 100
    // is past 79 but short of 197.
    frameAt(100);
    EXPECT_EQ(saves(), 1u);

    load(0, {.timerDriven = false, .checkpoint1 = 37, .checkpoint2 = 50});
    // 100 is past both 37 and 50, so a stage that followed its timer would have saved twice.
    frameAt(100);
    EXPECT_EQ(saves(), 0u);
}

// Stage 2: the two events are independent; the later checkpoint 1 moves the restart point back.
TEST_F(MasterDialogControllerTest, StageTwoStoresEitherCheckpointOnceInAnyOrder) {
    load(0, {.timerDriven = false, .checkpoint1 = 37, .checkpoint2 = 50});
    script->activaCheckPoint2FASE2();
    EXPECT_FLOAT_EQ(MasterDialogController::checkpointActual, 50);
    // A repeat that must do nothing. Of the five calls in this sequence, the first stores 50 and
    // the third stores 37; the others find their checkpoint already used.
    script->activaCheckPoint2FASE2();
    script->activaCheckPoint1FASE2();
    EXPECT_FLOAT_EQ(MasterDialogController::checkpointActual, 37);
    script->activaCheckPoint1FASE2();
    script->activaCheckPoint2FASE2();
    EXPECT_FLOAT_EQ(MasterDialogController::checkpointActual, 37);
    EXPECT_EQ(saves(), 2u);
    EXPECT_FLOAT_EQ(file().data.savedGameData.SceneInfo.checkpointActual, 37);

    // Restored at 50, the second event is already behind; the first still stores 37.
    load(50, {.timerDriven = false, .checkpoint1 = 37, .checkpoint2 = 50});
    // Restored at 50, both checkpoints count as passed, since 50 is not below 50 or 37. Neither
    // event saves, and the restart point does not move back.
    script->activaCheckPoint2FASE2();
    EXPECT_EQ(saves(), 0u);
    script->activaCheckPoint1FASE2();
    EXPECT_EQ(saves(), 0u); // 37 lies behind 50 as well
}

TEST_F(MasterDialogControllerTest, StageThreeStoresTheBossCheckpointOnceHoweverLongThePhaseChangeLasts) {
    load(0, {.timerDriven = false, .checkpoint1 = 50, .checkpoint2 = 0});
    // The activator is called on each of 90 frames, as a phase change lasting a second and a half
    // would do, and must save on the first alone.
    for (int i = 0; i < 90; ++i) {
        script->FinalBossCheckpointActivator();
        frame();
    }
    EXPECT_EQ(saves(), 1u);
    EXPECT_FLOAT_EQ(MasterDialogController::checkpointActual, 50);
}

TEST_F(MasterDialogControllerTest, WithoutASaveScriptTheCheckpointStaysInMemory) {
    load(0, {.withSave = false});
    frameAt(80, 42);
    // The checkpoint's own value is stored, 79, and not the 80 the timer had reached.
    EXPECT_FLOAT_EQ(MasterDialogController::checkpointActual, 79);
    EXPECT_EQ(MasterDialogController::puntosAlmacenados, 42);
    EXPECT_EQ(MasterDialogController::escenaActual, "StageUnderTest");
    EXPECT_FALSE(file().exists);
}

TEST_F(MasterDialogControllerTest, CuttingTheCurrentDialogShortSilencesItsBoxesAndSwitchesEveryDialogOff) {
    load(0);
    DialogController& d = *dialogs[0];
    Animator* parts[3];
    for (int i = 0; i < 3; ++i) {
        parts[i] = &d.gameObject().createChild("Part").addComponent<Animator>();
        parts[i]->controller = &flags();
    }
    d.animadorIncomingText = parts[0];
    d.animadorCAJA = parts[1];
    d.animadorCAJAVILLANO = parts[2];
    // All three flags are raised first, so that finding them lowered below is the script's work
    // and not their starting value.
    parts[0]->setBool("messageIncoming", true);
    parts[1]->setBool("muestraDialogo", true);
    parts[2]->setBool("muestraDialogo", true);
    d.contadorDialogo = 2.5f;
    // Assigned after load(), which clears the current dialog as the stage starts.
    MasterDialogController::dialogosActivo = &d;

    script->DesactivaDialogoActual();
    // The clock is moved on by 80 from where it stood, 2.5 + 80, rather than set to 80.
    EXPECT_FLOAT_EQ(d.contadorDialogo, 82.5f);
    EXPECT_FALSE(parts[0]->getBool("messageIncoming"));
    EXPECT_FALSE(parts[1]->getBool("muestraDialogo"));
    EXPECT_FALSE(parts[2]->getBool("muestraDialogo"));
    EXPECT_FALSE(dialogs[0]->enabled());
    // Second was not the current dialog, yet it is switched off too: the whole list is stopped.
    EXPECT_FALSE(dialogs[1]->enabled());

    // With no current dialog (and one without its boxes) only the switching off is left to do.
    load(0);
    MasterDialogController::dialogosActivo.reset();
    script->DesactivaDialogoActual();
    EXPECT_FALSE(dialogs[0]->enabled());
    EXPECT_FALSE(dialogs[1]->enabled());
    load(0);
    // This dialog has no animators assigned, so the script must pass over the missing boxes and
    // still move its clock, from 0 to 80.
    MasterDialogController::dialogosActivo = dialogs[1];
    script->DesactivaDialogoActual();
    EXPECT_FLOAT_EQ(dialogs[1]->contadorDialogo, 80);
    EXPECT_FALSE(dialogs[0]->enabled());
}
