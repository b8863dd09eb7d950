/*
 * Checks the draw list that SceneRenderer builds from a loaded scene: where shapes, interface
 * parts, particles and trails land in pixels on a 1080 by 1920 screen, in what order and in which
 * colour. A test loads a small scene, runs a frame, builds the list, then looks commands up by
 * kind and object name and measures their bounds or reads a vertex colour. The order matters: the
 * frame has to run before the build, and a command pointer belongs to the build it was found in.
 * Expected numbers mostly follow from one scale, 96 pixels to a world unit.
 */
#include "engine/core/Preferences.h"
#include "engine/presentation/Renderer.h"
#include "engine/render/Art.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Widgets.h"
#include "tests/support/EngineFixture.h"

#include "engine/core/MotionBlend.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/TrailRenderer.h"

#include <cmath>

namespace {
// One unit on a side and centred on its origin, so an unscaled square seen from above measures 96
// by 96 pixels and its box centre is the object's own position.
constexpr const char* kSquare = "TestUnitSquare";
constexpr const char* kFlashingSquare = "TestFlashingSquare"; // blinks white when hit

// Registers two test looks, offers helpers that fill a scene, and keeps one renderer and one list
// so that a test can change the scene and build again.
class SceneRendererTest : public EngineFixture {
protected:
    // The engine fixture is set up first. Registering the same names again for the next test is
    // harmless, because a later definition in the art library replaces the earlier one.
    void SetUp() override {
        EngineFixture::SetUp();
        Art a;
        a.name = kSquare;
        ArtShape s;
        s.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        // Both ends of the fill are the same colour, so the colour of a single vertex stands for
        // the whole square in the tint tests.
        s.fill = s.fillTo = {0.2f, 0.4f, 1.0f, 1};
        a.shapes.push_back(s);
        ArtLibrary::add(a);
        // The same square under a second name, with just the flash flag changed, so a different
        // result in the tint cases can come from nothing but that flag.
        a.name = kFlashingSquare;
        a.tintFlashesWhite = true;
        ArtLibrary::add(a);
    }

