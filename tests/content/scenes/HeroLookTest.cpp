// The classic look, once chosen, shows on every picture of the hero: the splash's emblem (read from the save), the
// mission banner's and the results' portraits, and the emblems of the loading screen and the final game over.
#include "content/Content.h"
#include "content/art/FrontEndArt.h"
#include "content/art/PortraitArt.h"
#include "content/scenes/EndingScene.h"
#include "content/scenes/GameOverScene.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/OpeningScene.h"
#include "content/scenes/SplashScene.h"
#include "engine/ui/Widgets.h"
#include "game/frontend/QelSettingsMenuController.h"
#include "game/persistence/SaveFile.h"
#include "tests/support/GameFixture.h"

#include <string>

namespace {
class HeroLookTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        registerContent();
    }
};

TEST_F(HeroLookTest, EveryPictureOfTheHeroFollowsTheChosenLook) {
    struct Case {
        std::string_view scene;
        const char* object;
        const char* normal;
        const char* classic;
    } cases[] = {
        {kSplashSceneName, "TeamLogo", kEmblemDogArt, kEmblemClassicDogArt},
        {kOpeningSceneName, "DogPortrait", kPortraitDogArt, kPortraitClassicDogArt},
        {kEndingSceneName, "DogPortrait", kPortraitDogArt, kPortraitClassicDogArt},
        {kLoadingSceneName, "Emblem", kEmblemDogArt, kEmblemClassicDogArt},
        {kGameOverSceneName, "Emblem", kEmblemDogArt, kEmblemClassicDogArt},
    };
    for (bool classic : {false, true}) {
        // The splash reads the look from the save; the other scenes from the shared choice it restored.
        QelSettingsMenuController::ClassicDogSelected = classic;
        ASSERT_TRUE(SaveFile::write(SaveFile::defaultPath(), SaveFile::cleared(SaveFile::captureSavedGame())));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.scene) + (classic ? " classic" : " normal"));
            SceneManager::loadScene(c.scene);
            frames(2);
            GameObject* g = Runtime::get().find(c.object);
            Image* img = g ? g->getComponent<Image>() : nullptr;
            if (!img) {
                ADD_FAILURE() << "no picture on " << c.object;
                continue;
            }
            EXPECT_EQ(img->art, classic ? c.classic : c.normal);
        }
    }
}
} // namespace
