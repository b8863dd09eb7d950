// The opening's and the ending's end: who leaves when, the opening's change of scene, the ending's silenced
// dialogs and no change of scene.
#include "tests/game/story/CinematicFixture.h"

#include "game/core/GameController.h"
#include "game/frontend/ChangeScene.h"
#include "game/story/CinematicPortraitInstantiator.h"
#include "game/story/DialogController.h"
#include "game/story/IntroAndEndingSceneMainController.h"
#include "game/story/MasterDialogController.h"
#include "tests/support/FlowFixture.h"

#include <map>
#include <string>

using namespace cinetest;

namespace {
// M is the movement the ship was built with: the portrait one in the opening, the game over one in
// the ending. A ship that never came counts as not leaving, but a ship without an M would be a
// null dereference, so the type must match the scene that was built.
template <class M>
bool leaving(const Ref<GameObject>& g) {
    return g && g->getComponent<M>()->retiradaNave;
}
} // namespace

// One scene serves both variants; build() picks the ships, the camera angle and the controller's
// escenaEnding flag together, since they have to agree.
class IntroAndEndingTest : public FlowFixture {
protected:
    IntroAndEndingSceneMainController* ctl = nullptr;
    CinematicPortraitInstantiator *cat = nullptr, *hawk = nullptr, *rizo = nullptr;
    FadeScene* fade = nullptr;
    DialogController* line = nullptr;

    void build(bool ending) {
        const Template* dogT = ending ? &kDogL : &kDogP;
        const Template* catT = ending ? &kCatL : &kCatP;
        loadScene([&](Scene& s) {
            GameObject& cam = addStageCamera(s);
            // The ending's camera is turned to go with the L templates used for its ships.
            if (ending) cam.transform().setEulerAngles({90, 0, -90});
            s.create("PoolManager").addComponent<PoolManager>();
            Kit k = addFade(s);
            fade = k.fade;
            auto spawner = [&](const char* name, const Template* t) {
                auto& sp = s.create(name).addComponent<CinematicPortraitInstantiator>();
                sp.objetoASpawnear = t;
                sp.desiredCount = 1;
                return &sp;
            };
            cat = spawner("SpCat", catT);
            // In the ending all three spawners use the cat's template. The tests only ask whether
            // each ship leaves, and each spawner still keeps its own instance.
            hawk = spawner("SpHawk", ending ? &kCatL : &kHawkP);
            rizo = spawner("SpRizo", ending ? &kCatL : &kRizoP);
            GameObject& core = s.create("Core");
            auto& script = core.addComponent<MasterDialogController>();
            line = &s.create("Line").addComponent<DialogController>();
            // The controller reaches the dialogs through the stage script's list, so the line must
            // be in it to be silenced.
            script.dialogosFase.push_back(line);
            auto& change = core.addComponent<ChangeScene>();
            change.nombreESCENANueva = "NextScene";
            change.scriptFadeFinal = fade;
            ctl = &core.addComponent<IntroAndEndingSceneMainController>();
            ctl->escenaEnding = ending;
            ctl->scriptInstanciarCat = cat;
            ctl->scriptInstanciarHawk = hawk;
            ctl->scriptInstanciarRizo = rizo;
            ctl->scriptCambioEscena = &change;
            ctl->scriptControlDialogos = &script;
        });
        frame();
        // Spawned by hand after a first frame, so each ship is present before a test starts the
        // end event.
        for (auto* sp : {cat, hawk, rizo}) sp->SpawnObject();
        // The hero has no spawner; the controller finds it through this static, which a test can
        // empty to play a missing hero.
        GameController::InstanciaMainPlayer = spawnFromPoolForTest(*dogT, {0, 5, -5});
        frame();
    }
};

// The two second countdown gives the order. Hawk leaves at 2.0, the cat at 1.5, Rizo at 1.0, the
// hero at 0.5, and the scene changes at 0. At 60 frames a second these steps are 30 frames apart:
// 1, 31, 61, 91 and 121.
TEST_F(IntroAndEndingTest, OpeningSendsHawkCatRizoThenTheHeroHalfASecondApartThenChangesScene) {
    build(false);
    ASSERT_FLOAT_EQ(ctl->contFinIntro, 2);
    MasterDialogController::checkpointActual = 30;
    ctl->activaFinIntro();
    using P = CinematicPortraitHeroesMovement;
    std::map<std::string, int> at;
    // 150 frames are 2.5 s, a limit that stops the loop if the scene never changes.
    for (int f = 1; f <= 150 && !fade->finDelJuego; ++f) {
        frame();
        // Keeps only the first frame at which something is seen. A ship that never leaves has no
        // entry, and the lookup below then gives 0, which fails the check.
        auto note = [&](const char* who, bool now) { if (now && !at.count(who)) at[who] = f; };
        note("HAWK", leaving<P>(hawk->objectInstanciado));
        note("CAT", leaving<P>(cat->objectInstanciado));
        note("RIZO", leaving<P>(rizo->objectInstanciado));
        note("DOG", leaving<P>(GameController::InstanciaMainPlayer));
        note("change", fade->finDelJuego);
    }
    // Frame counts of 1/60 s; a boundary may fall a frame either way with the float countdown.
    EXPECT_EQ(at["HAWK"], 1);
    EXPECT_NEAR(at["CAT"], 31, 1);
    EXPECT_NEAR(at["RIZO"], 61, 1);
    EXPECT_NEAR(at["DOG"], 91, 1);
    EXPECT_NEAR(at["change"], 121, 1);
    EXPECT_EQ(fade->escenaAlMorir, "NextScene");
    EXPECT_EQ(MasterDialogController::checkpointActual, 0);
}

TEST_F(IntroAndEndingTest, OpeningSkipsShipsThatNeverCame) {
    build(false);
    // Emptied after the spawn, so the controller meets a missing ally and a missing hero at their
    // turns. The countdown must run past both and still change the scene.
    rizo->objectInstanciado.reset();
    GameController::InstanciaMainPlayer.reset();
    ctl->activaFinIntro();
    runSeconds(2.1f);
    EXPECT_TRUE(fade->finDelJuego);
}

TEST_F(IntroAndEndingTest, EndingSendsEveryoneOffAtOnceSilencesItsDialogsAndStaysPut) {
    build(true);
    // A shorter countdown than the opening's: there is no order of departure to fit in, only the
    // wait before the dialogs are silenced.
    ASSERT_FLOAT_EQ(ctl->contFinIntro, 0.5f);
    runSeconds(1);
    EXPECT_FALSE(leaving<CinematicGameOverAllyMovement>(cat->objectInstanciado)); // nothing before the event
    ctl->activaFinIntro();
    frame();
    using L = CinematicGameOverAllyMovement;
    EXPECT_TRUE(leaving<L>(cat->objectInstanciado));
    EXPECT_TRUE(leaving<L>(hawk->objectInstanciado));
    EXPECT_TRUE(leaving<L>(rizo->objectInstanciado));
    EXPECT_TRUE(leaving<L>(GameController::InstanciaMainPlayer));
    // The dialogs outlast the departure: still on in the frame in which the ships leave, off once
    // the half second has run out.
    EXPECT_TRUE(line->enabled());
    runSeconds(0.5f);
    EXPECT_FALSE(line->enabled());
    // Ten times the countdown, to show that the scene change is left out and not merely late,
    // although a ChangeScene is connected.
    runSeconds(5);
    EXPECT_FALSE(fade->finDelJuego);
}
