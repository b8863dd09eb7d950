// The hero's portrait follows the chosen look, and falls back to the normal one when no classic one is given.
#include "game/core/HUDClassicDogImageController.h"

#include "engine/ui/Widgets.h"
#include "game/frontend/QelSettingsMenuController.h"
#include "tests/support/GameFixture.h"

// Loads a portrait with a given pair of pictures, switches the shared look setting and checks
// which picture is shown a frame later. A fresh scene for each case keeps one case's picture from
// passing for the next one's result.
class HUDClassicDogImageControllerTest : public GameFixture {};

TEST_F(HUDClassicDogImageControllerTest, ThePortraitFollowsTheLook) {
    struct Case {
        bool classic;
        const char* newDog;
        const char* classicDog;
        // The fallback runs one way: a missing classic picture gives "New", but a missing new one
        // leaves "as made" even when a classic one exists.
        const char* shown;
    } cases[] = {
        {false, "New", "Classic", "New"}, {true, "New", "Classic", "Classic"},
        {true, "New", "", "New"},         {true, "", "", "as made"},
        {false, "", "Classic", "as made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.classic ? "classic" : "new") + " new='" + c.newDog + "' classic='" +
                     c.classicDog + "'");
        QelSettingsMenuController::ClassicDogSelected = false;
        Image* image = nullptr;
        loadScene([&](Scene& s) {
            GameObject& g = s.create("Portrait");
            image = &g.addComponent<Image>();
            image->art = "as made";
            auto& look = g.addComponent<HUDClassicDogImageController>();
            look.imagenNewDog = c.newDog;
            look.imagenClassicDog = c.classicDog;
        });
        // Changed after loading, so the classic cases pass only if the component reads the setting
        // again during play.
        QelSettingsMenuController::ClassicDogSelected = c.classic;
        frame();
        EXPECT_EQ(image->art, c.shown);
    }
}
