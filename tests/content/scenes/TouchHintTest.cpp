// The touch hint on the hero ship: shown when the entry flight ends, gone a couple of seconds later.
#include "content/Content.h"
#include "content/scenes/Stage1Scene.h"
#include "engine/ui/Widgets.h"
#include "game/core/GameController.h"
#include "game/player/ControlPuntoDeMira.h"
#include "game/player/PortraitPlayerController.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>

class TouchHintTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        registerContent();
        SceneManager::loadScene(kStage1SceneName);
    }
};

TEST_F(TouchHintTest, ShowsWhenTheEntryFlightEndsThenHidesItself) {
    frame();
    GameObject* ship = GameController::InstanciaMainPlayer.get();
    ASSERT_NE(ship, nullptr);
    auto* mover = ship->getComponent<PortraitPlayerController>();
    ASSERT_NE(mover, nullptr);
    ControlPuntoDeMira* hint = mover->muestraTap.get();
    ASSERT_NE(hint, nullptr);
    Image* image = hint->getComponent<Image>();
    ASSERT_NE(image, nullptr);

    float brightest = 0;
    int framesShown = 0;
    for (int i = 0; i < 60 * 8 && hint->gameObject().activeInHierarchy(); ++i) {
        frame();
        if (mover->inicioDelJuego) {
            EXPECT_LT(image->color.a, 0.01f) << "shown during the entry flight";
        }
        brightest = std::max(brightest, image->color.a);
        framesShown += image->color.a > 0.5f ? 1 : 0;
    }
    EXPECT_FALSE(mover->inicioDelJuego);
    EXPECT_GT(brightest, 0.95f);
    // About two seconds at full strength, then faded out and switched off.
    EXPECT_NEAR(framesShown / 60.0f, 2.0f, 0.3f);
    EXPECT_FALSE(hint->gameObject().activeInHierarchy());
}
