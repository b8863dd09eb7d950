// Stage 1's story as played: its lines come in order, and they run the weapon and the waves.
#include "content/Content.h"
#include "content/scenes/Stage1Scene.h"
#include "game/core/GameController.h"
#include "game/frontend/FadeScene.h"
#include "game/player/PlayerLifeController.h"
#include "game/player/PlayerShooting.h"
#include "game/spawning/PortraitTIMEArrayInstantiator.h"
#include "game/story/DialogController.h"
#include "game/story/MasterDialogController.h"
#include "tests/support/GameFixture.h"

#include <string>
#include <utility>
#include <vector>

class Stage1DialogsTest : public GameFixture {
protected:
    void load() {
        registerContent();
        SceneManager::loadScene(kStage1SceneName);
    }
    // One frame with the hero kept alive, noting each dialog that becomes the current one.
    void play() {
        if (GameObject* ship = GameController::InstanciaMainPlayer.get())
            if (auto* life = ship->getComponent<PlayerLifeController>()) life->PlayerHealth = life->MAXPlayerHealth;
        frame();
        DialogController* d = MasterDialogController::dialogosActivo.get();
        if (d && (heard.empty() || heard.back() != d->gameObject().name)) heard.push_back(d->gameObject().name);
    }
    void playUntil(float stageTime) {
        while (GameController::contadorTiempoFase < stageTime) play();
    }
    static bool spawning(const char* wave) {
        GameObject* g = Runtime::get().find(wave);
        return g && g->getComponent<PortraitTIMEArrayInstantiator>()->isInvoking("SpawnObject");
    }
    static bool armed() { return PlayerShooting::instance && PlayerShooting::instance->shootingIsActive; }
    std::vector<std::string> heard;
};

TEST_F(Stage1DialogsTest, TheLinesComeInOrderAndRunTheWeaponAndTheWaves) {
    load();
    playUntil(5.4f);
    EXPECT_FALSE(armed()); // the entry flight holds it off, and no line has switched it on yet
    playUntil(5.6f);
    EXPECT_TRUE(armed());
    playUntil(8.2f);
    EXPECT_TRUE(spawning("W1"));

    struct Beat {
        float time;
        std::vector<const char*> running;
    } beats[] = {
        {31, {"W2"}}, {60, {"W3"}}, {78.9f, {}}, {86, {"W4"}}, {139, {"W5"}}, {196.9f, {}}, {204, {"W6"}}, {270, {}},
    };
    for (const Beat& b : beats) {
        playUntil(b.time);
        SCOPED_TRACE(b.time);
        for (const char* w : {"W1", "W2", "W3", "W4", "W5", "W6"}) {
            bool expected = false;
            for (const char* r : b.running) expected |= std::string(r) == w;
            EXPECT_EQ(spawning(w), expected) << w;
        }
    }
    playUntil(276);
    // RIZO's rescue (saved or lost, as the fight went) and the wingmen's farewells fall between the timed lines;
    // none of them swallows a later line.
    ASSERT_GT(heard.size(), 7u);
    EXPECT_TRUE(heard[7] == "DialogoEspecialSalvarRizo" || heard[7] == "DialogoEspecialRizoDanyado") << heard[7];
    heard[7] = "rescue";
    // The wingmen leave in whichever order their energy or their time runs out.
    ASSERT_GT(heard.size(), 12u);
    if (heard[11] > heard[12]) std::swap(heard[11], heard[12]);
    const std::vector<std::string> order = {"DialogoS1-01", "DialogoS1-02", "DialogoS1-03", "DialogoS1-04",
                                            "DialogoS1-05", "DialogoS1-06", "DialogoS1-07", "rescue",
                                            "DialogoS1-08", "DialogoS1-09", "DialogoS1-10", "DialogoEspecialRetiradaCAT",
                                            "DialogoEspecialRetiradaHAWK", "DialogoS1-11", "DialogoS1-12"};
    EXPECT_EQ(heard, order);
}

TEST_F(Stage1DialogsTest, ARetryAtTheFirstCheckpointPlaysItsLineAndReArms) {
    MasterDialogController::checkpointActual = 79;
    load();
    playUntil(79.2f);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "DialogoS1-06");
    playUntil(81.6f);
    EXPECT_TRUE(armed());
    playUntil(84.2f);
    EXPECT_TRUE(spawning("W4"));
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Stage1DialogsTest, ADeathPlaysACryAndThenTheStageFadesOut) {
    load();
    playUntil(12);
    GameObject* ship = GameController::InstanciaMainPlayer.get();
    ASSERT_NE(ship, nullptr);
    auto* life = ship->getComponent<PlayerLifeController>();
    life->invencible = false;
    life->GetDamage(life->MAXPlayerHealth);
    Ref<FadeScene> fade = Runtime::get().findObjectOfType<FadeScene>();
    ASSERT_TRUE(fade);
    runSeconds(3);
    EXPECT_TRUE(GameController::muerteJugador);
    DialogController* cry = MasterDialogController::dialogosActivo.get();
    ASSERT_NE(cry, nullptr);
    EXPECT_EQ(cry->gameObject().name.rfind("DialogoMuerte", 0), 0u) << cry->gameObject().name;
    EXPECT_FALSE(fade->finDelJuego);
    // As the cry's box closes, the stage fades out (and the retry follows: Stage1SceneTest).
    for (int i = 0; i < 300 && fade && !fade->finDelJuego; ++i) frame();
    ASSERT_TRUE(fade);
    EXPECT_TRUE(fade->finDelJuego);
    // The plain panel is only for a death without a dialog.
    GameObject* panel = nullptr;
    for (auto& g : SceneManager::findScene(kStage1SceneName)->objects())
        if (g->name == "OLDcanvasGameOver") panel = g.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
}