    // The stage camera: orthographic size 10 from y 20 looking down, screen-up along +z (96 pixels a unit).
    static void camera(Scene& s) {
        GameObject& cam = s.create("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().setPosition({0, 20, 0});
        // A pitch of 90 degrees turns the view straight down, which makes world x the screen's
        // width and world z its height. Size 10 is half the visible height: 1920 / 20 gives 96
        // pixels a unit, and 540 / 96 gives 5.625 units to either side.
        cam.transform().setEulerAngles({90, 0, 0});
        cam.addComponent<Camera>().orthographicSize = 10;
    }
    // Hands back the renderer so that a caller can change its art, material or sorting order while
    // the scene is still being filled.
    static Renderer& square(Scene& s, const std::string& name, Vector3 pos) {
        GameObject& g = s.create(name);
        g.transform().setPosition(pos);
        Renderer& r = g.addComponent<Renderer>();
        r.art = kSquare;
        return r;
    }

    // Returns the nth match in drawing order, counted from 0, or null when there are fewer. The
    // countdown sits last in the condition, so commands of another kind or object don't use it up.
    // The pointer leads into the list, so look it up again after another build.
    const DrawCommand* find(DrawKind kind, const std::string& source, int nth = 0) const {
        for (const DrawCommand& c : list.commands())
            if (c.kind == kind && c.source && c.source->name == source && nth-- == 0) return &c;
        return nullptr;
    }
    // Screen pixels measured from the top left corner, so minY is the upper edge.
    struct Box {
        float minX, minY, maxX, maxY;
        float w() const { return maxX - minX; }
        float h() const { return maxY - minY; }
    };
    Box box(const DrawCommand& c) const {
        Box b{};
        list.bounds(c, b.minX, b.minY, b.maxX, b.maxY);
        return b;
    }
    // Runs a frame and then builds the list from the state it leaves. A test that has to act
    // between the two, as the immediate GUI one does, calls them itself.
    void render() {
        frame();
        renderer.build(list);
    }

    SceneRenderer renderer;
    // Built into again and again. Tests expect commands of an earlier build to be gone, for
    // instance when a faded label must no longer be found.
    DrawList list;
};

TEST_F(SceneRendererTest, ObjectAtTheCameraCentreLandsMidScreenAtNinetySixPixelsAUnit) {
    loadScene([](Scene& s) {
        camera(s);
        square(s, "Ship", {0, 5, 0});
        square(s, "Right", {2, 5, 3}); // +x is screen right, +z is screen up (smaller y from the top)
    });
    render();
    const DrawCommand* c = find(DrawKind::Shape, "Ship");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->layer, -1); // a look without a repeat is drawn as it is
    Box b = box(*c);
    EXPECT_NEAR((b.minX + b.maxX) / 2, 540, 0.01);
    EXPECT_NEAR((b.minY + b.maxY) / 2, 960, 0.01);
    EXPECT_NEAR(b.w(), 96, 0.01);
    EXPECT_NEAR(b.h(), 96, 0.01);
    // From (2, 3) in the play field to the screen: x = 540 + 192 = 732 and y = 960 - 288 = 672.
    // The sign turns for y because pixels count downward while +z points up the screen.
    Box r = box(*find(DrawKind::Shape, "Right"));
    EXPECT_NEAR((r.minX + r.maxX) / 2, 540 + 2 * 96, 0.01);
    EXPECT_NEAR((r.minY + r.maxY) / 2, 960 - 3 * 96, 0.01);
}

// Seen from above, a roll about z shortens the x edge by the cosine of the angle and leaves the z
// edge alone: 96 * cos 60 = 48 wide, still 96 high. With a yaw of 90 the x edge, stretched to 2
// units, becomes the height of 192.
TEST_F(SceneRendererTest, RollAboutTheForwardAxisSquashesAcrossAndScaleStretches) {
    struct Case {
        Vector3 euler;
        Vector3 scale;
        float w, h;
    } cases[] = {
        {{0, 0, 60}, {1, 1, 1}, 48, 96},    // banking: cos 60 of the width
        {{0, 180, 60}, {1, 1, 1}, 48, 96},  // ship roots are turned to yaw 180
        {{0, 0, 90}, {1, 1, 1}, 0, 96},     // edge on
        {{0, 90, 0}, {2, 1, 1}, 96, 192},   // yaw a quarter: the stretched x now runs along the screen's height
    };
    for (const Case& k : cases) {
        loadScene([&](Scene& s) {
            camera(s);
            Renderer& r = square(s, "Ship", {0, 5, 0});
            r.transform().setEulerAngles(k.euler);
            r.transform().setLocalScale(k.scale);
        });
        render();
        const DrawCommand* c = find(DrawKind::Shape, "Ship");
        ASSERT_NE(c, nullptr);
        Box b = box(*c);
        EXPECT_NEAR(b.w(), k.w, 0.05) << k.euler.y << " " << k.euler.z;
        EXPECT_NEAR(b.h(), k.h, 0.05) << k.euler.y << " " << k.euler.z;
    }
}

// The material colour multiplies the look's own colour, while "_Blend" mixes from white at 0 to
// the normal look at 1: at 0.5 red goes from 0.2 to 0.6, halfway to 1. A look that flashes white
// turns the missing green and blue into a wash of up to 0.85: full red gives 0.2 + 0.8 * 0.85 =
// 0.88, half red gives 0.2 + 0.8 * 0.425 = 0.54.
TEST_F(SceneRendererTest, MaterialTintAndDamageFlashShowInTheVertexColours) {
    struct Case {
        Color material;
        float blend; // < 0: no "_Blend" float
        Color expect;
        bool flashesWhite = false;
    } cases[] = {
        {{1, 1, 1, 1}, -1, {0.2f, 0.4f, 1.0f, 1}},
        {{1, 0, 0, 1}, -1, {0.2f, 0, 0, 1}},       // the pure red hit tint
        {{1, 1, 1, 1}, 0, {1, 1, 1, 1}},           // "_Blend" 0: the white flash
        {{1, 1, 1, 1}, 1, {0.2f, 0.4f, 1.0f, 1}},  // "_Blend" 1: the normal look
        {{1, 1, 1, 1}, 0.5f, {0.6f, 0.7f, 1.0f, 1}},
        {{1, 1, 1, 0.25f}, -1, {0.2f, 0.4f, 1.0f, 0.25f}},
        // A look that keeps its colours: the red hit tint washes it toward white, and fades back as the red does.
        {{1, 0, 0, 1}, -1, {0.88f, 0.91f, 1.0f, 1}, true},
        {{1, 0.5f, 0.5f, 1}, -1, {0.54f, 0.655f, 1.0f, 1}, true},
        {{1, 1, 1, 1}, -1, {0.2f, 0.4f, 1.0f, 1}, true},
    };
    for (const Case& k : cases) {
        loadScene([&](Scene& s) {
            camera(s);
            Renderer& r = square(s, "Enemy", {0, 5, 0});
            if (k.flashesWhite) r.art = kFlashingSquare;
            r.material().color = k.material;
            r.material().shaderName = "Custom/Blend";
            // A missing float reads as 0, which is also the value for a full white flash. The
            // cases without it expect the normal look, so the renderer has to tell missing from
            // zero.
            if (k.blend >= 0) r.material().setFloat("_Blend", k.blend);
        });
        render();
        const DrawCommand* c = find(DrawKind::Shape, "Enemy");
        ASSERT_NE(c, nullptr);
        // Goes from the command's first index to the vertex it names, since vertices are shared
        // through the index list and firstIndex is no vertex number.
        Color got = list.vertices()[static_cast<size_t>(list.indices()[c->firstIndex])].color;
        EXPECT_NEAR(got.r, k.expect.r, 1e-5);
        EXPECT_NEAR(got.g, k.expect.g, 1e-5);
        EXPECT_NEAR(got.b, k.expect.b, 1e-5);
        EXPECT_NEAR(got.a, k.expect.a, 1e-5);
    }
}

// With reduced flashes the white wash keeps 0.3 of its strength: 0.2 + 0.8 * 0.3 = 0.44 red and
// 0.4 + 0.6 * 0.3 = 0.58 green. A renderer marked as a flash keeps its colours and has its alpha
// cut to 0.3 instead.
TEST_F(SceneRendererTest, ReducedFlashesToneDownTheDamageFlashAndMarkedGlaresOnly) {
    struct Case {
        bool reduced;
        float blend; // < 0: no "_Blend" float
        bool flash;  // a renderer marked as a glare
        Color expect;
    } cases[] = {
        {false, 0, false, {1, 1, 1, 1}},
        {true, 0, false, {0.44f, 0.58f, 1.0f, 1}}, // 0.3 of the wash toward white
        {true, 1, false, {0.2f, 0.4f, 1.0f, 1}},   // the normal look is untouched
        {true, -1, false, {0.2f, 0.4f, 1.0f, 1}},
        {false, -1, true, {0.2f, 0.4f, 1.0f, 1}},
        {true, -1, true, {0.2f, 0.4f, 1.0f, 0.3f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "reduced " << k.reduced << " blend " << k.blend << " flash " << k.flash);
        // The preferences are shared state, so the value is written for false as well as true;
        // otherwise a case would inherit the one before it.
        Preferences::current().reducedFlashes = k.reduced;
        loadScene([&](Scene& s) {
            camera(s);
            Renderer& r = square(s, "Glare", {0, 5, 0});
            r.material().shaderName = "Custom/Blend";
            if (k.blend >= 0) r.material().setFloat("_Blend", k.blend);
            r.flash = k.flash;
        });
        render();
        const DrawCommand* c = find(DrawKind::Shape, "Glare");
        ASSERT_NE(c, nullptr);
        Color got = list.vertices()[static_cast<size_t>(list.indices()[c->firstIndex])].color;
        EXPECT_NEAR(got.r, k.expect.r, 1e-5);
        EXPECT_NEAR(got.g, k.expect.g, 1e-5);
        EXPECT_NEAR(got.b, k.expect.b, 1e-5);
        EXPECT_NEAR(got.a, k.expect.a, 1e-5);
    }
}

// Height decides first: y 3 is further from the camera at y 20 than y 6, so it is painted earlier.
// LowFront is created before LowBack yet must come after it, which shows that sortingOrder, not
// creation order, settles equal heights.
TEST_F(SceneRendererTest, WorldDrawsLowToHighThenBySortingOrderAndSkipsWhatIsOff) {
    loadScene([](Scene& s) {
        camera(s);
        square(s, "High", {0, 6, 0});
        square(s, "LowFront", {1, 3, 0}).sortingOrder = 2;
        square(s, "LowBack", {-1, 3, 0});
        square(s, "Disabled", {0, 4, 0}).setEnabled(false);
        square(s, "Inactive", {0, 4, 0}).gameObject().setActive(false);
        // An unknown art name must not stop the build: the object is left out and the log names
        // it.
        square(s, "NoArt", {0, 4, 0}).art = "NoSuchArt";
    });
    render();
    std::vector<std::string> order;
    for (const DrawCommand& c : list.commands())
        if (c.kind == DrawKind::Shape) order.push_back(c.source->name);
    EXPECT_EQ(order, (std::vector<std::string>{"LowBack", "LowFront", "High"}));
    EXPECT_EQ(Log::count("Unknown art 'NoSuchArt'; the renderer draws nothing"), 1u);
    render(); // reported once only
    EXPECT_EQ(Log::count("Unknown art 'NoSuchArt'; the renderer draws nothing"), 1u);
}

// The fill covers value / maxValue of the bar: 1.5 / 6 of 400 pixels is 100. The label's alpha is
// its own times the group's: 0.8 * 0.5 = 0.4.
TEST_F(SceneRendererTest, SliderFillFollowsItsValueAndCanvasGroupFadesText) {
    Ref<Slider> bar;
    Ref<CanvasGroup> group;
    loadScene([&](Scene& s) {
        GameObject& canvas = s.create("Canvas");
        canvas.addComponent<Canvas>();
        GameObject& g = canvas.createChild("Health");
        auto& rt = g.addComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 1};
        rt.pivot = {0, 1};
        // Anchor and pivot are both the top left corner, and y counts upward here, so -100 puts
        // the bar's upper edge 100 pixels below the top of the screen.
        rt.anchoredPosition = {40, -100};
        rt.sizeDelta = {400, 20};
        Slider& sl = g.addComponent<Slider>();
        sl.maxValue = 6;
        sl.setValue(1.5f);
        bar = &sl;
        GameObject& panel = canvas.createChild("Panel");
        group = &panel.addComponent<CanvasGroup>();
        group->alpha = 0.5f;
        GameObject& label = panel.createChild("Label");
        label.addComponent<RectTransform>().sizeDelta = {300, 80};
        Text& t = label.addComponent<Text>();
        t.text = "x 3";
        t.color = {1, 1, 1, 0.8f};
    });
    render();
    ASSERT_NE(find(DrawKind::UiSliderBackground, "Health"), nullptr);
    Box bg = box(*find(DrawKind::UiSliderBackground, "Health"));
    Box fill = box(*find(DrawKind::UiSliderFill, "Health"));
    EXPECT_NEAR(bg.minX, 40, 1e-3);
    EXPECT_NEAR(bg.minY, 100, 1e-3); // 100 pixels below the top edge
    EXPECT_NEAR(bg.w(), 400, 1e-3);
    EXPECT_NEAR(fill.minX, 40, 1e-3);
    EXPECT_NEAR(fill.w(), 100, 1e-3);
    const DrawCommand* text = find(DrawKind::UiText, "Label");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(list.text(text->text).text, "x 3");
    EXPECT_NEAR(list.text(text->text).color.a, 0.4f, 1e-5);
    // Without anchors of its own the 300 pixel label sits centred on the canvas, so its left edge
    // is at 540 - 150 = 390.
    EXPECT_NEAR(list.text(text->text).x, 540 - 150, 1e-3);

    bar->setValue(-3); // bars lerp toward negative values; the slider clamps them
    group->alpha = 0;
    render();
    // An empty bar and a fully faded text produce no command at all, rather than one with zero
    // width or zero alpha. The bar's background stays, being outside the faded group.
    EXPECT_EQ(find(DrawKind::UiSliderFill, "Health"), nullptr);
    EXPECT_NE(find(DrawKind::UiSliderBackground, "Health"), nullptr);
    EXPECT_EQ(find(DrawKind::UiText, "Label"), nullptr);
}

// A button that cannot be pressed is faded with its label, unless it is the current one of a set of choices,
// which keeps its strength and gains a ring around it.
TEST_F(SceneRendererTest, AButtonShowsWhetherItCanBePressedOrIsTheCurrentChoice) {
    Ref<Button> button;
    loadScene([&](Scene& s) {
        GameObject& canvas = s.create("Canvas");
        canvas.addComponent<Canvas>();
        GameObject& g = canvas.createChild("Choice");
        g.addComponent<RectTransform>().sizeDelta = {400, 100};
        Image& img = g.addComponent<Image>();
        img.color = {0.2f, 0.4f, 0.8f, 1};
        img.cornerRadius = 30;
        g.addComponent<Text>().text = "ENGLISH";
        button = &g.addComponent<Button>();
    });
    auto firstColour = [&](const DrawCommand* c) {
        return list.vertices()[static_cast<size_t>(list.indices()[c->firstIndex])].color;
    };
    // All four combinations of the two flags. The ring needs both a button that can't be pressed
    // and one that marks a choice; a choice that can still be pressed looks like an ordinary
    // button.
    struct Case {
        const char* name;
        bool interactable, marksChoice;
        float alpha;
        bool ring;
    } cases[] = {
        {"pressable", true, false, 1.0f, false},
        {"pressable choice", true, true, 1.0f, false},
        {"cannot be pressed", false, false, Button::kDisabledAlpha, false},
        {"current choice", false, true, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->interactable = c.interactable;
        button->marksChoice = c.marksChoice;
        render();
        // The ring and the face are both image commands of the same object, so they are told apart
        // by order: with a ring the face is the second one, without it the first.
        const DrawCommand* first = find(DrawKind::UiImage, "Choice");
        const DrawCommand* second = find(DrawKind::UiImage, "Choice", 1);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(second != nullptr, c.ring);
        const DrawCommand* face = c.ring ? second : first;
        ASSERT_NE(face, nullptr);
        EXPECT_NEAR(firstColour(face).a, c.alpha, 1e-5);
        EXPECT_NEAR(list.text(find(DrawKind::UiText, "Choice")->text).color.a, c.alpha, 1e-5);
        if (c.ring) {
            // Drawn first, so behind the face, and larger on every side.
            EXPECT_GT(box(*face).minX, box(*first).minX);
            EXPECT_LT(box(*face).maxY, box(*first).maxY);
            EXPECT_NEAR(firstColour(first).b, button->choiceRing.b, 1e-5);
        }
    }
}

// A point x from the left and y from the top of the 1920 by 1080 layout lands at screen x = y and
// screen y = 1920 - x. The bar spans 40 to 440 across and 100 to 120 down, so on screen it covers
// x 100 to 120 and y 1480 to 1880.
TEST_F(SceneRendererTest, TurnedCanvasIsLaidOutLandscapeAndDrawnAQuarterTurnBack) {
    Ref<Slider> bar;
    loadScene([&](Scene& s) {
        GameObject& canvas = s.create("Canvas");
        Canvas& c = canvas.addComponent<Canvas>();
        // The size is given as the turned layout sees it, the long side as its width, though the
        // screen itself stays upright.
        c.referenceResolution = {1920, 1080};
        c.turned = true;
        GameObject& g = canvas.createChild("SnakeBar");
        auto& rt = g.addComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 1};
        rt.pivot = {0, 1};
        rt.anchoredPosition = {40, -100};
        rt.sizeDelta = {400, 20};
        Slider& sl = g.addComponent<Slider>();
        sl.maxValue = 4;
        sl.setValue(1);
        bar = &sl;
        GameObject& label = canvas.createChild("Label");
        label.addComponent<RectTransform>().sizeDelta = {300, 80};
        label.addComponent<Text>().text = "upright";
    });
    render();
    // Top left of the turned picture is the canvas's bottom left; the bar runs up the canvas, as it runs right
    // once the picture is turned.
    Box bg = box(*find(DrawKind::UiSliderBackground, "SnakeBar"));
    EXPECT_NEAR(bg.minX, 100, 1e-3);
    EXPECT_NEAR(bg.maxX, 120, 1e-3);
    EXPECT_NEAR(bg.minY, 1920 - 440, 1e-3);
    EXPECT_NEAR(bg.maxY, 1920 - 40, 1e-3);
    Box fill = box(*find(DrawKind::UiSliderFill, "SnakeBar"));
    // A value of 1 out of 4 fills 100 of the 400 pixels, starting at the layout's left end, which
    // is the lower end on screen: y 1780 to 1880.
    EXPECT_NEAR(fill.minY, 1920 - 140, 1e-3);
    EXPECT_NEAR(fill.maxY, 1920 - 40, 1e-3);
    const DrawCommand* text = find(DrawKind::UiText, "Label");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(list.text(text->text).turned);
    Box label = box(*text);
    // Centred in the layout, the label spans 810 to 1110 across and 500 to 580 down. Turned back,
    // its 80 pixel height becomes the width on screen and its 300 pixel width the height.
    EXPECT_NEAR(label.minX, 500, 1e-3);
    EXPECT_NEAR(label.w(), 80, 1e-3);
    EXPECT_NEAR(label.minY, 1920 - 1110, 1e-3);
    EXPECT_NEAR(label.h(), 300, 1e-3);
}

TEST_F(SceneRendererTest, GuiQuadsComeLastWithTheLowestDepthOnTop) {
    loadScene([](Scene& s) { camera(s); square(s, "Ship", {0, 5, 0}); });
    // Split from the build on purpose: the GUI calls below have to be made after the frame and
    // before the list is built for this test to see them.
    frame();
    // The depth is static and applies to the calls that follow. The quad at -1000 is issued first
    // yet must end up last, so the order comes from depth and not from the calls. Going back to 0
    // for the second quad also leaves that value behind.
    ImmediateGui::depth = -1000;
    ImmediateGui::drawTexture({0, 0, 1080, 1920}, Color{0, 0, 0, 0.5f});
    ImmediateGui::depth = 0;
    ImmediateGui::drawTexture({10, 10, 20, 20}, Color{1, 0, 0, 1});
    renderer.build(list);
    std::vector<float> order;
    for (const DrawCommand& c : list.commands())
        if (c.kind == DrawKind::GuiQuad) order.push_back(box(c).w());
    // The quads are recognised by their widths: the small one at depth 0 is painted first, the
    // full screen one at -1000 over it.
    EXPECT_EQ(order, (std::vector<float>{20, 1080}));
    EXPECT_EQ(list.commands().back().kind, DrawKind::GuiQuad);
}

// World objects need the main camera to be placed on screen, while a screen canvas is laid out in
// pixels without one.
TEST_F(SceneRendererTest, WithoutAMainCameraOnlyTheUiIsDrawn) {
    loadScene([](Scene& s) {
        square(s, "Ship", {0, 5, 0});
        GameObject& canvas = s.create("Canvas");
        canvas.addComponent<Canvas>();
        canvas.createChild("Backdrop").addComponent<Image>().color = {0, 0, 0, 0.5f};
    });
    render();
    EXPECT_EQ(find(DrawKind::Shape, "Ship"), nullptr);
    const DrawCommand* img = find(DrawKind::UiImage, "Backdrop");
    ASSERT_NE(img, nullptr);
    EXPECT_NEAR(box(*img).w(), 1080, 1e-3); // no rect transform: the whole canvas
}
} // namespace

