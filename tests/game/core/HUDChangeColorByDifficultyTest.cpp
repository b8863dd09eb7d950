// The health bar's tint by difficulty, on an image and on a slider's fill.
#include "game/core/HUDChangeColorByDifficulty.h"

#include "engine/ui/Widgets.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "tests/support/GameFixture.h"

// Puts the same tinting component on an object with an image and on one with a slider, then
// changes the shared difficulty and checks both after a frame. The scene is loaded once, so the
// colour must follow a change made during play.
class HUDChangeColorByDifficultyTest : public GameFixture {};

TEST_F(HUDChangeColorByDifficultyTest, OriginalTintsRedAndEveryOtherDifficultyGreen) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    Image* image = nullptr;
    Slider* bar = nullptr;
    loadScene([&](Scene& s) {
        auto tint = [&](GameObject& g) {
            auto& t = g.addComponent<HUDChangeColorByDifficulty>();
            t.colorOriginalMode = red;
            t.colorNormalMode = green;
        };
        GameObject& i = s.create("Image");
        image = &i.addComponent<Image>();
        tint(i);
        GameObject& b = s.create("Bar");
        bar = &b.addComponent<Slider>();
        tint(b);
    });
    // The comparison is exact: lower-case "original" does not match "Original" and gets the green
    // of the other difficulties.
    const std::pair<const char*, Color> cases[] = {{"Original", red}, {"Normal", green}, {"original", green}};
    for (const auto& [difficulty, expected] : cases) {
        SCOPED_TRACE(difficulty);
        QelNewGameMenuController::dificultadActual = difficulty;
        frame();
        EXPECT_EQ(image->color, expected);
        EXPECT_EQ(bar->fill, expected);
    }
}
