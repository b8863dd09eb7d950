// The touch hint: fades in, pulses for two seconds, then hides, facing the camera.
#include "engine/presentation/Animator.h"
#include "engine/ui/Widgets.h"
#include "game/player/CanvasMiraACamara.h"
#include "game/player/ControlPuntoDeMira.h"
#include "tests/support/GameFixture.h"

class ControlPuntoDeMiraTest : public GameFixture {};

TEST_F(ControlPuntoDeMiraTest, TheTouchHintFadesInPulsesForTwoSecondsThenHides) {
    AnimatorController anim;
    anim.parameters.push_back({"apuntando", AnimatorParameter::Type::Bool, 0});
    anim.states.push_back({});
    anim.states.back().name = "Idle";
    ControlPuntoDeMira* hint = nullptr;
    loadScene([&](Scene& s) {
        GameObject& cam = s.create("cam");
        cam.tag = "MainCamera";
        // The camera looks straight down from above the hint, so the yaw check below has a known
        // answer of 0.
        cam.transform().setPosition({0, 20, 0});
        cam.transform().setEulerAngles({90, 0, 0});
        cam.addComponent<Camera>();
        GameObject& g = s.create("hint");
        g.transform().setPosition({0, 5, 0});
        g.addComponent<Image>().color.a = 0;
        g.addComponent<Animator>().controller = &anim;
        hint = &g.addComponent<ControlPuntoDeMira>();
        g.addComponent<CanvasMiraACamara>();
    });
    // With enfocado still false the hint must stay transparent yet active: hiding follows a
    // finished showing, not mere transparency.
    frames(30);
    GameObject& g = hint->gameObject();
    EXPECT_TRUE(g.activeSelf()); // never shown, never hidden
    EXPECT_NEAR(g.getComponent<Image>()->color.a, 0, 1e-6f);
    EXPECT_NEAR(g.transform().eulerAngles().y, 0, 1e-3f); // faces the camera with its yaw zeroed

    // This flag is all a caller sets. The hint itself drives the fade and the "apuntando"
    // parameter, and clears the flag when its time is up.
    hint->enfocado = true;
    frames(30);
    EXPECT_GT(g.getComponent<Image>()->color.a, 0.9f);
    EXPECT_TRUE(g.getComponent<Animator>()->getBool("apuntando"));
    runSeconds(2.0f);
    EXPECT_FALSE(hint->enfocado);
    // Extra time for the fade out, since the object is switched off after enfocado has been
    // cleared.
    runSeconds(1.0f);
    EXPECT_FALSE(g.activeSelf());
}