// The texture offset counts in repeats, not units: 0.25 of a tile 2 units tall is half a unit, or
// 48 pixels. Sliding the tile down uncovers a strip above it, which a second copy one tile height
// (192 pixels) further up fills.
TEST_F(SceneRendererTest, ScrollingLayerSlidesByItsOffsetAndRepeatsOneTileOn) {
    Art tiled;
    tiled.name = "TestTiledLayer";
    tiled.tileSize = {0, 2}; // one repeat is two units tall
    ArtShape s;
    s.points = {{-0.5f, -1}, {0.5f, -1}, {0.5f, 1}, {-0.5f, 1}};
    tiled.shapes.push_back(s);
    ArtLibrary::add(tiled);
    Renderer* layer = nullptr;
    loadScene([&](Scene& sc) {
        camera(sc);
        layer = &square(sc, "Layer", {0, 0, 0});
        layer->art = "TestTiledLayer";
    });
    layer->material().mainTextureOffset = {0, 0.25f};
    render();
    const DrawCommand* first = find(DrawKind::Shape, "Layer", 0);
    const DrawCommand* second = find(DrawKind::Shape, "Layer", 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Slid half a unit down the screen (+48 px), then again two units (192 px) higher up.
    EXPECT_NEAR((box(*first).minY + box(*first).maxY) / 2, 960 + 48, 0.01);
    EXPECT_NEAR((box(*second).minY + box(*second).maxY) / 2, 960 + 48 - 192, 0.01);
    // Each repeat is marked with where its local origin lands and its scale, so a backend can copy it.
    ASSERT_GE(first->layer, 0);
    ASSERT_GE(second->layer, 0);
    EXPECT_NE(first->layer, second->layer);
    const DrawLayer& one = list.layer(first->layer);
    const DrawLayer& two = list.layer(second->layer);
    // Comparing addresses is enough here, since a look keeps its place in the library once it is
    // registered.
    EXPECT_EQ(one.art, ArtLibrary::find("TestTiledLayer"));
    EXPECT_NEAR(one.origin.y, 960 + 48, 0.01);
    EXPECT_NEAR(two.origin.y - one.origin.y, -192, 0.01);
    // The axes tell how many screen pixels one local unit covers: x runs 96 to the right, z runs
    // 96 up and so is negative in y. The zero cross terms show that the layer is not turned.
    EXPECT_NEAR(one.axisX.x, 96, 0.01);
    EXPECT_NEAR(one.axisZ.y, -96, 0.01);
    EXPECT_NEAR(one.axisX.y, 0, 0.01);
    EXPECT_NEAR(one.axisZ.x, 0, 0.01);

    layer->material().mainTextureOffset = {0, 0};
    render();
    // With no offset the tile covers its own place exactly, so a second copy would be wasted
    // drawing.
    EXPECT_EQ(find(DrawKind::Shape, "Layer", 1), nullptr);
}

// The canvas size turns into world units through worldUnitsPerPixel: 100 by 200 at 0.01 is 1 by 2
// units, so 96 by 192 pixels on screen. The object's position then places it as it would a ship,
// though the command is still an interface image.
TEST_F(SceneRendererTest, WorldSpaceCanvasDrawsItsImageArtAtTheObjectsPose) {
    GameObject* panel = nullptr;
    loadScene([&](Scene& s) {
        camera(s);
        GameObject& g = s.create("Panel");
        g.transform().setPosition({2, 5, 3});
        // Faces the camera above it: the panel's x-y plane lies in the play field, its up along +z.
        g.transform().setEulerAngles({90, 0, 0});
        auto& c = g.addComponent<Canvas>();
        c.worldSpace = true;
        c.worldUnitsPerPixel = 0.01f;
        g.addComponent<RectTransform>().sizeDelta = {100, 200}; // one unit wide, two tall
        auto& img = g.addComponent<Image>();
        img.art = kSquare;
        panel = &g;
    });
    render();
    const DrawCommand* c = find(DrawKind::UiImage, "Panel");
    ASSERT_NE(c, nullptr);
    Box b = box(*c);
    EXPECT_NEAR((b.minX + b.maxX) / 2, 540 + 2 * 96, 0.05);
    EXPECT_NEAR((b.minY + b.maxY) / 2, 960 - 3 * 96, 0.05);
    EXPECT_NEAR(b.w(), 96, 0.05);
    EXPECT_NEAR(b.h(), 192, 0.05);

    panel->getComponent<Image>()->color.a = 0; // a faded-out panel draws nothing
    render();
    EXPECT_EQ(find(DrawKind::UiImage, "Panel"), nullptr);
}

// A particle many pixels wide is a round glow, not an octagon: its rim gets a point every few pixels.
TEST_F(SceneRendererTest, BigParticlesStayRoundAndSmallOnesStayCheap) {
    for (float size : {0.1f, 4.0f}) {
        SCOPED_TRACE(size);
        loadScene([&](Scene& s) {
            camera(s);
            GameObject& g = s.create("Puff");
            g.transform().setPosition({0, 5, 0});
            auto& ps = g.addComponent<ParticleSystem>();
            // One motionless particle of constant size: no speed, no steady emission, and a fixed
            // lifetime of 5 so that it is still there when the frame is drawn. Its radius is then
            // known: 4.8 pixels for size 0.1 and 192 pixels for size 4.
            ps.startSize = ps.endSize = size;
            ps.startSpeed = 0;
            ps.startLifetime = 5;
            ps.lifetimeJitter = 0;
            ps.emission.rateOverTime = 0;
            ps.maxParticles = 1;
            ps.emit(1);
        });
        render();
        const DrawCommand* c = find(DrawKind::Particles, "Puff");
        ASSERT_NE(c, nullptr);
        const int triangles = static_cast<int>(c->indexCount / 3);
        const float radiusPx = 0.5f * size * 96.0f;
        // Relies on a particle being built from three triangles for each segment of its rim;
        // change this divisor if that layout changes.
        const int segments = triangles / 3;
        if (radiusPx < 48) {
            EXPECT_EQ(segments, 8);
        } else {
            // The flat of a segment falls short of the circle by r (1 - cos(pi / n)): under a pixel here.
            EXPECT_LT(radiusPx * (1 - std::cos(3.14159265f / static_cast<float>(segments))), 1.0f);
        }
    }
}

namespace {
// Flies up the screen in physics steps, as the hero's shots do.
class StepFlyer : public Component {
public:
    // Moves the object 0.3 units, or 28.8 pixels, up the screen in one step, a jump large enough
    // for a trail running ahead of the drawn head to stand out.
    void onPhysicsStep() override {
        Transform& t = gameObject().transform();
        t.setPosition(t.position() + Vector3{0, 0, 0.3f});
    }
};
} // namespace

// Drawn between steps, a shot lags its real place; its trail must lag with it, not poke out ahead of it.
TEST_F(SceneRendererTest, ATrailStaysBehindItsSteppedHead) {
    loadScene([&](Scene& s) {
        camera(s);
        GameObject& g = s.create("Shot");
        g.transform().setPosition({0, 5, -8});
        g.addComponent<StepFlyer>();
        auto& tr = g.addComponent<TrailRenderer>();
        tr.time = 0.2f;
        tr.startWidth = tr.endWidth = 0.05f;
    });
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        render();
        const DrawCommand* c = find(DrawKind::Trail, "Shot");
        // A trail has no command while there is nothing to draw yet, so such frames are passed
        // over.
        if (!c) continue;
        // Measured from the blended position the shot is drawn at, not from its transform, which
        // may already be further on.
        const float headY = 960.0f - MotionBlend::drawnPosition(c->source->transform()).z * 96.0f;
        // Up the screen means a smaller y, so minY is the trail's leading end. The 3 pixels cover
        // half the trail's width, 0.05 * 96 / 2 = 2.4, and stay far below the 28.8 pixels of a
        // whole step.
        EXPECT_GE(box(*c).minY, headY - 3.0f);
    }
}
