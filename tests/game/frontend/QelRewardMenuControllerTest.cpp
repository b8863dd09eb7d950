// The reward room: the prize and its rarity, the second prize after "Normal", the fade held until the
// congratulation allows it, the lever pulled once by a swipe up or down, the bar stopping at the prize's rarity,
// then the door, the camera to the prize and the presentation.
#include "tests/support/GameFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/ui/Widgets.h"
#include "game/core/FinalResultsScreenController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/DoubleTapDetect.h"
#include "game/frontend/FadeScene.h"
#include "game/frontend/QelRewardMenuController.h"
#include "game/frontend/SavedGameStatsController.h"
#include "game/frontend/SwipeManager.h"

#include <string>

namespace {
// Builds a whole reward room in load() and drives it by swipes, slider values and frames, then
// reads the results from the components' public fields and the animators' bools. The prize, the
// language and the record of "Normal" are statics, so a test that needs particular ones sets them
// before load(). From there toLever() lets the fade in and waits for the prompt, swipeBy() pulls
// the lever, and fillUntilStop() raises the bar until the door is due. One test walks that path to
// its end; the others check single stages of it.
const AnimatorController& flags() {
    // One controller carries the bools of the lever, the bar, the labels and the boxes alike. Its
    // only state has no transitions, so a bool the room sets stays readable. It is static because
    // the animators keep a pointer to it.
    static const AnimatorController c = AnimatorBuilder("Flags")
                                            .boolParam("activarPalanca")
                                            .boolParam("retirarPalanca")
                                            .boolParam("showRewardBar")
                                            .boolParam("commonReward")
                                            .boolParam("rareReward")
                                            .boolParam("epicReward")
                                            .boolParam("legendaryReward")
                                            .boolParam("rarityTextActivate")
                                            .boolParam("selected")
                                            .boolParam("showBox")
                                            .boolParam("muestraScore")
                                            .state("Idle")
                                            .build();
    return c;
}
} // namespace

// load() reassigns all of these pointers, so after a second load() in one test they refer to the
// newer room.
class QelRewardMenuControllerTest : public GameFixture {
protected:
    QelRewardMenuController* reward = nullptr;
    FadeScene* fade = nullptr;
    SwipeManager* swipe = nullptr;
    ChangeScene* change = nullptr;
    DoubleTapDetect* finish = nullptr;
    Slider* bar = nullptr;
    Animator* lever = nullptr;
    Animator* labels[4] = {};
    Animator* newDogBox = nullptr;
    Animator* newDogTrophy = nullptr;
    Animator* tapToContinue = nullptr;
    GameObject* prompt = nullptr;
    GameObject* camera = nullptr;
    GameObject* door = nullptr;
    GameObject* trophies[3] = {};
    GameObject* posters[2] = {};

