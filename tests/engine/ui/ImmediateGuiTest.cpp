// Immediate-mode GUI: buttons in top-left GUI space, full-screen draws cleared every pass.
#include "tests/support/EngineFixture.h"

#include "engine/ui/ImmediateGui.h"

namespace {
// Draws a fade quad and one button each pass, as a test spawner and a scene fade do.
struct GuiUser : Component {
    int presses = 0;
    void onGUI() override {
        ImmediateGui::color = Color{0, 0, 0, 0.5f};
        ImmediateGui::depth = -1000;
        ImmediateGui::drawTexture({0, 0, 1080, 1920}, Color::white());
        float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        if (ImmediateGui::button({w * 0.5f - 75, h * 0.8f, 150, 50}, "Spawn")) ++presses;
    }
};
} // namespace

class ImmediateGuiTest : public EngineFixture {};

TEST_F(ImmediateGuiTest, ButtonReportsAPressInsideItInGuiSpace) {
    GuiUser* gui = nullptr;
    loadScene([&](Scene& s) { gui = &s.create("Gui").addComponent<GuiUser>(); });
    // The button spans GUI y 1536..1586 from the top, i.e. screen y 334..384 from the bottom.
    const struct {
        Vector2 screen;
        int presses;
    } cases[] = {{{540, 360}, 1}, {{540, 1560}, 0}, {{300, 360}, 0}};
    for (auto c : cases) {
        gui->presses = 0;
        frame([&] { Input::fingerDown(0, c.screen); });
        frame([&] { Input::fingerUp(0); });
        EXPECT_EQ(gui->presses, c.presses) << c.screen.x << "," << c.screen.y;
    }
    frames(2);
    EXPECT_EQ(gui->presses, 0); // no press, no click
}

TEST_F(ImmediateGuiTest, EachPassStartsEmptyWithWhiteColour) {
    loadScene([&](Scene& s) { s.create("Gui").addComponent<GuiUser>(); });
    frames(3);
    ASSERT_EQ(ImmediateGui::quads().size(), 1u);
    ASSERT_EQ(ImmediateGui::buttons().size(), 1u);
    const ImmediateGui::Quad& q = ImmediateGui::quads()[0];
    EXPECT_EQ(q.depth, -1000);
    EXPECT_EQ(q.color, (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(ImmediateGui::buttons()[0].label, "Spawn");
    ImmediateGui::beginPass();
    EXPECT_TRUE(ImmediateGui::quads().empty());
    EXPECT_EQ(ImmediateGui::color, Color::white());
}
