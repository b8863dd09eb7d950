// The state dump's view of the screen: which UI elements count as visible, and where they are in input pixels.
#include "app/StateDump.h"

#include "engine/core/Random.h"
#include "engine/ui/Widgets.h"
#include "game/story/MasterDialogController.h"
#include "tests/support/Allocations.h"
#include "tests/support/GameFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {
RectTransform& place(GameObject& g, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size) {
    auto& rt = g.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.pivot = pivot;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return rt;
}
Text& text(GameObject& g, const char* s) {
    auto& t = g.addComponent<Text>();
    t.text = s;
    return t;
}
} // namespace

class StateDumpTest : public GameFixture {};

TEST_F(StateDumpTest, TheUiListHoldsWhatTheScreenShowsInInputCoordinates) {
    loadScene(
        [](Scene& s) {
            GameObject& canvas = s.create("Canvas");
            canvas.addComponent<Canvas>();
            // 200 x 100 at the top left corner, 40 from the left and 30 from the top.
            GameObject& score = canvas.createChild("Score");
            place(score, {0, 1}, {0, 1}, {40, -30}, {200, 100});
            text(score, "120");
            GameObject& play = canvas.createChild("Play");
            place(play, {0.5f, 0}, {0.5f, 0}, {0, 100}, {300, 120});
            play.addComponent<Image>();
            play.addComponent<Button>();
            GameObject& off = canvas.createChild("Switched off");
            text(off, "hidden");
            off.setActive(false);
            GameObject& empty = canvas.createChild("EmptyText");
            text(empty, "");

            // Canvas groups multiply: a half of a half still shows, a zero hides the whole branch.
            GameObject& half = canvas.createChild("Half");
            half.addComponent<CanvasGroup>().alpha = 0.5f;
            GameObject& quarter = half.createChild("Quarter");
            quarter.addComponent<CanvasGroup>().alpha = 0.5f;
            text(quarter, "faint");
            GameObject& faded = canvas.createChild("Faded");
            faded.addComponent<CanvasGroup>().alpha = 0;
            text(faded.createChild("UnderFaded"), "gone");
            GameObject& clear = canvas.createChild("ClearImage");
            clear.addComponent<Image>().color = {1, 1, 1, 0};
            GameObject& greyed = canvas.createChild("Greyed");
            greyed.addComponent<Image>();
            greyed.addComponent<Button>().interactable = false;

            // A panel in the play field is no screen element.
            GameObject& world = s.create("WorldCanvas");
            world.addComponent<Canvas>().worldSpace = true;
            text(world.createChild("Label"), "in the field");
        },
        "Menu");

    nlohmann::ordered_json state = dumpState(7);
    EXPECT_EQ(state["scene"], "Menu");
    std::map<std::string, nlohmann::ordered_json> ui;
    for (const auto& e : state["ui"]) ui[e["name"].get<std::string>()] = e;
    std::vector<std::string> names;
    for (const auto& [n, e] : ui) names.push_back(n);
    EXPECT_EQ(names, (std::vector<std::string>{"Greyed", "Play", "Quarter", "Score"}));

    EXPECT_EQ(ui["Score"]["text"], "120");
    EXPECT_EQ(ui["Score"]["rect"], nlohmann::ordered_json::parse("[40, 30, 200, 100]"));
    EXPECT_EQ(ui["Score"]["interactable"], false);
    // Centred on the bottom edge, 100 up: its top is 1920 - 100 - 120 from the top of the screen.
    EXPECT_EQ(ui["Play"]["rect"], nlohmann::ordered_json::parse("[390, 1700, 300, 120]"));
    EXPECT_EQ(ui["Play"]["interactable"], true);
    EXPECT_EQ(ui["Play"]["text"], "");
    EXPECT_EQ(ui["Greyed"]["interactable"], false);
}

// The autopilot reads the list every few frames of a dialog: a longer line than any before takes no new storage.
TEST_F(StateDumpTest, ReadingTheUiAgainAllocatesNothingWhenItsTextsGrow) {
    Text* line = nullptr;
    GameObject* box = nullptr;
    loadScene([&](Scene& s) {
        GameObject& canvas = s.create("Canvas");
        canvas.addComponent<Canvas>();
        box = &canvas.createChild("DialogBox");
        place(*box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 200});
        line = &text(*box, "Hi.");
    });
    std::vector<UiElement> ui;
    ui.reserve(8);
    visibleUi(ui);
    ASSERT_EQ(ui.size(), 1u);
    line->text = "A line of the dialog far longer than any the box has shown so far, and its speaker's name.";
    box->name = "DialogBoxWithAMuchLongerNameThanBefore";
    const long long allocations = allocationsDuring([&] { visibleUi(ui); });
    ASSERT_EQ(ui.size(), 1u);
    EXPECT_EQ(ui[0].text, line->text);
    EXPECT_EQ(ui[0].name, box->name);
    EXPECT_EQ(allocations, 0);
}

// The checksum a recording carries: every part of the play moves it, down to one float step or one random draw, and
// the UI, which follows from the play, does not.
TEST_F(StateDumpTest, TheChecksumFollowsEveryPartOfThePlayButTheUi) {
    GameObject* ship = nullptr;
    Text* score = nullptr;
    loadScene([&](Scene& s) {
        ship = &s.create("ab");
        ship->tag = "c";
        GameObject& canvas = s.create("Canvas");
        canvas.addComponent<Canvas>();
        score = &text(canvas.createChild("Score"), "120");
    });
    const uint64_t start = playChecksum(7);
    EXPECT_EQ(dumpState(7)["checksum"], checksumText(start));

    struct Change {
        const char* what;
        std::function<void()> make;
    } changes[] = {
        {"a float step in x",
         [&] {
             Vector3 p = ship->transform().position();
             p.x = std::nextafter(p.x, 1.0f);
             ship->transform().setPosition(p);
         }},
        {"a turn", [&] { ship->transform().setEulerAngles({0, 0.5f, 0}); }},
        {"a letter moved from name to tag", [&] { ship->name = "a", ship->tag = "bc"; }},
        {"inactive", [&] { ship->setActive(false); }},
        {"a random draw", [] { Random::value(); }},
        {"a class-wide number", [] { MasterDialogController::puntosAlmacenados = 1; }},
        {"a class-wide text", [] { MasterDialogController::escenaActual = "QelPScene2-FP"; }},
    };
    std::vector<uint64_t> seen = {start};
    for (const Change& c : changes) {
        c.make();
        const uint64_t now = playChecksum(7);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), now), 0) << c.what;
        seen.push_back(now);
    }
    EXPECT_NE(playChecksum(8), seen.back()) << "the frame";
    score->text = "9999";
    EXPECT_EQ(playChecksum(7), seen.back()) << "the UI";
}