    // Not called from a SetUp(), because the tests first choose the prize, and the room acts on
    // that choice before load() returns. The closing frame() is part of this.
    void load() {
        loadScene([this](Scene& s) {
            GameObject& g = s.create("QelRewardMenu");
            reward = &g.addComponent<QelRewardMenuController>();
            auto anim = [&s](const char* name) {
                GameObject& o = s.create(name);
                o.addComponent<AudioSource>().clip = "beep";
                auto& a = o.addComponent<Animator>();
                a.controller = &flags();
                return &a;
            };
            GameObject& fadeObj = s.create("Fade");
            fadeObj.addComponent<CanvasGroup>();
            fade = &fadeObj.addComponent<FadeScene>();
            reward->scriptControlaFade = fade;
            swipe = &s.create("Swipe").addComponent<SwipeManager>();
            // Both directions call the same method, so pulling the lever only once depends on the
            // room, not on this wiring.
            swipe->OnSwipeUp.push_back([this] { reward->MuevePalanca(); });
            swipe->OnSwipeDown.push_back([this] { reward->MuevePalanca(); });
            reward->scriptSwipe = swipe;
            change = &s.create("ChangeScene").addComponent<ChangeScene>();
            // The destination that stays unless the room finds a second prize to give and replaces
            // it.
            change->nombreESCENANueva = "QelMainMenu";
            reward->scriptCambioNivel = change;
            finish = &s.create("Finish").addComponent<DoubleTapDetect>();
            reward->scriptTapToFinish = finish;
            auto& music = s.create("Music").addComponent<AudioSource>();
            music.clip = "music";
            music.loop = true;
            reward->levelMusic = &music;
            lever = anim("Lever");
            reward->animatorLevel = lever;
            // The same animator takes both roles, so activarPalanca and retirarPalanca are both
            // read from lever.
            reward->animRetirarPalanca = lever;
            reward->animatorRewardBar = anim("Bar");
            reward->animRellenaRewardBar = anim("Fill");
            bar = &s.create("Slider").addComponent<Slider>();
            // Matches fillUntilStop(), which sets values from 0 to 100.
            bar->maxValue = 100;
            reward->sliderRewardBar = bar;
            const char* names[4] = {"Com", "Rar", "Epic", "Leg"};
            for (int i = 0; i < 4; ++i) labels[i] = anim(names[i]);
            reward->animCommonRewardText = labels[0];
            reward->animRareRewardText = labels[1];
            reward->animEpicRewardText = labels[2];
            reward->animLegendaryRewardText = labels[3];
            prompt = &s.create("PullTheLever");
            reward->pullTheLeverText = prompt;

            camera = &s.create("Camera");
            camera->transform().setPosition({0, 30, 0});
            reward->tweenableCamera = camera;
            // The camera starts level with the first spot, at 30. The others lie at 20 and 10, so
            // index 2 is the end of its way.
            for (float y : {30.0f, 20.0f, 10.0f}) {
                GameObject& spot = s.create("Spot");
                spot.transform().setPosition({0, y, 0});
                reward->positions.push_back(&spot);
            }
            // Must follow the loop: back() on an empty vector is undefined.
            reward->posOriginalMainMenu = reward->positions.back();
            door = &s.create("Door");
            reward->abrirPuerta = door;
            GameObject& open = s.create("DoorOpen");
            open.transform().setPosition({10, 0, 0});
            reward->nextPositionDoor = &open;
            reward->closePositionDoor = &s.create("DoorClosed");

            const char* prizes[3] = {"NewDogTrophy", "PrologueOriginal", "ClassicDogTrophy"};
            for (int i = 0; i < 3; ++i) {
                trophies[i] = &s.create(prizes[i]);
                // Hidden at first, so a trophy found active was shown by the room.
                trophies[i]->setActive(false);
            }
            reward->newZuzOdivoReward = trophies[0];
            reward->prologueDifficultyReward = trophies[1];
            reward->classicZuzOdivoReward = trophies[2];
            // Left active, unlike the trophies. Two active posters after load() therefore mean
            // that neither was hidden.
            posters[0] = &s.create("PosterEs");
            posters[1] = &s.create("PosterIng");
            reward->cartelMissionMeteorEsp = posters[0];
            reward->cartelMissionMeteorIng = posters[1];
            newDogBox = anim("NewDogBox");
            reward->animGetNewDogBox = newDogBox;
            reward->animGetNewDogBoxExplication = anim("NewDogExplanation");
            newDogTrophy = anim("NewDogTrophyAnim");
            reward->animNewZuzOdivoRw = newDogTrophy;
            tapToContinue = anim("TapToContinue");
            reward->animTapToContinue = tapToContinue;
        });
        frame();
    }

    // Four frames: the press, a move halfway, the rest of the way with the release, and one more
    // for the result to take effect. A travel of {0, 300} goes from y 960 through 1110 to 1260.
    void swipeBy(Vector2 travel) {
        const Vector2 from{540, 960};
        frame([&] { Input::fingerDown(0, from); });
        frame([&] { Input::fingerMove(0, from + travel * 0.5f); });
        frame([&] {
            Input::fingerMove(0, from + travel);
            Input::fingerUp(0);
        });
        frame();
    }

    // Up to the lever offered: the fade allowed and finished.
    void toLever() {
        reward->permiteMostrarEscenaReward();
        // The limit keeps a prompt that never shows from hanging the run. The assertion after the
        // loop then fails, but it returns from this helper only, and the calling test goes on.
        for (int i = 0; i < 240 && !prompt->activeSelf(); ++i) frame();
        ASSERT_TRUE(prompt->activeSelf());
    }

    // The bar rising as its fill animation would, one point a frame, until the door is due or it is full.
    float fillUntilStop() {
        // The slider is set by hand, as the test animators have no fill animation. The value is
        // returned in the frame that raised preparaAbrirPuerta, so a stop at 50 gives 50. The
        // range includes 100 because the highest rarity stops there, and -1 means the door never
        // became due.
        for (float v = 0; v <= 100; v += 1) {
            bar->setValue(v);
            frame();
            if (reward->preparaAbrirPuerta) return v;
        }
        return -1;
    }
};

