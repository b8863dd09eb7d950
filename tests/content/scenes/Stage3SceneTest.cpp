// The final stage loaded as the game loads it: the boss version for a fresh start and for a restore at the phase
// change, the boss bar, and the whole fight played by hits on the turrets, from the opening lines to the ending.
#include "content/Content.h"
#include "content/scenes/EndingScene.h"
#include "content/scenes/Stage3Scene.h"
#include "content/sounds/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Widgets.h"
#include "game/bosses/FinalBossLASERFINALController.h"
#include "game/bosses/FinalBossRipperController.h"
#include "game/bosses/FinalBossTurretLifeController.h"
#include "game/core/FinalResultsScreenController.h"
#include "game/core/GameController.h"
#include "game/frontend/FadeScene.h"
#include "game/frontend/QelRewardMenuController.h"
#include "game/persistence/SaveFile.h"
#include "game/player/PlayerLifeController.h"
#include "game/story/DialogController.h"
#include "game/story/FinalBossHistoryDeployer.h"
#include "game/story/MasterDialogController.h"
#include "game/frontend/ChangeScene.h"
#include "game/persistence/JSONController.h"
#include "game/persistence/SaveScript.h"
#include "tests/support/GameFixture.h"
#include "tests/support/FlowFixture.h"

#include <string>
#include <vector>

class Stage3SceneTest : public GameFixture {
protected:
    void load(float restoredAt = 0) {
        registerContent();
        MasterDialogController::checkpointActual = restoredAt;
        MasterDialogController::escenaActual = std::string(kStage3SceneName);
        SceneManager::loadScene(kStage3SceneName);
        frame();
    }
    static GameObject* object(const char* name) {
        for (auto& g : SceneManager::activeScene()->objects())
            if (g->name == name) return g.get();
        return nullptr;
    }
    static FinalBossHistoryDeployer& story() {
        return *object("FinalBossHistoryDeployer")->getComponent<FinalBossHistoryDeployer>();
    }
    static DialogController* dialog(const char* id) {
        GameObject* g = object((std::string("Dialogo") + id).c_str());
        return g ? g->getComponent<DialogController>() : nullptr;
    }
    // One frame with the hero kept alive, noting each dialog that becomes the current one.
    void play() {
        if (GameObject* ship = GameController::InstanciaMainPlayer.get())
            if (auto* life = ship->getComponent<PlayerLifeController>()) life->PlayerHealth = life->MAXPlayerHealth;
        frame();
        DialogController* d = MasterDialogController::dialogosActivo.get();
        if (d && (heard.empty() || heard.back() != d->gameObject().name)) heard.push_back(d->gameObject().name);
    }
    template <class Done>
    bool playUntil(Done done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            play();
        }
        return done();
    }
    std::vector<std::string> heard;
};

TEST_F(Stage3SceneTest, AFreshStartSendsInTheCompleteShipUnderTheBossBar) {
    load();
    GameObject* full = object("Boss_Full");
    GameObject* phase2 = object("Boss_Phase2");
    ASSERT_NE(full, nullptr);
    ASSERT_NE(phase2, nullptr);
    EXPECT_TRUE(full->activeSelf());
    EXPECT_FALSE(phase2->activeSelf());
    EXPECT_TRUE(GameController::FinalBossDeployed);
    Slider* bar = GameController::FinalBossSlider.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->gameObject().name, "MUESTRAPortraitFinalBossSlider");
    EXPECT_FLOAT_EQ(bar->maxValue, 60); // six turrets of 10
    // It comes down from above the field to its station.
    float z0 = full->transform().position().z;
    frames(600);
    EXPECT_LT(full->transform().position().z, z0 - 10);
    EXPECT_NEAR(full->transform().position().z, 4.25f, 0.3f);
}

// The boss switches the bar's animator off once the bar is up and has caught up with its life: a hit before the
// turrets open fire comes before the bar's cue, and the bar must still come up.
TEST_F(Stage3SceneTest, TheBossBarStaysUpWhenAHitComesBeforeTheFightOpens) {
    load();
    FinalBossRipperController* boss = story().scriptControlFinalBoss.get();
    ASSERT_TRUE(playUntil([&] { return boss->puntosdemiramostrados; }, 60 * 30));
    ASSERT_FALSE(boss->fuegoactivado);
    boss->arrayVidaTorretas[0]->GetDamage(1, true);
    ASSERT_TRUE(playUntil([&] { return boss->fuegoactivado; }, 60 * 5));
    playUntil([] { return false; }, 60);
    Slider* bar = GameController::FinalBossSlider.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->gameObject().getComponent<CanvasGroup>()->alpha, 1);
    EXPECT_LT(bar->value(), 60);
}

