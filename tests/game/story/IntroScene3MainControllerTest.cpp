// The Ripper cutscene's controller: the villain held while it is present, the squad's warnings and silence while
// it is above the screen and its music once it is in view, and the end: CAT, RIZO, HAWK, then the slower hero.
#include "tests/game/story/CinematicFixture.h"

#include "game/bosses/FinalBossMoverNave.h"
#include "game/bosses/FinalBossRipperController.h"
#include "game/core/GameController.h"
#include "game/frontend/ChangeScene.h"
#include "game/story/CinematicPortraitInstantiator.h"
#include "game/story/IntroScene3MainController.h"
#include "tests/support/FlowFixture.h"

#include <map>
#include <string>

using namespace cinetest;

namespace {
// Builds the smallest object the controller can hold as the villain: a pool ID, the fight and the
// sway. The sway's amplitude starts at 2.5 so that the 1 read later can only come from the
// controller holding it.
void buildBoss(GameObject& root) {
    root.addComponent<FPPoolID>();
    root.addComponent<FinalBossRipperController>();
    root.addComponent<FinalBossMoverNave>().amplitude = 2.5f;
}
const Template kBoss{"T_Ripper_Cine", &buildBoss};
} // namespace

// build() must run first in each test, since these pointers stay null until its scene exists. The
// boss spawner is wired but not fired there: a test that wants the villain calls
// boss->SpawnObject() itself, and the ending test runs without one.
class IntroScene3Test : public FlowFixture {
protected:
    IntroScene3MainController* ctl = nullptr;
    CinematicPortraitInstantiator *cat = nullptr, *rizo = nullptr, *hawk = nullptr, *boss = nullptr;
    FadeScene* fade = nullptr;
    AudioSource* music = nullptr;

    void build() {
        loadScene([&](Scene& s) {
            addStageCamera(s);
            s.create("PoolManager").addComponent<PoolManager>();
            fade = addFade(s).fade;
            // Each spawner is set to produce one object and is fired by hand later; its result is
            // then read through objectInstanciado.
            auto spawner = [&](const char* name, const Template* t) {
                auto& sp = s.create(name).addComponent<CinematicPortraitInstantiator>();
                sp.objetoASpawnear = t;
                sp.desiredCount = 1;
                return &sp;
            };
            cat = spawner("SpCat", &kCatP);
            rizo = spawner("SpRizo", &kRizoP);
            hawk = spawner("SpHawk", &kHawkP);
            boss = spawner("SpBoss", &kBoss);
            GameObject& core = s.create("Core");
            music = &core.addComponent<AudioSource>();
            music->clip = "test_level_music";
            // The controller takes this as its target loudness: the first test finds 0.6 in
            // volumenAltavoz and later uses the same number to end the fade.
            music->volume = 0.6f;
            music->play();
            auto& change = core.addComponent<ChangeScene>();
            change.nombreESCENANueva = "NextScene";
            change.scriptFadeFinal = fade;
            ctl = &core.addComponent<IntroScene3MainController>();
            ctl->saleFinalBossMusicClip = "test_boss_music";
            ctl->altavozMusica = music;
            ctl->scriptInstanciarCat = cat;
            ctl->scriptInstanciarRizo = rizo;
            ctl->scriptInstanciarHawk = hawk;
            ctl->scriptInstaciarBoss = boss;
            ctl->scriptCambioEscena = &change;
        });
        frame();
        for (auto* sp : {cat, rizo, hawk}) sp->SpawnObject();
        // The hero comes from no spawner. It is put straight into the static that the game reads
        // it from, and the tests fetch it from there too.
        GameController::InstanciaMainPlayer = spawnFromPoolForTest(kDogP, {0, 5, -5});
        frame();
    }
    bool warned(GameObject* ship) {
        return ship->getComponent<CinematicPortraitHeroesMovement>()->canvasWarning->activeSelf();
    }
};

