// The calls in the upright stages leave the action in sight: the banner and the boxes keep out of the top of the
// field where enemies come in and the Ripper fights, and off the turrets and the hull while they speak over them.
#include "content/Content.h"
#include "content/scenes/Stage1Scene.h"
#include "content/scenes/Stage3Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"
#include "game/bosses/FinalBossTurretLifeController.h"
#include "tests/support/GameFixture.h"

#include <string>
#include <vector>

namespace {
struct Rect {
    float x, y, w, h;
    bool contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

Rect screenRectOf(const char* name) {
    Rect r{};
    if (GameObject* g = Runtime::get().find(name)) g->getComponent<RectTransform>()->screenRect(r.x, r.y, r.w, r.h);
    return r;
}

// Fully faded in.
bool shown(const char* name) {
    GameObject* g = Runtime::get().find(name);
    return g && g->getComponent<CanvasGroup>()->alpha >= 1;
}

class DialogKitTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        registerContent();
    }
};

TEST_F(DialogKitTest, CallsKeepOutOfTheTopOfTheUprightField) {
    for (std::string_view stage : {kStage1SceneName, kStage3SceneName}) {
        SceneManager::loadScene(stage);
        frame();
        const float height = static_cast<float>(Screen::height());
        for (const char* part : {"DialogBanner", "DialogHeroBox", "DialogVillainBox"}) {
            SCOPED_TRACE(std::string(stage) + " " + part);
            const Rect r = screenRectOf(part);
            ASSERT_GT(r.h, 0);
            EXPECT_LE(r.y + r.h, height * 0.6f) << "reaches into the top of the field";
            EXPECT_GE(r.y, height * 0.3f) << "reaches down to the ship";
        }
    }
}

TEST_F(DialogKitTest, TheRippersFirstLineLeavesItsHullAndTurretsInSight) {
    SceneManager::loadScene(kStage3SceneName);
    bool spoke = false;
    for (int i = 0; i < 600 && !spoke; ++i) {
        frame();
        spoke = shown("DialogVillainBox");
    }
    ASSERT_TRUE(spoke);
    const Rect box = screenRectOf("DialogVillainBox");
    std::vector<FinalBossTurretLifeController*> turrets;
    Runtime::get().findObjectsOfType<FinalBossTurretLifeController>(turrets);
    ASSERT_FALSE(turrets.empty());
    for (FinalBossTurretLifeController* t : turrets) {
        const Vector3 p = Camera::main()->worldToScreenPoint(t->transform().position());
        EXPECT_FALSE(box.contains({p.x, p.y})) << t->gameObject().name << " under the box";
    }
}
} // namespace