// The first try plays the whole descent and both lines; another try in the same mission skips the villain's line and
// opens fire more than 8 s sooner; a new mission plays the whole opening again.
TEST_F(Stage3SceneTest, ARetryOfTheFirstPhaseShortensItsOpeningUntilANewMission) {
    auto framesToFire = [&] {
        FinalBossRipperController* boss = story().scriptControlFinalBoss.get();
        int n = 0;
        while (!boss->fuegoactivado && n < 60 * 40) {
            play();
            ++n;
        }
        return n;
    };
    load();
    ASSERT_NE(dialog("S3-1"), nullptr);
    const int first = framesToFire();
    ASSERT_LT(first, 60 * 40);
    EXPECT_TRUE(FinalBossHistoryDeployer::aperturaVista);

    load();
    EXPECT_EQ(dialog("S3-1"), nullptr);
    ASSERT_NE(dialog("S3-2"), nullptr);
    EXPECT_LT(framesToFire(), first - 60 * 8);

    ChangeScene::escribeNuevaMision("Normal");
    EXPECT_FALSE(FinalBossHistoryDeployer::aperturaVista);
    load();
    EXPECT_NE(dialog("S3-1"), nullptr);
}

TEST_F(Stage3SceneTest, ARestoreAtThePhaseChangeStartsWithThePhase2ShipTheMusicStoppedAndTheOpeningSkipped) {
    load(50);
    EXPECT_FALSE(object("Boss_Full")->activeSelf());
    EXPECT_TRUE(object("Boss_Phase2")->activeSelf());
    EXPECT_FALSE(object("GameController")->getComponent<AudioSource>()->isPlaying());
    ASSERT_NE(dialog("S3-1"), nullptr);
    EXPECT_FALSE(dialog("S3-1")->enabled());
    EXPECT_FALSE(dialog("S3-2")->enabled());
    EXPECT_TRUE(dialog("F2")->enabled()); // chained lines are kept
    EXPECT_NEAR(GameController::contadorTiempoFase, 50, 0.1f);
}

// At the phase change the checkpoint line shows with the boss bar up and the battle lines coming: it, and the
// failed-save notice, cover none of the HUD, the bar, its name or the dialog boxes.
TEST_F(Stage3SceneTest, TheCheckpointLineCoversNoneOfTheHudTheBossBarOrTheDialogs) {
    load(50);
    frames(30);
    // The notice shows only after a failed save.
    for (GameObject* g : object("SaveNoticeCanvas")->transform().children())
        if (g->name == "SaveFailedNotice") g->setActive(true);
    auto rectOf = [](const char* name) {
        struct R {
            float x, y, w, h;
        } r{};
        GameObject* g = Runtime::get().find(name);
        EXPECT_NE(g, nullptr) << name;
        if (g) g->getComponent<RectTransform>()->screenRect(r.x, r.y, r.w, r.h);
        return r;
    };
    for (const char* line : {"CheckpointIndicator", "SaveFailedNotice"}) {
        auto a = rectOf(line);
        for (const char* other : {"MUESTRAPortraitFinalBossSlider", "BossName", "PauseButton", "HeroPortrait",
                                  "ScoreText", "HealthBar", "LivesText", "LivesShipIcon", "DialogBanner",
                                  "DialogHeroBox", "DialogVillainBox"}) {
            SCOPED_TRACE(std::string(line) + " against " + other);
            auto b = rectOf(other);
            const bool overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
            EXPECT_FALSE(overlap);
        }
    }
}

TEST_F(Stage3SceneTest, EveryLineHasBothLanguages) {
    load();
    for (const char* id : {"S3-1", "S3-2", "T0", "T1", "T2", "PC", "L1", "L2", "LMAX", "F1", "F2", "F3",
                           "Death1", "Death2", "Death3"}) {
        SCOPED_TRACE(id);
        DialogController* d = dialog(id);
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->IngDialogo.empty());
        EXPECT_FALSE(d->EsDialogo.empty());
        EXPECT_NE(d->IngDialogo, d->EsDialogo);
    }
}

