// The loader: the loading scene is built in the background from the first frame and held at 0.9 until allowed.
#include "tests/support/FlowFixture.h"

TEST_F(FlowFixture, TheLoadingSceneWaitsAtNineTenthsUntilItIsLetIn) {
    registerLoadingScene();
    Kit kit;
    loadScene([&kit](Scene& s) { kit = addFade(s); });
    const std::string own = activeName();
    frames(30);
    EXPECT_TRUE(kit.loader->listo);
    EXPECT_FLOAT_EQ(kit.loader->progreso, 0.9f);
    EXPECT_TRUE(kit.loader->cargaPendiente());
    EXPECT_EQ(activeName(), own);
    EXPECT_EQ(kit.loader->async->priority, 1);
    kit.loader->ActivateScene();
    frame();
    EXPECT_EQ(activeName(), "QelLoadingScreen");
}

TEST_F(FlowFixture, ALoaderOfASceneThisBuildLacksHasNothingPending) {
    FinalSceneLoader::EscenaCargar = "LoaderTestNowhere";
    Kit kit;
    loadScene([&kit](Scene& s) { kit = addFade(s); });
    frames(5);
    EXPECT_FALSE(kit.loader->cargaPendiente());
    EXPECT_FALSE(kit.loader->listo);
}