TEST_F(QelRewardMenuControllerTest, ThePrizeSetsItsDisplayAndRarity) {
    struct Case {
        const char* premio;
        const char* idioma;
        int shown; // index into trophies, -1 none
        const char* rareza;
        bool posterEs, posterIng;
    } cases[] = {
        {"NewDog", "ING", 0, "Rar", true, true},
        {"PrologueOriginal", "ES", 1, "Epic", true, false},
        {"PrologueOriginal", "ING", 1, "Epic", false, true},
        {"PrologueOriginal", "FR", 1, "Epic", true, true}, // neither poster is touched
        {"ClassicDog", "ING", 2, "Leg", true, true},
        {"Nothing", "ING", -1, "Leg", true, true},
    };
    // The statics outlast a load(), so each row sets both the prize and the language again.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.premio) + " " + c.idioma);
        QelRewardMenuController::actualRewardSelected = c.premio;
        HUDTextLanguageController::idiomaDelJuego = c.idioma;
        load();
        EXPECT_EQ(reward->rarezaRegaloSeleccionado, c.rareza);
        // With shown at -1 no index matches, so all three trophies must be hidden.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(trophies[i]->activeSelf(), i == c.shown) << i;
        EXPECT_EQ(posters[0]->activeSelf(), c.posterEs);
        EXPECT_EQ(posters[1]->activeSelf(), c.posterIng);
        EXPECT_EQ(reward->RewardNewZuzOdivoTrophy, c.shown == 0);
        EXPECT_EQ(reward->RewardMeteorFieldDifficulty, c.shown == 1);
        EXPECT_EQ(reward->RewardClassicZuzOdivoTrophy, c.shown == 2);
    }
}

TEST_F(QelRewardMenuControllerTest, TheSecondPrizeFollowsOnlyTheFirstOnNormal) {
    struct Case {
        const char* premio;
        bool normalDone, normalShown;
        const char* next;
        const char* nextPrize;
    } cases[] = {
        {"NewDog", true, false, "QelRewardScene", "PrologueOriginal"},
        {"NewDog", true, true, "QelMainMenu", "NewDog"},
        {"NewDog", false, false, "QelMainMenu", "NewDog"},
        {"PrologueOriginal", true, false, "QelMainMenu", "PrologueOriginal"},
        {"ClassicDog", true, false, "QelMainMenu", "ClassicDog"},
    };
    // In the first row load() itself changes the static prize from "NewDog" to "PrologueOriginal"
    // and sends the player back to the reward scene. The prize is therefore set anew for each row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.premio);
        QelRewardMenuController::actualRewardSelected = c.premio;
        FinalResultsScreenController::primeraVezFinalizadoPrologueNormal = c.normalDone;
        SavedGameStatsController::RewardScreenPrologueCompletadoNORMAL = c.normalShown;
        load();
        EXPECT_EQ(change->nombreESCENANueva, c.next);
        EXPECT_EQ(QelRewardMenuController::actualRewardSelected, c.nextPrize);
        // The room shows the prize it was entered with.
        EXPECT_EQ(reward->rarezaRegaloSeleccionado, QelRewardMenuController::rarezaDe(c.premio));
    }
}

TEST_F(QelRewardMenuControllerTest, TheScreenStaysBlackUntilTheCongratulationAllowsTheFade) {
    load();
    // Long enough to show that time alone doesn't start the fade: without
    // permiteMostrarEscenaReward() the fade component stays disabled and the screen opaque.
    runSeconds(3);
    EXPECT_FLOAT_EQ(fade->alpha, 1);
    EXPECT_FALSE(fade->enabled());
    EXPECT_FALSE(swipe->enabled());
    EXPECT_FALSE(prompt->activeSelf());
    toLever();
    EXPECT_TRUE(swipe->enabled());
    EXPECT_TRUE(reward->levelMusic->isPlaying());
}

