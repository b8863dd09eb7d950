// A HUD text follows the language within a frame; an unknown code or an empty version leaves the scene's text.
#include "game/core/HUDTextLanguageController.h"

#include "engine/ui/Widgets.h"
#include "tests/support/GameFixture.h"

// Checks the default language, then how a label's text reacts when the shared language code
// changes. Each case loads its own label with both versions and a text of its own, switches the
// code and reads the label a frame later.
TEST(HUDTextLanguageControllerStart, TheGameStartsInEnglish) {
    restoreSharedDefaults();
    EXPECT_EQ(HUDTextLanguageController::idiomaDelJuego, "ING");
}

class HUDTextLanguageControllerTest : public GameFixture {};

TEST_F(HUDTextLanguageControllerTest, TheTextFollowsTheLanguageEveryFrame) {
    struct Case {
        const char* code;
        const char* es;
        const char* ing;
        // An empty version is not written: "ES" with no Spanish text shows "as made", not the
        // English "PAUSE".
        const char* shown;
    } cases[] = {
        {"ES", "PAUSA", "PAUSE", "PAUSA"},   {"ING", "PAUSA", "PAUSE", "PAUSE"},
        {"FR", "PAUSA", "PAUSE", "as made"}, {"ES", "", "PAUSE", "as made"},
        {"ING", "PAUSA", "", "as made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " es='" + c.es + "' ing='" + c.ing + "'");
        // Every case loads in English, so the code under test arrives as a change during play and
        // not as the starting value.
        HUDTextLanguageController::idiomaDelJuego = "ING";
        Text* text = nullptr;
        loadScene([&](Scene& s) {
            GameObject& g = s.create("Label");
            text = &g.addComponent<Text>();
            text->text = "as made";
            auto& lang = g.addComponent<HUDTextLanguageController>();
            lang.textoES = c.es;
            lang.textoING = c.ing;
        });
        HUDTextLanguageController::idiomaDelJuego = c.code;
        frame();
        EXPECT_EQ(text->text, c.shown);
    }
}
