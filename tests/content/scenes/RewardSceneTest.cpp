// The reward room as the game builds it: in the dark the congratulation plays and allows the fade, the lever is
// offered, the bar's own fill stops at each prize's rarity mark and not at the next, the door opens, the camera
// reaches the prize, its box and poster show, and the double tap is offered; the way out follows the prize.
#include "content/Content.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/RewardScene.h"
#include "engine/input/Input.h"
#include "engine/presentation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Widgets.h"
#include "game/core/FinalResultsScreenController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/DoubleTapDetect.h"
#include "game/frontend/QelRewardMenuController.h"
#include "game/frontend/SwipeManager.h"
#include "tests/support/FlowFixture.h"

#include <string>

class RewardSceneTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        registerContent();
    }
    // Frames until `done`, at most `seconds`; whether it came true.
    template <class F>
    bool until(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    // Whether no image outside `g`'s own tree is drawn after it across its rectangle.
    static ::testing::AssertionResult nothingDrawnOver(const GameObject& g) {
        SceneRenderer renderer;
        DrawList list;
        renderer.build(list);
        auto inside = [&](const GameObject* o) {
            for (; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
                if (o == &g) return true;
            return false;
        };
        float ax = 0, ay = 0, bx = 0, by = 0;
        bool seen = false;
        for (const DrawCommand& d : list.commands()) {
            if (d.kind != DrawKind::UiImage || !d.source) continue;
            float x0, y0, x1, y1;
            list.bounds(d, x0, y0, x1, y1);
            if (d.source == &g) {
                ax = x0, ay = y0, bx = x1, by = y1;
                seen = true;
            } else if (seen && !inside(d.source) && x0 < bx && x1 > ax && y0 < by && y1 > ay) {
                return ::testing::AssertionFailure() << d.source->name << " is drawn over " << g.name;
            }
        }
        if (!seen) return ::testing::AssertionFailure() << g.name << " is not drawn";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(RewardSceneTest, EachPrizeFromTheDarkToTheDoubleTap) {
    struct Case {
        const char* premio;
        const char* idioma;
        float stopAbove, stopBelow; // the bar's value when the door is due
        int lit;                     // labels lit, from "Com"
        int poster;                  // 1 the Spanish poster, 2 the English one, 0 no poster
        const char* next;
    } cases[] = {
        {"NewDog", "ING", 50, 75, 2, 0, "QelRewardScene"},
        {"PrologueOriginal", "ES", 75, 100, 3, 1, "QelMainMenu"},
        {"ClassicDog", "ING", 100, 100.5f, 4, 0, "QelMainMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.premio);
        QelRewardMenuController::actualRewardSelected = c.premio;
        HUDTextLanguageController::idiomaDelJuego = c.idioma;
        FinalResultsScreenController::primeraVezFinalizadoPrologueNormal = true;
        SceneManager::loadScene(std::string(kRewardSceneName));
        frame();
        auto* rw = Runtime::get().findObjectOfType<QelRewardMenuController>();
        ASSERT_NE(rw, nullptr);
        EXPECT_EQ(rw->scriptCambioNivel->nombreESCENANueva, c.next);

        runSeconds(2);
        EXPECT_FALSE(rw->scriptSwipe->enabled()); // still dark, the congratulation speaking
        ASSERT_TRUE(until([&] { return rw->scriptSwipe->enabled(); }, 12));
        EXPECT_TRUE(rw->pullTheLeverText->activeSelf());

        rw->MuevePalanca();
        ASSERT_TRUE(until([&] { return rw->preparaAbrirPuerta; }, 8));
        const float stop = rw->sliderRewardBar->value();
        EXPECT_GE(stop, c.stopAbove);
        EXPECT_LT(stop, c.stopBelow);
        runSeconds(1); // the bar's fill ends past the mark, short of the next one
        EXPECT_LT(rw->sliderRewardBar->value(), c.stopBelow);
        Animator* labels[4] = {rw->animCommonRewardText.get(), rw->animRareRewardText.get(),
                               rw->animEpicRewardText.get(), rw->animLegendaryRewardText.get()};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(labels[i]->getBool("rarityTextActivate"), i < c.lit) << i;

        ASSERT_TRUE(until([&] { return rw->scriptTapToFinish->enabled(); }, 15));
        EXPECT_EQ(rw->_currentPosition, static_cast<int>(rw->positions.size()) - 1);
        const Ref<Animator>& box = rw->RewardNewZuzOdivoTrophy      ? rw->animGetNewDogBox
                                   : rw->RewardMeteorFieldDifficulty ? rw->animGetDifficultyMeteorBox
                                                                     : rw->animGetClassicDogBox;
        EXPECT_TRUE(box->getBool("showBox"));
        if (c.poster) {
            EXPECT_EQ(rw->cartelMissionMeteorEsp->activeSelf(), c.poster == 1);
            EXPECT_EQ(rw->cartelMissionMeteorIng->activeSelf(), c.poster == 2);
            GameObject* shownPoster = (c.poster == 1 ? rw->cartelMissionMeteorEsp : rw->cartelMissionMeteorIng).get();
            EXPECT_TRUE(nothingDrawnOver(*shownPoster));
        }

        // A tap on the trophy shown spins it; beside it, nothing.
        GameObject* trophy = rw->RewardNewZuzOdivoTrophy      ? rw->newZuzOdivoReward.get()
                             : rw->RewardClassicZuzOdivoTrophy ? rw->classicZuzOdivoReward.get()
                                                               : nullptr;
        if (trophy) {
            Animator* spin = trophy->getComponent<Animator>();
            const Vector3 at = Camera::main()->worldToScreenPoint(trophy->transform().position());
            frame([] { Input::fingerDown(0, {5, 5}); });
            frame([] { Input::fingerUp(0); });
            runSeconds(0.1f);
            EXPECT_FALSE(spin->getCurrentAnimatorStateInfo().isTag("Animated"));
            frame([&] { Input::fingerDown(0, {at.x, at.y}); });
            frame([] { Input::fingerUp(0); });
            runSeconds(0.1f);
            EXPECT_TRUE(spin->getCurrentAnimatorStateInfo().isTag("Animated"));
        }
    }
}
