// The snake cutscene as the game loads it: the snake stays out of sight under the floor until the ground opens.
#include "content/Content.h"
#include "content/scenes/Intro2Scene.h"
#include "engine/input/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "game/story/IntroScene2MainController.h"
#include "tests/support/GameFixture.h"

#include <string>

namespace {
bool partOfSnake(const GameObject* g) {
    for (const Transform* t = g ? &g->transform() : nullptr; t; t = t->parent())
        if (t->gameObject().name == "SnakeIntro") return true;
    return false;
}
} // namespace

class Intro2SceneTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        registerContent();
        SceneManager::loadScene(kIntro2SceneName);
    }
    // The snake's drawn pieces that reach into the picture this frame.
    std::string snakeOnScreen() {
        renderer.build(list);
        const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        std::string seen;
        for (const DrawCommand& c : list.commands()) {
            if (!partOfSnake(c.source)) continue;
            float x0, y0, x1, y1;
            list.bounds(c, x0, y0, x1, y1);
            if (x1 > 0 && x0 < w && y1 > 0 && y0 < h) seen += c.source->name + " ";
        }
        return seen;
    }
    SceneRenderer renderer;
    DrawList list;
};

TEST_F(Intro2SceneTest, TheSnakeStaysOutOfSightUntilTheGroundOpensThenComesOut) {
    const auto* ctl = Runtime::get().findObjectOfType<IntroScene2MainController>();
    ASSERT_NE(ctl, nullptr);
    int n = 0;
    for (; n < 60 * 30; ++n) {
        frame();
        if (ctl->agujeroSueloInstaciado) break; // the hole's dust is the snake's own child
        if (n % 4 != 0) continue; // it lies still till then
        ASSERT_EQ(snakeOnScreen(), "") << "frame " << n;
    }
    ASSERT_TRUE(ctl->agujeroSueloInstaciado) << "the ground never opened";
    bool out = false;
    for (int i = 0; i < 60 * 3 && !out; ++i) {
        frame();
        out = snakeOnScreen().find("Head") != std::string::npos;
    }
    EXPECT_TRUE(out) << "the snake never came out";
}