TEST_F(QelRewardMenuControllerTest, ASwipeEitherWayPullsTheLeverOnce) {
    // Each direction gets a freshly loaded room, since a lever that was pulled can't be pulled
    // again.
    for (Vector2 travel : {Vector2{0, 300}, Vector2{0, -300}}) {
        SCOPED_TRACE(travel.y);
        load();
        swipeBy(travel); // before the fade: the detector is off
        EXPECT_FALSE(reward->palancaLanzada);
        toLever();
        swipeBy(travel);
        EXPECT_TRUE(reward->palancaLanzada);
        EXPECT_TRUE(lever->getBool("activarPalanca"));
        EXPECT_FALSE(swipe->enabled());
        EXPECT_FALSE(prompt->activeSelf());
        // By now the pull is over: palancaLanzada has dropped back, the lever is being withdrawn
        // and the bar has been told which rarity to fill to.
        runSeconds(1.6f);
        EXPECT_FALSE(reward->palancaLanzada);
        EXPECT_TRUE(lever->getBool("retirarPalanca"));
        // No prize is chosen in this test, so the expected rarity rests on the starting value of
        // actualRewardSelected.
        EXPECT_TRUE(reward->animRellenaRewardBar->getBool("rareReward"));
        // The flag is already false here, so what counts is that neither direction raises it
        // again.
        swipeBy(travel * -1.0f);
        swipeBy(travel);
        EXPECT_FALSE(reward->palancaLanzada);
    }
}

TEST_F(QelRewardMenuControllerTest, TheBarStopsAtThePrizesRarity) {
    struct Case {
        const char* premio;
        float stop;
        int lit; // labels lit by then, from "Com"
    } cases[] = {{"NewDog", 50, 2}, {"PrologueOriginal", 75, 3}, {"ClassicDog", 100, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.premio);
        QelRewardMenuController::actualRewardSelected = c.premio;
        // Keeps the second prize out of it, so that "NewDog" isn't replaced during load().
        FinalResultsScreenController::primeraVezFinalizadoPrologueNormal = false;
        load();
        // The lever isn't pulled first: the slider's value alone lights the labels and makes the
        // door due.
        EXPECT_FLOAT_EQ(fillUntilStop(), c.stop);
        // Labels add up as the bar passes them. A stop at 50 leaves "Com" and "Rar" lit, 75 adds
        // "Epic" and 100 adds "Leg".
        for (int i = 0; i < 4; ++i) EXPECT_EQ(labels[i]->getBool("rarityTextActivate"), i < c.lit) << i;
        EXPECT_FLOAT_EQ(labels[0]->getComponent<AudioSource>()->volume, 0.2f);
    }
}

TEST_F(QelRewardMenuControllerTest, AfterTheBarTheDoorOpensAndTheCameraBringsThePrize) {
    QelRewardMenuController::actualRewardSelected = "NewDog";
    load();
    toLever();
    swipeBy({0, 300});
    // Lets the lever's pull run out, after which the bar is shown.
    runSeconds(1.6f);
    EXPECT_TRUE(reward->animatorRewardBar->getBool("showRewardBar"));
    fillUntilStop();
    runSeconds(1.6f);
    EXPECT_FALSE(reward->animatorRewardBar->getBool("showRewardBar"));
    // The bar goes away first and the door moves later: the flag is still down here and up half a
    // second on.
    EXPECT_FALSE(reward->bloqueaPulsacion);
    runSeconds(0.5f);
    EXPECT_TRUE(reward->bloqueaPulsacion);
    // The door's open position is at x 10. Being past 0 shows only that it has started to move.
    EXPECT_GT(door->transform().position().x, 0.0f);

    int frames = 0;
    while (reward->_currentPosition < 2 && frames++ < 600) frame();
    ASSERT_EQ(reward->_currentPosition, 2);
    // The spot is at 10; the tolerance allows for a camera not exactly there when the index
    // changes.
    EXPECT_NEAR(camera->transform().position().y, 10.0f, 1.0f);
    EXPECT_FALSE(newDogTrophy->getBool("selected"));
    // The presentation comes in steps, timed from the camera's arrival: the box and the trophy by
    // 0.3 s, the explanation by 1.6 s, the tap prompt by 3.1 s.
    runSeconds(0.3f);
    EXPECT_TRUE(newDogBox->getBool("showBox"));
    EXPECT_TRUE(newDogTrophy->getBool("selected"));
    EXPECT_FALSE(reward->animGetNewDogBoxExplication->getBool("showBox"));
    runSeconds(1.3f);
    EXPECT_TRUE(reward->animGetNewDogBoxExplication->getBool("showBox"));
    // The detector that ends the scene stays off until the prompt appears, so an early tap can't
    // skip the presentation.
    EXPECT_FALSE(finish->enabled());
    runSeconds(1.5f);
    EXPECT_TRUE(tapToContinue->getBool("muestraScore"));
    EXPECT_TRUE(finish->enabled());
}
