// The snake's state machine: its cycle, its ways out, and lengths that let the components' thresholds be reached.
#include "content/templates/SnakeAnimator.h"
#include "tests/support/GameFixture.h"

#include <string>
#include <vector>

// The fixture puts a snake's animator on a bare root with a Head child and drives it only through
// its parameters, with none of the game's own components present. Tests set a parameter, run
// frames until a named state is entered, and compare the current state or the recorded path with
// what they expect. The last test reads the controller's states as data instead of running them.
// Both snake ids, 1 and 2, are covered.
class SnakeAnimatorTest : public GameFixture {
protected:
    Animator* anim = nullptr;
    GameObject* head = nullptr;
    std::vector<std::string> seen;

    // Each call replaces the scene and points the members at the new snake, so one test can run
    // several snakes in turn. The path starts with the state found after the first frame.
    void load(int id) {
        loadScene([this, id](Scene& s) {
            GameObject& root = s.create("Snake");
            head = &root.createChild("Head");
            anim = &root.addComponent<Animator>();
            anim->controller = &snakeAnimator(id);
        });
        frame();
        seen = {name()};
    }
    std::string name() const { return std::string(anim->getCurrentAnimatorStateInfo(0).name); }
    // Runs until `until` is entered (or `seconds` pass), recording every state passed through.
    void runUntil(const std::string& until, float seconds = 12) {
        // The time limit is counted in frames of 1/60 s: the default 12 s gives at most 720. If
        // the wanted state is already current, the loop does not run at all. Reaching the limit
        // reports nothing by itself, so callers check the state or the path afterwards.
        for (int i = 0; i < static_cast<int>(seconds * 60) && name() != until; ++i) {
            frame();
            // Only a change of state is recorded, so a state that lasts many frames appears once.
            if (seen.back() != name()) seen.push_back(name());
        }
    }
};

TEST_F(SnakeAnimatorTest, ACycleSurfacesRoarsAttacksRestsAndDives) {
    // The ship's x picks the attack: at 0 both snakes use ZonaAtaqueA, while 5 for snake 1 and -5
    // for snake 2 lead to ZonaAtaqueB. With poison set, DisparoVeneno takes the place of both
    // Moverse and the lunge.
    struct Case {
        int id;
        bool poison;
        float shipX;
        std::vector<std::string> cycle;
    } cases[] = {
        {1, false, 0, {"Oculta", "Aparecer", "RugidoPreAtaque", "Moverse", "ZonaAtaqueA", "Descansa", "Desaparece", "Oculta"}},
        {1, false, 5, {"Oculta", "Aparecer", "RugidoPreAtaque", "Moverse", "ZonaAtaqueB", "Descansa", "Desaparece", "Oculta"}},
        {2, false, 0, {"Oculta", "Aparecer", "RugidoPreAtaque", "Moverse", "ZonaAtaqueA", "Descansa", "Desaparece", "Oculta"}},
        {2, false, -5, {"Oculta", "Aparecer", "RugidoPreAtaque", "Moverse", "ZonaAtaqueB", "Descansa", "Desaparece", "Oculta"}},
        {1, true, 0, {"Oculta", "Aparecer", "RugidoPreAtaque", "DisparoVeneno", "Descansa", "Desaparece", "Oculta"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.poison ? " poison" : " bite") + " x " + std::to_string(c.shipX));
        load(c.id);
        anim->setFloat("posicionXNaveRival", c.shipX);
        anim->setBool("disparaVeneno", c.poison);
        anim->setBool("apareceSerpiente", true);
        // Waiting for Aparecer first is necessary: the snake starts in Oculta, so going straight
        // to the next wait would return at once. The flag is then cleared so that it does not call
        // for another surfacing.
        runUntil("Aparecer");
        anim->setBool("apareceSerpiente", false);
        runUntil("Oculta");
        EXPECT_EQ(seen, c.cycle);
    }
}

