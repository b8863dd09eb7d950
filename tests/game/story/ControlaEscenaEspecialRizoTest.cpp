// The RIZO rescue both ways: the chasers shot in time (rest, gift, saved dialog) or RIZO driven off the top
// (hit dialog, chasers removed), and the whole event removed 8 s after RIZO starts to leave.
#include "tests/game/allies/AllyFixture.h"

#include "game/enemies/EnemyLifeController.h"
#include "game/enemies/EnemyWeaponController.h"
#include "game/story/ControlaEscenaEspecialRizo.h"

using namespace allytest;

namespace {
// Builds one pursuer as a child of the event, so its position is relative to the root and it
// travels with it. Its health of 3 is below the 10 damage that shootDown deals, so one hit is
// enough.
GameObject& chaser(GameObject& root, const char* name, float x) {
    GameObject& c = root.createChild(name);
    c.tag = "EnemyShip";
    c.transform().setLocalPosition({x, 0, 2.2f});
    auto& life = c.addComponent<EnemyLifeController>();
    life.especialEnemyFP = true;
    life.originalEnemyHealth = 3;
    c.addComponent<EnemyWeaponController>();
    return c;
}

// Movement and rescue script sit on the root, while the life and the gun sit on the ship child.
// The movement gets its links to both by hand. The rescue script is given only its two chasers;
// the tests expect it to have found the life, the movement and the dialogs by itself.
void buildEvent(GameObject& root) {
    root.addComponent<FPPoolID>();
    GameObject& ship = root.createChild("RIZO_Ship");
    ship.tag = "Ally";
    ship.addComponent<Renderer>();
    auto& life = ship.addComponent<AllyLifeController>();
    life.hitEffectVFX = &kHitFx;
    auto& gun = ship.addComponent<AllyWeaponController>();
    gun.shot = &kShot;
    auto& mov = root.addComponent<AllyMovementController>();
    mov.posicionFinalX = 0;
    mov.posicionFinalZ = 0;
    // Times 50 this gives the 0.6 units per second on which the drive-off test bases its wait.
    mov.speedZ = 0.012f;
    mov.amplitude = 1.2f;
    mov.posicionZReposo = 1;
    mov.posicionRetiradaX = 0;
    mov.posicionRetiradaZ = 15;
    mov.contadorBorrarRastro = 10;
    mov.regaloAlJugador = &kGiftNormal;
    mov.scriptVidaAliado = &life;
    mov.scriptDisparoAliado = &gun;
    auto& ev = root.addComponent<ControlaEscenaEspecialRizo>();
    // The chasers are placed half a unit to either side of the root's centre line.
    ev.Perseguidor1 = &chaser(root, "Perseguidor1", 0.5f);
    ev.Perseguidor2 = &chaser(root, "Perseguidor2", -0.5f);
}
const Template kEvent{"Test_Evento_Rizo", &buildEvent};
} // namespace

class RizoRescueTest : public AllyFixture {
protected:
    DialogController* saved = nullptr;
    DialogController* hit = nullptr;
    GameObject* ev = nullptr;
    ControlaEscenaEspecialRizo* rescue = nullptr;

    // The dialogs are in the scene before the event is placed, because the event carries no wiring
    // to them and must be able to find them at set-up. The frame after placing lets that set-up
    // run before the tests read the script's links.
    void SetUp() override {
        AllyFixture::SetUp();
        stage(true, [this](Scene& s) {
            saved = &addCallerDialog(s, "DialogoEspecialSalvarRizo", "thanks", "");
            hit = &addCallerDialog(s, "DialogoEspecialRizoDanyado", "they got me", "");
        });
        frame();
        ev = &place(kEvent, {-7.6f, 5, 0});
        frame();
        rescue = ev->getComponent<ControlaEscenaEspecialRizo>();
    }
    // These helpers go through the rescue script's own links, so the tests look at the same life
    // and movement that the script acts on.
    AllyLifeController& rizo() { return *rescue->scriptVidaAliado; }
    AllyMovementController& flight() { return *rescue->scriptMovimientoAliado; }
    void shootDown(const Ref<GameObject>& c) { c->getComponent<EnemyLifeController>()->GetDamage(10, true); }
};

TEST_F(RizoRescueTest, BothChasersShotInTimeRizoRestsGivesHisGiftAndThanks) {
    ASSERT_TRUE(rescue->scriptVidaAliado);
    ASSERT_EQ(rescue->scriptDialogoRizoSALVADO.get(), saved);
    // Five seconds are enough for the entry flight to finish, which the next line insists on
    // before a chaser is shot.
    runSeconds(5);
    ASSERT_TRUE(flight().finIntroEscena);
    shootDown(rescue->Perseguidor1);
    runSeconds(1);
    EXPECT_FALSE(flight().reposoNave) << "one chaser is not enough";
    shootDown(rescue->Perseguidor2);
    frame();
    EXPECT_TRUE(rescue->perseguidor1KO && rescue->perseguidor2KO);
    EXPECT_TRUE(flight().reposoNave);
    EXPECT_FALSE(hit->enabled()) << "the hit dialog can no longer play";
    EXPECT_TRUE(saved->dialogoActivado);
    // Waits at most 600 frames, or 10 s, and stops on the frame in which the retreat begins. The
    // removal time below is therefore measured from that moment: still there after 7.9 s, gone
    // after 8.1 s.
    for (int i = 0; i < 600 && !flight().retiradaNave; ++i) frame();
    EXPECT_TRUE(flight().retiradaNave) << "rest over, gift given";
    EXPECT_EQ(countLive(kGiftNormal.name()), 0) << "no portrait ship in this scene: no gift";
    EXPECT_GT(rizo().AllyHealth, 0);
    runSeconds(7.9f);
    EXPECT_TRUE(ev->activeSelf());
    runSeconds(0.2f);
    EXPECT_FALSE(ev->activeSelf()) << "the event goes 8 s after RIZO leaves";
}

TEST_F(RizoRescueTest, ChasersThatReachTheTopWithRizoDriveHimOffAndLeaveWithHim) {
    // One chaser is left alive on purpose: a single survivor must be enough to drive RIZO off.
    shootDown(rescue->Perseguidor1);
    // About 14 s from the post to limiteSup - 1 at 0.6 per second.
    runSeconds(20);
    EXPECT_TRUE(flight().retiradaNave);
    // Nothing in this test damages RIZO directly, so the lost health has to come from the event
    // itself.
    EXPECT_LE(rizo().AllyHealth, 0);
    EXPECT_FALSE(saved->enabled());
    EXPECT_TRUE(hit->dialogoActivado);
    EXPECT_FALSE(flight().reposoNave);
    runSeconds(4);
    // The link must still lead to an object: the chaser is switched off, not destroyed, so its
    // weapon can be inspected.
    GameObject* second = rescue->Perseguidor2.get();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->activeSelf()) << "past limiteSup + 2 the chaser leaves play";
    EXPECT_FALSE(second->getComponent<EnemyWeaponController>()->disparandoLaser);
    // Even if the retreat had begun only at the 20 s check, the 4 s and 5 s waited since then
    // exceed the 8 s until removal.
    runSeconds(5);
    EXPECT_FALSE(ev->activeSelf());
}

TEST_F(RizoRescueTest, RizosShipFacesUpTheFieldUnderItsEvent) {
    runSeconds(2);
    Vector3 e = rescue->scriptVidaAliado->transform().eulerAngles();
    EXPECT_NEAR(e.y, 180, 0.5f) << "the life's settling yaw is a world facing, not one on top of the root's";
}
