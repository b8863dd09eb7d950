// The autopilot's choices: where the ship heads for what it sees, and which button a menu screen gets.
#include "app/Autopilot.h"

#include "content/PhysicsLayers.h"
#include "content/art/RipperArt.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/LineRenderer.h"
#include "engine/presentation/Renderer.h"
#include "engine/render/Camera.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using pilot::Field;
using pilot::Kind;
using pilot::Seen;

// A portrait field 10 wide and 18 tall, the ship low in the middle.
Field portrait(std::vector<Seen> seen, Vector2 ship = {0, -5}) {
    Field f;
    f.ship = ship;
    f.seen = std::move(seen);
    return f;
}

TEST(AutopilotTest, TheShipHeadsForWhatHelpsAndAwayFromWhatHurts) {
    struct Case {
        const char* what;
        Field field;
        // The destination must satisfy this, given the ship's position.
        bool (*ok)(Vector2 dest, Vector2 ship);
    } cases[] = {
        {"a shot falling straight at the ship: step aside",
         portrait({{Kind::Shot, {0, -2}, {0.2f, 0.4f}, {0, -12}}}),
         [](Vector2 d, Vector2 s) { return std::fabs(d.x - s.x) >= 1.2f; }},
        {"a shot falling beside the ship: no need to move off its line",
         portrait({{Kind::Shot, {3.5f, -2}, {0.2f, 0.4f}, {0, -12}}}),
         [](Vector2 d, Vector2) { return d.x < 3.5f - 1.1f - 0.9f; }},
        {"a pickup beside the ship: go and take it",
         portrait({{Kind::Pickup, {3, -5}, {0.5f, 0.5f}, {}}}),
         [](Vector2 d, Vector2 s) { return d.x > s.x + 1.0f; }},
        {"an enemy above and to the left: line up under it",
         portrait({{Kind::Enemy, {-3, 5}, {0.7f, 0.6f}, {}}}),
         [](Vector2 d, Vector2 s) { return d.x < s.x - 1.0f; }},
        {"an enemy just ahead on the same line: back off rather than ram it",
         portrait({{Kind::Enemy, {0, -3.5f}, {0.7f, 0.6f}, {0, -4}}}),
         [](Vector2 d, Vector2 s) { return d.y < s.y || std::fabs(d.x - s.x) > 2.0f; }},
        {"a boulder rolling in from the side at ship height: get out of its way",
         portrait({{Kind::Hazard, {-4, -5}, {1.2f, 1.2f}, {8, 0}}}),
         [](Vector2 d, Vector2 s) { return std::fabs(d.y - s.y) > 1.0f || d.x > s.x + 1.5f; }},
        {"a beam across the field ahead: stay below it",
         portrait({{Kind::Beam, {-5, -2.5f}, {0.3f, 0.3f}, {}, {5, -2.5f}}}),
         [](Vector2 d, Vector2) { return d.y + 0.8f < -2.5f - 0.3f - 1.0f; }},
        {"a beam slanting past the ship: away from its line, not from the box around it",
         portrait({{Kind::Beam, {-5, 9}, {0.3f, 0.3f}, {}, {5, -9}}}, {1.5f, -5}),
         // The line crosses z = -5 at x = 2.78: the ship grazing it steps back to the left.
         [](Vector2 d, Vector2 s) { return d.x < s.x - 0.7f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector2 d = pilot::chooseDestination(c.field);
        EXPECT_TRUE(c.ok(d, c.field.ship)) << "destination " << d.x << ", " << d.y;
        EXPECT_TRUE(d.x >= c.field.min.x && d.x <= c.field.max.x && d.y >= c.field.min.y && d.y <= c.field.max.y)
            << "the destination stays on the field";
    }
}

TEST(AutopilotTest, ALandscapeFieldIsReadAlongItsOwnAxis) {
    // Flying right: an enemy ahead and below is lined up by moving down, not sideways.
    Field f;
    f.forward = {1, 0};
    f.min = {-9, -4};
    f.max = {9, 4};
    f.ship = {-6, 0};
    f.seen = {{Kind::Enemy, {4, -2.5f}, {0.7f, 0.6f}, {}}};
    EXPECT_LT(pilot::chooseDestination(f).y, -1.0f);
    // Facing left, the same enemy behind the ship is no target.
    f.forward = {-1, 0};
    f.ship = {6, 0};
    f.seen = {{Kind::Enemy, {8, -2.5f}, {0.7f, 0.6f}, {}}};
    EXPECT_GT(pilot::chooseDestination(f).y, -1.0f);
}

UiElement button(const char* text, bool interactable = true) { return {text, text, 100, 200, 300, 120, interactable}; }

TEST(AutopilotTest, MenusAreTappedOnTheWayToANewMission) {
    struct Case {
        const char* what;
        std::vector<UiElement> ui;
        AutopilotDifficulty difficulty;
        std::vector<std::pair<std::string, long long>> taps; // earlier taps in this scene
        const char* expected;                                // null: nothing to tap
    } cases[] = {
        {"the first screen: a language", {button("ENGLISH"), button("ESPAÑOL")}, AutopilotDifficulty::Normal, {},
         "ENGLISH"},
        {"the language chosen: go on", {button("ENGLISH"), button("ESPAÑOL"), button("Continue")},
         AutopilotDifficulty::Normal, {{"ENGLISH", 10}}, "Continue"},
        {"the main menu: story mode, not the settings", {button("Settings"), button("Story Mode")},
         AutopilotDifficulty::Normal, {}, "Story Mode"},
        {"a saved game beside a new one: a new game", {button("Continue"), button("New Game"), button("Back")},
         AutopilotDifficulty::Normal, {{"Story Mode", 10}}, "New Game"},
        {"the missions", {button("Prologue"), button("Back")}, AutopilotDifficulty::Normal, {}, "Prologue"},
        {"the difficulty before the start", {button("Normal"), button("Original"), button("Start Mission")},
         AutopilotDifficulty::Original, {}, "Original"},
        {"Original asked for but locked: Normal",
         {button("Normal"), button("Original", false), button("Start Mission")},
         AutopilotDifficulty::Original, {}, "Normal"},
        {"...and then the start", {button("Normal"), button("Original", false), button("Start Mission")},
         AutopilotDifficulty::Original, {{"Normal", 10}}, "Start Mission"},
        {"the difficulty chosen: start", {button("Normal"), button("Start Mission")}, AutopilotDifficulty::Normal,
         {{"Normal", 10}}, "Start Mission"},
        {"a button that cannot be pressed yet", {button("Story Mode", false)}, AutopilotDifficulty::Normal, {},
         nullptr},
        {"a button just tapped waits two seconds", {button("Story Mode")}, AutopilotDifficulty::Normal,
         {{"Story Mode", 950}}, nullptr},
        {"...and is tried again after them", {button("Story Mode")}, AutopilotDifficulty::Normal,
         {{"Story Mode", 800}}, "Story Mode"},
        {"the pause menu: resume, never exit", {button("EXIT"), button("RESTART"), button("RESUME")},
         AutopilotDifficulty::Normal, {}, "RESUME"},
        {"the game in Spanish", {button("Ajustes"), button("Modo Historia")}, AutopilotDifficulty::Normal, {},
         "Modo Historia"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pilot::MenuMemory memory;
        memory.taps = c.taps;
        const UiElement* e = pilot::chooseButton(c.ui, c.difficulty, memory, 1000);
        if (!c.expected) {
            EXPECT_EQ(e, nullptr) << e->text;
        } else {
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->text, c.expected);
        }
    }
}
// The whole path on a small field: the ship found by its tag and layer, the beam by its strand, the finger put down
// behind the ship as a player's would be and led away from the beam, and lifted when the ship is gone.
class AutopilotSceneTest : public GameFixture {};

TEST_F(AutopilotSceneTest, TheFingerTakesTheShipAwayFromABeamAndLetsGoWhenItIsGone) {
    GameObject* ship = nullptr;
    loadScene([&](Scene& s) {
        GameObject& cam = s.create("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().setPosition({0, 20, 0});
        cam.transform().setEulerAngles({90, 0, 0});
        cam.addComponent<Camera>().orthographicSize = 10;
        ship = &s.create("Ship");
        ship->tag = "Player";
        ship->layer = PhysicsLayers::Ship;
        ship->addComponent<BoxCollider>().size = {1.8f, 0.4f, 1.6f};
        ship->transform().setPosition({1.5f, 5, -5});
        auto& beam = s.create("Beam").addComponent<LineRenderer>();
        beam.startWidth = beam.endWidth = 0.6f;
        beam.setPosition(0, {-5, 5, 9});
        beam.setPosition(1, {5, 5, -9});
    });
    Autopilot pilot(AutopilotDifficulty::Normal, true);
    auto fingerOnField = [] {
        const Vector2 p = Input::getTouch(0).position;
        const Vector3 w = Camera::main()->screenToWorldPoint({p.x, p.y, 15});
        return Vector2{w.x, w.z};
    };
    frame([&] { pilot.feed(1); });
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    // Within a step of its resting place 1.5 behind the ship, and already on the side away from the beam.
    Vector2 finger = fingerOnField();
    EXPECT_LT((finger - Vector2{1.5f, -6.5f}).magnitude(), 1.01f);
    EXPECT_LT(finger.x, 1.2f) << finger.x;
    frame([&] { pilot.feed(2); });
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    ship->setActive(false);
    frame([&] { pilot.feed(3); });
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
}

// An enemy ahead and off to the side: the skilled pilot heads under it at once, the casual one a reaction time
// (15 frames) later, and the idle one never puts a finger down.
TEST_F(AutopilotSceneTest, EachPilotAnswersAnEnemyInItsOwnTime) {
    struct Case {
        PilotSkill skill;
        long long firstFrameTowardIt; // 0: never touches
    } cases[] = {{PilotSkill::Skilled, 1}, {PilotSkill::Casual, 16}, {PilotSkill::Idle, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.skill));
        loadScene([&](Scene& s) {
            GameObject& cam = s.create("Main Camera");
            cam.tag = "MainCamera";
            cam.transform().setPosition({0, 20, 0});
            cam.transform().setEulerAngles({90, 0, 0});
            cam.addComponent<Camera>().orthographicSize = 10;
            GameObject& ship = s.create("Ship");
            ship.tag = "Player";
            ship.layer = PhysicsLayers::Ship;
            ship.addComponent<BoxCollider>().size = {1.8f, 0.4f, 1.6f};
            ship.transform().setPosition({0, 5, -5});
            GameObject& enemy = s.create("Enemy");
            enemy.tag = "EnemyShip";
            enemy.layer = PhysicsLayers::Enemy;
            enemy.addComponent<BoxCollider>().size = {1, 0.4f, 1};
            enemy.transform().setPosition({3, 5, 5});
        });
        Autopilot pilot(AutopilotDifficulty::Normal, true, c.skill, 7);
        for (long long f = 1; f <= 25; ++f) {
            frame([&] { pilot.feed(f); });
            if (c.firstFrameTowardIt == 0) {
                EXPECT_EQ(Input::touchCount(), 0) << f;
                continue;
            }
            ASSERT_EQ(Input::touchCount(), 1) << f;
            const Vector2 p = Input::getTouch(0).position;
            const float x = Camera::main()->screenToWorldPoint({p.x, p.y, 15}).x;
            if (f < c.firstFrameTowardIt) EXPECT_LT(std::fabs(x), 0.2f) << f;
            else EXPECT_GT(x, 0.5f) << f;
        }
        // The finger lifts with the ship gone, so that the next pilot starts with none down.
        Input::fingerUp(0);
        frame([] {});
        frame([] {});
    }
}

// A beam hurts before it is drawn wide: from its first frame, still without width, and it is announced by the glow
// swelling at the cannon's mouth. Either sends the ship out of the column it will sweep.
TEST_F(AutopilotSceneTest, TheShipLeavesTheLineOfABeamStillWithoutWidthOrOnlyAnnounced) {
    enum class Warning { ThinStrand, Glow };
    for (const Warning warning : {Warning::ThinStrand, Warning::Glow}) {
        SCOPED_TRACE(warning == Warning::Glow ? "glow" : "thin strand");
        loadScene([&](Scene& s) {
            GameObject& cam = s.create("Main Camera");
            cam.tag = "MainCamera";
            cam.transform().setPosition({0, 20, 0});
            cam.transform().setEulerAngles({90, 0, 0});
            cam.addComponent<Camera>().orthographicSize = 10;
            GameObject& ship = s.create("Ship");
            ship.tag = "Player";
            ship.layer = PhysicsLayers::Ship;
            ship.addComponent<BoxCollider>().size = {1.8f, 0.4f, 1.6f};
            ship.transform().setPosition({0, 5, -5});
            if (warning == Warning::ThinStrand) {
                auto& beam = s.create("Beam").addComponent<LineRenderer>();
                beam.startWidth = beam.endWidth = 0;
                beam.setPosition(0, {0, 5, 9});
                beam.setPosition(1, {0, 5, -25});
            } else {
                GameObject& glow = s.create("Glow");
                glow.addComponent<Renderer>().art = kRipperBeamGlowArt;
                glow.transform().setPosition({0, 5, 8});
                glow.transform().setLocalScale({0.3f, 0.3f, 0.3f});
            }
        });
        Autopilot pilot(AutopilotDifficulty::Normal, true);
        frame([&] { pilot.feed(1); });
        ASSERT_EQ(Input::touchCount(), 1);
        const Vector2 p = Input::getTouch(0).position;
        const Vector3 finger = Camera::main()->screenToWorldPoint({p.x, p.y, 15});
        EXPECT_GT(std::fabs(finger.x), 0.5f) << finger.x;
        frame([&] { pilot.feed(2); });
    }
}
} // namespace