TEST_F(IntroScene3Test, TheVillainAboveTheScreenRaisesEveryWarningAndSilencesTheMusicInViewItsMusicPlays) {
    build();
    EXPECT_FLOAT_EQ(ctl->volumenAltavoz, 0.6f);
    boss->SpawnObject();
    GameObject* ripper = boss->objectInstanciado.get();
    frames(2);
    // The hero stays at index 0, which the last warning check relies on.
    GameObject* ships[] = {GameController::InstanciaMainPlayer.get(), cat->objectInstanciado.get(),
                           rizo->objectInstanciado.get(), hawk->objectInstanciado.get()};
    for (GameObject* s : ships) EXPECT_TRUE(warned(s)) << s->name;
    EXPECT_FALSE(music->isPlaying());
    // Held: its fight does not begin and its sway stays small.
    auto* fight = ripper->getComponent<FinalBossRipperController>();
    // The countdown to the first phase still shows 1.5 after two frames, so no time has been taken
    // from it.
    EXPECT_FLOAT_EQ(fight->contInicioFase1, 1.5f);
    EXPECT_FLOAT_EQ(ripper->getComponent<FinalBossMoverNave>()->amplitude, 1);

    ripper->transform().setPosition({0, 4.5f, 5}); // in view: below the top limit 9.5
    frame();
    for (GameObject* s : ships) EXPECT_FALSE(warned(s)) << s->name;
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip, "test_boss_music");
    EXPECT_FALSE(ctl->musicaCambiada);
    // The fade counts as done once the volume is back at the stored 0.6, so the next frame can set
    // musicaCambiada.
    music->setVolume(0.6f); // its fade-in done
    frame();
    EXPECT_TRUE(ctl->musicaCambiada);
    // At 15 the villain is above the 9.5 limit again, the position that would warn and silence if
    // musicaCambiada were still false.
    ripper->transform().setPosition({0, 4.5f, 15}); // settled: no more warnings nor silence
    frame();
    EXPECT_FALSE(warned(ships[0]));
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(IntroScene3Test, TheEndSendsCatRizoHawkThenTheSlowerHeroAndChangesScene) {
    build();
    ctl->activaFinIntro();
    using P = CinematicPortraitHeroesMovement;
    // A ship may be missing when it is asked about, so a null object counts as not leaving.
    auto leaving = [](GameObject* g) { return g && g->getComponent<P>()->retiradaNave; };
    std::map<std::string, int> at;
    // The loop stops when the scene change begins; 150 frames is a ceiling that keeps a stalled
    // ending from running forever.
    for (int f = 1; f <= 150 && !fade->finDelJuego; ++f) {
        frame();
        // Only the first frame on which something is true is kept. An event that never happens has
        // no entry, so reading it below gives 0 and fails its check.
        auto note = [&](const char* who, bool now) { if (now && !at.count(who)) at[who] = f; };
        note("CAT", leaving(cat->objectInstanciado.get()));
        note("RIZO", leaving(rizo->objectInstanciado.get()));
        note("HAWK", leaving(hawk->objectInstanciado.get()));
        note("DOG", leaving(GameController::InstanciaMainPlayer.get()));
        note("change", fade->finDelJuego);
    }
    // CAT leaves on the first frame and each later step follows 30 frames after the one before: 1,
    // 31, 61, 91, then the scene change at 121. The later ones are allowed one frame either way.
    EXPECT_EQ(at["CAT"], 1);
    EXPECT_NEAR(at["RIZO"], 31, 1);
    EXPECT_NEAR(at["HAWK"], 61, 1);
    EXPECT_NEAR(at["DOG"], 91, 1);
    EXPECT_NEAR(at["change"], 121, 1);
    EXPECT_FLOAT_EQ(cat->objectInstanciado->getComponent<P>()->speed, 0.01f);
    EXPECT_FLOAT_EQ(GameController::InstanciaMainPlayer->getComponent<P>()->speed, 0.008f);
}