TEST_F(SnakeAnimatorTest, TheHeadHidesBelowItsWallAndRisesAboveIt) {
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        load(id);
        // Snake 2 is mirrored, so its z is multiplied by -1 and the same two checks serve both:
        // negative is hidden, above 5 is risen.
        const float side = id == 2 ? -1.0f : 1.0f;
        EXPECT_LT(head->transform().localPosition().z * side, 0);
        anim->setBool("apareceSerpiente", true);
        runUntil("RugidoPreAtaque");
        EXPECT_GT(head->transform().localPosition().z * side, 5);
    }
}

TEST_F(SnakeAnimatorTest, RetreatDeathAndScriptedDiveEachHaveTheirWayOut) {
    load(1);
    anim->setBool("apareceSerpiente", true);
    runUntil("Descansa");
    anim->setBool("apareceSerpiente", false);
    anim->setBool("retiradaSerpiente", true);
    frame();
    EXPECT_EQ(name(), "Hit");
    anim->setBool("retiradaSerpiente", false);
    // Three seconds, or 180 frames, bound the return, so a Hit state that never lets go fails the
    // next check.
    runUntil("Oculta", 3);
    EXPECT_EQ(name(), "Oculta");

    anim->setBool("apareceSerpiente", true);
    runUntil("Moverse");
    // The special retreat is asked for in the middle of Moverse and must lead to Desaparece on the
    // next frame, without passing through the attack or the rest.
    anim->setBool("retiradaEspecial", true);
    anim->setBool("apareceSerpiente", false);
    frame();
    EXPECT_EQ(name(), "Desaparece");
    anim->setBool("retiradaEspecial", false);

    // The end of the fight: Death, then out of it for good.
    anim->setBool("apareceSerpiente", true);
    runUntil("Descansa");
    anim->setFloat("vidaSerpiente", 0);
    frame();
    EXPECT_EQ(name(), "Death");
    anim->setBool("muerto", true);
    runUntil("Muerta", 3);
    // Two more seconds in the same state show that Muerta has no way out while these parameters
    // hold.
    runSeconds(2);
    EXPECT_EQ(name(), "Muerta");

    // A snake still underground stays there when the other one ends the fight.
    load(2);
    anim->setFloat("vidaSerpiente", 0);
    runSeconds(1);
    EXPECT_EQ(name(), "Oculta");
}

// The components compare normalised time with fractions of the length in seconds: each such threshold must lie
// inside the state, below 1.
TEST_F(SnakeAnimatorTest, EveryThresholdTheComponentsWaitForIsReachedWithinItsState) {
    // A component waits until normalised time passes length times fraction, and normalised time
    // reaches 1 at the end of the state. With a fraction of 0.5 the length must therefore stay
    // under 1.9 s, since 1.9 * 0.5 = 0.95; with 0.25 it may go up to 3.8 s. The text in the last
    // field only labels a failure.
    struct Threshold {
        const char* state;
        float fraction;
        const char* what;
    } thresholds[] = {
        {"Hit", 0.5f, "clears the retreat"},        {"Death", 0.5f, "marks the snake dead"},
        {"Death", 1 / 6.0f, "death cry"},           {"Aparecer", 0.5f, "surfacing cry"},
        {"RugidoPreAtaque", 0.5f, "roar"},          {"ZonaAtaqueA", 1 / 5.5f, "lunge glide"},
        {"ZonaAtaqueB", 1 / 5.5f, "lunge glide"},   {"ZonaAtaqueA", 0.25f, "bite"},
        {"ZonaAtaqueB", 0.25f, "bite"},             {"DisparoVeneno", 1 / 3.0f, "the spit"},
        {"DisparoVeneno", 0.25f, "spit sound"},
    };
    for (int id : {1, 2}) {
        const AnimatorController& c = snakeAnimator(id);
        for (const Threshold& t : thresholds) {
            SCOPED_TRACE(std::to_string(id) + " " + t.state + ": " + t.what);
            const AnimatorState* s = nullptr;
            for (const AnimatorState& st : c.states)
                if (st.name == t.state) s = &st;
            // This stops the test if the state's name is not in the controller, before the pointer
            // is used below.
            ASSERT_TRUE(s);
            EXPECT_LT(s->length * t.fraction, 0.95f);
            EXPECT_FALSE(s->loop);
        }
    }
}