// The fight as the hero would win it, with hits dealt straight to the turrets: the story's holds, lines, checkpoint,
// music and three beams in their order, then the end of the ship and of the mission.
TEST_F(Stage3SceneTest, TheFightPlaysThroughFromTheOpeningLinesToTheEnding) {
    load();
    FinalBossHistoryDeployer& s = story();
    FinalBossRipperController* boss = s.scriptControlFinalBoss.get();
    FinalBossLASERFINALController* laser = s.scriptControlLaserFinal.get();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(laser, nullptr);
    auto never = [] { return false; };

    // Held at the station until the hero's opening line has closed (9 + 5 s), then 1.5 s to the reticles and 2 s
    // more to the turrets' fire.
    ASSERT_TRUE(playUntil([&] { return boss->fuegoactivado; }, 60 * 40));
    EXPECT_GT(GameController::contadorTiempoFase, 17.3f);
    for (auto& t : boss->arrayVidaTorretas) {
        ASSERT_NE(t.get(), nullptr);
        EXPECT_EQ(t->gameObject().tag, "EnemyRipperFinalBoss");
    }

    // The turrets shot down one by one, each with time for its line.
    for (auto& t : boss->arrayVidaTorretas) {
        if (FinalBossTurretLifeController* turret = t.get()) turret->GetDamage(10, true);
        playUntil(never, 60 * 7);
    }
    EXPECT_EQ(s.numeroTorretasRotas, 5); // the sixth ends phase 1, and the counting with it
    EXPECT_GE(GameController::puntuacionJugador, 6000);

    // The phase change stores checkpoint 50, plays the villain's line, and phase 2 begins to the battle music.
    ASSERT_TRUE(playUntil([&] { return boss->FaseActualRipperFinalBoss == 2; }, 60 * 30));
    EXPECT_FLOAT_EQ(MasterDialogController::checkpointActual, 50);
    ASSERT_TRUE(SaveFile::holdsSavedGame(SaveFile::read(SaveFile::defaultPath()).data));
    auto* music = object("GameController")->getComponent<AudioSource>();
    playUntil(never, 30);
    EXPECT_EQ(music->clip, sounds::kMusicFinalBattle);
    EXPECT_TRUE(music->isPlaying());

    // Three beams, each fired and recovered from; the third is the full-power one.
    FinalBossTurretLifeController* cannon = boss->scriptVidaFinal.get();
    ASSERT_NE(cannon, nullptr);
    for (float life : {40.0f, 25.0f, 10.0f}) {
        SCOPED_TRACE(life);
        cannon->GetDamage(boss->VidaRipperFase2 - life, true);
        ASSERT_TRUE(playUntil([&] { return laser->laserDisparado; }, 60 * 8));
        ASSERT_TRUE(playUntil([&] { return !laser->activarLaserFinal; }, 60 * 8));
        playUntil(never, 60 * 4);
    }
    ASSERT_NE(laser->intanciaLaserFinal.get(), nullptr);
    EXPECT_NE(laser->intanciaLaserFinal->name.find("Beam_MAX"), std::string::npos);

    // The last hit: the final lines, the ship's end with its 10000, the bar gone, and 1 s later the ending.
    Slider* bar = GameController::FinalBossSlider.get();
    EXPECT_FLOAT_EQ(bar->gameObject().getComponent<CanvasGroup>()->alpha, 1);
    const int score = GameController::puntuacionJugador;
    cannon->GetDamage(100, true);
    GameObject* ship = &boss->gameObject();
    ASSERT_TRUE(playUntil([&] { return !ship->activeSelf(); }, 60 * 40));
    EXPECT_EQ(GameController::puntuacionJugador, score + 10000);
    playUntil([] { return false; }, 40);
    EXPECT_LT(bar->gameObject().getComponent<CanvasGroup>()->alpha, 0.05f);
    FadeScene* fade = object("FadeCanvas") ? object("FadeCanvas")->getComponent<FadeScene>() : nullptr;
    if (!fade) fade = Runtime::get().findObjectOfType<FadeScene>();
    ASSERT_NE(fade, nullptr);
    ASSERT_TRUE(playUntil([&] { return fade->finDelJuego; }, 50));
    EXPECT_EQ(fade->escenaAlMorir, kEndingSceneName);
    EXPECT_TRUE(FinalResultsScreenController::primeraVezFinalizadoPrologueNormal);
    EXPECT_EQ(QelRewardMenuController::actualRewardSelected, "NewDog");
    EXPECT_FALSE(SaveFile::holdsSavedGame(SaveFile::read(SaveFile::defaultPath()).data));

    const std::vector<std::string> lines = {"DialogoS3-1", "DialogoS3-2", "DialogoT0", "DialogoT1", "DialogoT2",
                                            "DialogoPC",   "DialogoL1",   "DialogoL2", "DialogoLMAX", "DialogoF1",
                                            "DialogoF2",   "DialogoF3"};
    EXPECT_EQ(heard, lines);
}

// A saved game at the phase change, continued from another scene, leads through the loading screen into the final
// stage, which resumes with the phase-2 ship.
class Stage3ContinueTest : public FlowFixture {};

TEST_F(Stage3ContinueTest, ASavedGameAtThePhaseChangeContinuesInTheFinalStage) {
    registerContent();
    MasterDialogController::escenaActual = std::string(kStage3SceneName);
    MasterDialogController::checkpointActual = 50;
    ChangeScene* change = nullptr;
    loadScene([&change](Scene& s) {
        Kit kit = addFade(s);
        kit.fade->fadeInicial = false;
        GameObject& g = s.create("Continue");
        g.addComponent<JSONController>();
        auto& save = g.addComponent<SaveScript>();
        change = &g.addComponent<ChangeScene>();
        change->scriptFadeFinal = kit.fade;
        change->scriptDeGuardado = &save;
    });
    frame();
    ASSERT_TRUE(change->scriptDeGuardado->SaveData().ok());
    MasterDialogController::checkpointActual = 0; // the continue reads it back from the save
    change->cargaPartidaGuardada();
    ASSERT_TRUE(runUntilScene(std::string(kStage3SceneName), 60 * 10));
    frame();
    EXPECT_FLOAT_EQ(MasterDialogController::checkpointActual, 50);
    GameObject* phase2 = nullptr;
    for (auto& g : SceneManager::activeScene()->objects())
        if (g->name == "Boss_Phase2") phase2 = g.get();
    ASSERT_NE(phase2, nullptr);
    EXPECT_TRUE(phase2->activeSelf());
}
