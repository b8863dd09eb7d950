// UI widgets: slider clamping, rect layout through anchors and parents, canvas scaling, and taps on buttons.
#include "tests/support/EngineFixture.h"

#include "engine/presentation/PresentationSystems.h"
#include "engine/ui/Widgets.h"

#include <string>
#include <vector>

// Tests widgets from plain values up to taps: slider ranges, rectangles worked out from anchors,
// canvas scaling, and which button a finger reaches. Canvas tests build their scene through
// makeCanvas, then read rectangles back or tap at screen points. Buttons answer by adding their
// name to a log, so the log shows both who was hit and in what order. Coordinates start at the
// bottom left, with y pointing up.
TEST(SliderTest, ValueStaysInsideItsRange) {
    Slider s;
    s.minValue = -10;
    s.maxValue = 100;
    const struct {
        float in, out;
    } cases[] = {{50, 50}, {150, 100}, {-10, -10}, {-30, -10}};
    for (auto c : cases) {
        s.setValue(c.in);
        EXPECT_FLOAT_EQ(s.value(), c.out) << c.in;
    }
    s.setValue(80);
    s.setMaxValue(40); // lowering the maximum pulls the value down with it
    EXPECT_FLOAT_EQ(s.value(), 40);
    // The range is now -10 to 40 and the value 40, so (40 + 10) / 50 = 1.
    EXPECT_FLOAT_EQ(s.normalizedValue(), 1.0f);
    // This puts the minimum above the maximum of 40; the value follows the minimum.
    s.setMinValue(60);
    EXPECT_FLOAT_EQ(s.value(), 60);
}

class WidgetsTest : public EngineFixture {
protected:
    // Both pointers are set again by each makeCanvas call and refer to the canvas built last.
    GameObject* canvasObj = nullptr;
    Canvas* canvas = nullptr;

    // The fill callback runs during the build, once the Canvas and its RectTransform are in place,
    // so it can hang children on the canvas and keep pointers to them.
    Scene& makeCanvas(const std::function<void(GameObject&)>& fill) {
        return loadScene([&](Scene& s) {
            canvasObj = &s.create("Canvas");
            canvas = &canvasObj->addComponent<Canvas>();
            canvasObj->addComponent<RectTransform>();
            fill(*canvasObj);
        });
    }
    // The size is added to the span between the anchors. With equal anchors it is the size itself;
    // with anchors 0 and 1 in a parent 400 wide, -40 gives 360.
    static RectTransform& rect(GameObject& parent, const char* name, Vector2 aMin, Vector2 aMax, Vector2 pivot,
                               Vector2 pos, Vector2 size) {
        RectTransform& r = parent.createChild(name).addComponent<RectTransform>();
        r.anchorMin = aMin;
        r.anchorMax = aMax;
        r.pivot = pivot;
        r.anchoredPosition = pos;
        r.sizeDelta = size;
        return r;
    }
};

TEST_F(WidgetsTest, RectLayoutFollowsAnchorsPivotsAndParents) {
    // The pivot is the point of the rect that lands on the anchor plus pos. For the top right
    // corner the anchor is (500, 800), pos moves it to (490, 780), and taking off the 80 x 40 size
    // leaves 410, 740.
    struct Case {
        const char* name;
        Vector2 aMin, aMax, pivot, pos, size;
        float x, y, w, h; // expected inside a parent at (100, 200) sized 400 x 600
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, 250, 475, 100, 50},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {80, 40}, 410, 740, 80, 40},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, 120, 230, 360, 540},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, 100, 210, 400, 30},
    };
    RectTransform* parent = nullptr;
    std::vector<RectTransform*> kids;
    makeCanvas([&](GameObject& c) {
        // Zero anchors and pivot make pos and size the parent's rectangle unchanged, as the table
        // expects.
        parent = &rect(c, "Panel", {0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 600});
        // Added in table order, so kids[i] belongs to cases[i] below.
        for (const Case& k : cases) kids.push_back(&rect(parent->gameObject(), k.name, k.aMin, k.aMax, k.pivot, k.pos, k.size));
    });
    for (size_t i = 0; i < kids.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        float x, y, w, h;
        kids[i]->canvasRect(x, y, w, h);
        EXPECT_FLOAT_EQ(x, cases[i].x);
        EXPECT_FLOAT_EQ(y, cases[i].y);
        EXPECT_FLOAT_EQ(w, cases[i].w);
        EXPECT_FLOAT_EQ(h, cases[i].h);
    }
}

TEST_F(WidgetsTest, CanvasFitsItsReferenceInsideTheScreenAndCoversIt) {
    RectTransform* corner = nullptr;
    makeCanvas([&](GameObject& c) { corner = &rect(c, "Corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}); });
    // The scale is the smaller of the two ratios to 1080 x 1920. A 1080 x 1080 screen gives 1 and
    // 0.5625, so 0.5625 is used and the canvas grows to 1080 / 0.5625 = 1920 units wide.
    const struct {
        int sw, sh;
        float scale, canvasW, canvasH;
    } cases[] = {{1080, 1920, 1, 1080, 1920}, {540, 960, 0.5f, 1080, 1920}, {1080, 1080, 0.5625f, 1920, 1920}};
    for (auto c : cases) {
        // No frame follows, so scale, size and rectangles must reflect the new screen as soon as
        // they are read.
        Screen::setSize(c.sw, c.sh);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        EXPECT_FLOAT_EQ(canvas->size().x, c.canvasW);
        EXPECT_FLOAT_EQ(canvas->size().y, c.canvasH);
        // A widget pinned to the top right corner stays in the screen's corner.
        float x, y, w, h;
        corner->screenRect(x, y, w, h);
        EXPECT_NEAR(x + w, static_cast<float>(c.sw), 1e-3f);
        EXPECT_NEAR(y + h, static_cast<float>(c.sh), 1e-3f);
    }
}

namespace {
struct Clicks {
    std::vector<std::string> log;
};

// Leaves the anchors at their defaults, which put pos {0, 0} at the parent's centre; the tap
// points in the tests rely on that.
Button& button(GameObject& parent, const char* name, Vector2 pos, Vector2 size, Clicks& clicks) {
    GameObject& g = parent.createChild(name);
    RectTransform& r = g.addComponent<RectTransform>();
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    Button& b = g.addComponent<Button>();
    std::string n = name;
    // The name is copied into the callback, but the log is held by reference and must outlive any
    // click.
    b.onClick.push_back([&clicks, n] { clicks.log.push_back(n); });
    return b;
}
} // namespace

class ButtonTapTest : public WidgetsTest {
protected:
    Clicks clicks;
    Button* under = nullptr;
    Button* over = nullptr;
    GameObject* group = nullptr;

    void SetUp() override {
        WidgetsTest::SetUp();
        // Two overlapping buttons at the canvas centre (540, 960); the later sibling draws on top.
        makeCanvas([&](GameObject& c) {
            under = &button(c, "Under", {0, 0}, {400, 200}, clicks);
            group = &c.createChild("Group");
            // As large as the canvas, so the group shares its centre and offsets inside it count
            // from (540, 960).
            group->addComponent<RectTransform>().sizeDelta = {1080, 1920};
            // Covers x 540..740, y 910..1010, while the lower button covers x 340..740, y
            // 860..1060. So (640, 960) is inside both and (400, 960) only inside the lower one.
            over = &button(*group, "Over", {100, 0}, {200, 100}, clicks);
        });
    }
    // Press and release go into separate frames, so that each is seen by a frame of its own.
    void tap(Vector2 p) {
        frame([&] { Input::fingerDown(0, p); });
        frame([&] { Input::fingerUp(0); });
    }
};

TEST_F(ButtonTapTest, TapClicksTheTopmostButtonUnderIt) {
    tap({640, 960});  // inside both
    tap({400, 960});  // only the lower one
    tap({1000, 100}); // neither
    EXPECT_EQ(clicks.log, (std::vector<std::string>{"Over", "Under"}));
}

TEST_F(ButtonTapTest, ButtonsThatCannotTakeTheTapLetItThrough) {
    // Each block takes the upper button out of the way of taps, and its undo puts it back so that
    // the cases stay independent.
    struct Case {
        const char* name;
        std::function<void()> block;
        std::function<void()> undo;
    } cases[] = {
        {"disabled", [&] { over->setEnabled(false); }, [&] { over->setEnabled(true); }},
        {"inactive", [&] { over->gameObject().setActive(false); }, [&] { over->gameObject().setActive(true); }},
        {"group lets rays through", [&] { group->addComponent<CanvasGroup>().blocksRaycasts = false; },
         [&] { group->destroyComponent(*group->getComponent<CanvasGroup>()); }},
        {"group invisible", [&] { group->addComponent<CanvasGroup>().alpha = 0; },
         [&] { group->destroyComponent(*group->getComponent<CanvasGroup>()); }},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.log.clear();
        c.block();
        tap({640, 960});
        EXPECT_EQ(clicks.log, (std::vector<std::string>{"Under"}));
        c.undo();
        frame();
    }
    // With everything undone the upper button must win again, which shows that no case left a
    // block behind.
    clicks.log.clear();
    tap({640, 960});
    EXPECT_EQ(clicks.log, (std::vector<std::string>{"Over"}));
}

TEST_F(ButtonTapTest, AButtonThatCannotBePressedKeepsTheTapFromWhatIsUnderIt) {
    // Unlike a disabled button, this one is still hit: the first tap clicks nothing, and the
    // single entry comes from the second tap, outside it.
    over->interactable = false;
    tap({640, 960});
    tap({400, 960});
    EXPECT_EQ(clicks.log, (std::vector<std::string>{"Under"}));
}

// A card laid over the lower button, where the upper one is not.
TEST_F(ButtonTapTest, AVisibleCardTakesTheTapsThatLandOnIt) {
    GameObject& card = group->createChild("Card");
    RectTransform& r = card.addComponent<RectTransform>();
    // Centred at x 540 - 150 = 390, the card covers 290..490: part of the lower button, and clear
    // of the upper one, which starts at 540.
    r.anchoredPosition = {-150, 0};
    r.sizeDelta = {200, 200};
    Image& img = card.addComponent<Image>();
    // A mark drawn inside the upper button belongs to it.
    GameObject& mark = over->gameObject().createChild("Mark");
    mark.addComponent<RectTransform>().sizeDelta = {40, 40};
    mark.addComponent<Image>();
    frame();
    struct Case {
        const char* name;
        std::function<void()> change;
        // An empty log means the card took the tap. In the last case the card is a child of the
        // lower button and counts as part of it, so the button is clicked.
        std::vector<std::string> clicks;
    } cases[] = {
        {"card shown", [] {}, {}},
        {"card clear", [&] { img.color.a = 0; }, {"Under"}},
        {"card not a target", [&] { img.raycastTarget = false; }, {"Under"}},
        {"card disabled", [&] { img.setEnabled(false); }, {"Under"}},
        {"card inactive", [&] { card.setActive(false); }, {"Under"}},
        {"card below the button", [&] { card.transform().setParent(&under->gameObject().transform(), false); },
         {"Under"}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.log.clear();
        c.change();
        frame();
        tap({400, 960}); // on the card, over the lower button only
        EXPECT_EQ(clicks.log, c.clicks);
        // Whatever the case changed, all five settings are put back, so the next one starts with
        // the card shown.
        img.color.a = 1;
        img.raycastTarget = true;
        img.setEnabled(true);
        card.setActive(true);
        card.transform().setParent(&group->transform(), false);
        frame();
    }
    clicks.log.clear();
    tap({640, 960}); // the mark at the upper button's centre
    EXPECT_EQ(clicks.log, (std::vector<std::string>{"Over"}));
}

TEST_F(ButtonTapTest, AHigherCanvasCoversTheButtonsOfALowerOne) {
    // This canvas has only a lower button; over and group still hold what SetUp gave them and must
    // not be used here.
    makeCanvas([&](GameObject& c) {
        under = &button(c, "Under", {0, 0}, {400, 200}, clicks);
    });
    canvas->sortingOrder = 1;
    Scene& s = *SceneManager::activeScene();
    GameObject& top = s.create("Top");
    top.addComponent<Canvas>().sortingOrder = 2;
    GameObject& card = top.createChild("Card");
    // Centred on the screen, the card covers x 390..690. The tap at 540 lands on it and clicks
    // nothing; the one at 700 is past its edge but still inside the button, which ends at 740.
    card.addComponent<RectTransform>().sizeDelta = {300, 300};
    card.addComponent<Image>();
    frame();
    tap({540, 960});
    tap({700, 960});
    EXPECT_EQ(clicks.log, (std::vector<std::string>{"Under"}));
}

TEST_F(ButtonTapTest, HoldingOrReleasingDoesNotClickAndClickNeedsInteractable) {
    frame([&] { Input::fingerDown(0, {640, 960}); });
    frames(3); // held: one press, one click
    frame([&] { Input::fingerUp(0); });
    EXPECT_EQ(clicks.log.size(), 1u);
    over->interactable = false;
    // A click made from code respects interactable too, so the count stays at 1.
    over->click();
    EXPECT_EQ(clicks.log.size(), 1u);
}

TEST_F(ButtonTapTest, TurnedCanvasTakesTapsWhereItsButtonIsShown) {
    // A separate log, because the buttons made in SetUp write to clicks.
    Clicks turnedClicks;
    makeCanvas([&](GameObject& c) {
        RectTransform& r = rect(c, "Pause", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {200, 100});
        Button& b = r.gameObject().addComponent<Button>();
        b.onClick.push_back([&] { turnedClicks.log.push_back("Pause"); });
    });
    canvas->referenceResolution = {1920, 1080};
    // The canvas's width now runs along the screen's height, so 1920 x 1080 units fill a 1080 x
    // 1920 screen at scale 1.
    canvas->turned = true;
    EXPECT_FLOAT_EQ(canvas->size().x, 1920);
    EXPECT_FLOAT_EQ(canvas->size().y, 1080);
    // The turned picture's top right corner is the screen's top left.
    float x, y, w, h;
    // The first child is the Pause button. Turned, its 200 x 100 becomes 100 wide and 200 high, so
    // its lower edge is at 1920 - 200 = 1720.
    canvasObj->transform().children()[0]->getComponent<RectTransform>()->screenRect(x, y, w, h);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FLOAT_EQ(y, 1720);
    EXPECT_FLOAT_EQ(w, 100);
    EXPECT_FLOAT_EQ(h, 200);
    tap({1000, 1880}); // where an upright layout would have put it
    // The middle of the turned button, which covers x 0..100 and y 1720..1920.
    tap({50, 1820});
    EXPECT_EQ(turnedClicks.log, (std::vector<std::string>{"Pause"}));
}
