// Animator state machine: transitions on parameters, exit times, queries, tracks, events, freezing and resets.
#include "tests/support/EngineFixture.h"

#include "engine/presentation/AnimatorBuilder.h"
#include "engine/presentation/PresentationSystems.h"
#include "engine/ui/Widgets.h"

#include <string>
#include <vector>

namespace {
using P = AnimationTrack::Property;

// Idle -> Shown on a bool, Idle -> Fired on a trigger, Idle -> High on a float, Idle -> Three on an int.
const AnimatorController& machine() {
    // Built once and shared by several tests. It has to be static because each Animator is given
    // its address, not a copy. With the starting values no condition out of Idle holds (level
    // begins at 0.25, below the 0.5 limit), so a fresh animator rests there until a test sets
    // something. Three has no transition out.
    static const AnimatorController c = AnimatorBuilder("Machine")
                                            .boolParam("show")
                                            .triggerParam("fire")
                                            .floatParam("level", 0.25f)
                                            .intParam("count")
                                            .state("Idle", 1.0f).loop()
                                            .to("Shown").when("show")
                                            .to("Fired").when("fire")
                                            .to("High").greater("level", 0.5f)
                                            .to("Three").equals("count", 3)
                                            .state("Shown", 0.5f).tag("Visible")
                                            .to("Idle").whenNot("show")
                                            .state("Fired", 0.5f).tag("Busy")
                                            .to("Idle").exitTime(1.0f)
                                            .state("High", 1.0f)
                                            .to("Idle").less("level", 0.5f)
                                            .state("Three", 1.0f)
                                            .build();
    return c;
}

// Keeps the event names in the order they arrive, so a test can check both the count and the
// sequence.
struct EventCounter : Component {
    std::vector<std::string> calls;
    void onAnimationEvent(std::string_view method) override { calls.emplace_back(method); }
};

// Destroys its object from an event, as a death animation does.
struct SelfDestruct : Component {
    // The destroy happens while the animator is still delivering its events, which is the
    // situation the self-destruction test needs.
    void onAnimationEvent(std::string_view method) override {
        if (method == "Destruction") destroy(gameObject());
    }
};
} // namespace

// Holds the one animated object that most tests need. Tests with children or extra components fill
// the same two pointers from their own loadScene call.
class AnimatorTest : public EngineFixture {
protected:
    Animator* anim = nullptr;
    GameObject* obj = nullptr;

    // Stores the address of the controller, so the argument must outlive the scene; callers pass
    // statics. Calling it again loads a new scene and points anim and obj at the new object, so
    // pointers kept from the earlier call must not be used.
    Animator& make(const AnimatorController& c) {
        loadScene([&](Scene& s) {
            obj = &s.create("Animated");
            anim = &obj->addComponent<Animator>();
            anim->controller = &c;
        });
        return *anim;
    }
    std::string state() const { return std::string(anim->getCurrentAnimatorStateInfo().name); }
};

TEST_F(AnimatorTest, TransitionsFollowBoolTriggerFloatAndIntParameters) {
    struct Case {
        const char* name;
        void (*set)(Animator&);
        // May be null, for a state that has no way back to Idle.
        void (*clear)(Animator&);
        const char* entered;
    };
    // Each value lies clearly on one side of its limit: 0.75 is above 0.5 and enters High, 0.1 is
    // below it and returns to Idle. The trigger has no row because it clears itself; the next test
    // covers it.
    const Case cases[] = {
        {"bool", [](Animator& a) { a.setBool("show", true); }, [](Animator& a) { a.setBool("show", false); }, "Shown"},
        {"float", [](Animator& a) { a.setFloat("level", 0.75f); }, [](Animator& a) { a.setFloat("level", 0.1f); }, "High"},
        {"int", [](Animator& a) { a.setInteger("count", 3); }, nullptr, "Three"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each row, so a parameter left set by one row, such as count at 3, cannot
        // steer the next.
        make(machine());
        frame();
        EXPECT_EQ(state(), "Idle");
        c.set(*anim);
        frame();
        EXPECT_EQ(state(), c.entered);
        if (c.clear) {
            c.clear(*anim);
            frame();
            EXPECT_EQ(state(), "Idle");
        }
    }
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
    make(machine());
    anim->setTrigger("fire");
    // Until a transition uses it, a set trigger reads as true through getBool.
    EXPECT_TRUE(anim->getBool("fire"));
    frame();
    EXPECT_EQ(state(), "Fired");
    EXPECT_FALSE(anim->getBool("fire"));
    // Fired returns on its exit time and stays in Idle: the trigger is gone.
    runSeconds(0.6f);
    EXPECT_EQ(state(), "Idle");
    // Idle leads to Fired whenever the trigger is set, so a trigger that survived its first use
    // would show up within these frames.
    frames(5);
    EXPECT_EQ(state(), "Idle");
    // A reset trigger never fires.
    anim->setTrigger("fire");
    // Both calls come before the next frame, so no transition gets to see the trigger set.
    anim->resetTrigger("fire");
    frame();
    EXPECT_EQ(state(), "Idle");
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheNormalisedTime) {
    make(machine());
    anim->setTrigger("fire");
    frame(); // enters Fired (0.5 s long)
    // 27 frames of 1/60 s are 0.45 s, or 0.9 of the 0.5 s state. The frame that entered Fired adds
    // nothing to its time, otherwise the value below would be 28/30.
    frames(27);
    EXPECT_EQ(state(), "Fired");
    EXPECT_NEAR(anim->getCurrentAnimatorStateInfo().normalizedTime, 27.0f / 30.0f, 1e-4f);
    // Goes to 31 frames, one past the full length. Stopping at exactly 30 would leave the result
    // to float rounding.
    frames(4);
    EXPECT_EQ(state(), "Idle");
}

TEST_F(AnimatorTest, StateInfoGivesNameTagLengthAndUnclampedNormalisedTime) {
    // A one-shot state with nothing to leave for: its normalised time keeps counting cycles.
    static const AnimatorController c =
        AnimatorBuilder("Once").state("Appear", 0.5f).tag("APARECE").build();
    make(c);
    // The first state is current from the start, so all 1.5 s count: 1.5 / 0.5 = 3 cycles,
    // although the state does not loop.
    runSeconds(1.5f);
    AnimatorStateInfo info = anim->getCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.isName("Appear"));
    EXPECT_TRUE(info.isTag("APARECE"));
    EXPECT_FALSE(info.isTag("ATAQUE"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_NEAR(info.normalizedTime, 3.0f, 1e-3f);
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateButDoesNotRestartItsTarget) {
    // Work has no transition of its own, so only the any-state rule can lead from it to Death.
    static const AnimatorController c = AnimatorBuilder("Any")
                                            .boolParam("dead")
                                            .boolParam("busy")
                                            .state("Idle").to("Work").when("busy")
                                            .state("Work", 2.0f)
                                            .state("Death", 1.0f)
                                            .fromAnyState("Death").when("dead")
                                            .build();
    make(c);
    anim->setBool("busy", true);
    frame();
    EXPECT_EQ(state(), "Work");
    anim->setBool("dead", true);
    frame();
    EXPECT_EQ(state(), "Death");
    frames(30); // the bool stays true; the state must keep running rather than restart every frame
    EXPECT_NEAR(anim->getCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, TracksDriveSliderValueAndChildLocalPosition) {
    // A track names its target by the path of child names below the animator's object;
    // "Panel/Inner" is a grandchild.
    static const AnimatorController c = AnimatorBuilder("Tracks")
                                            .state("Fill", 1.0f)
                                            .track(P::SliderValue, "Bar").key(0, 0.0f).key(1, 10.0f)
                                            .state("Slide", 1.0f).loop()
                                            .track(P::LocalPosition, "Panel/Inner").key(0, Vector3{0, 0, 0}).key(1, Vector3{10, 0, -4})
                                            .build();
    Slider* slider = nullptr;
    GameObject* inner = nullptr;
    loadScene([&](Scene& s) {
        obj = &s.create("Root");
        anim = &obj->addComponent<Animator>();
        anim->controller = &c;
        slider = &obj->createChild("Bar").addComponent<Slider>();
        // Leaves room above the track's last key of 10, so the slider's own range does not decide
        // the result.
        slider->maxValue = 20;
        inner = &obj->createChild("Panel").createChild("Inner");
    });
    runSeconds(0.5f);
    EXPECT_NEAR(slider->value(), 5.0f, 1e-3f);
    runSeconds(1.0f);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f); // a one-shot holds its last key

    // Jumps straight to the state; no transition joins the two. Its time starts at 0, so 1.25 s
    // wraps to 0.25, a quarter of the way to (10, 0, -4), which gives x 2.5 and z -1.
    anim->play("Slide");
    runSeconds(1.25f); // a looping state wraps its track time
    EXPECT_NEAR(inner->transform().localPosition().x, 2.5f, 1e-3f);
    EXPECT_NEAR(inner->transform().localPosition().z, -1.0f, 1e-3f);
}

TEST_F(AnimatorTest, EventsCallEveryComponentOnceEachTimeTheStatePassesThem) {
    static const AnimatorController c = AnimatorBuilder("Events")
                                            .state("Pulse", 0.5f).loop()
                                            .event(0, "Start").event(0.25f, "Beat")
                                            .build();
    EventCounter* a = nullptr;
    EventCounter* b = nullptr;
    loadScene([&](Scene& s) {
        obj = &s.create("Pulser");
        // One counter is added before the animator and one after it, so delivery must not depend
        // on component order.
        a = &obj->addComponent<EventCounter>();
        anim = &obj->addComponent<Animator>();
        anim->controller = &c;
        b = &obj->addComponent<EventCounter>();
    });
    runSeconds(1.1f); // passes 0, 0.25, 0.5, 0.75, 1.0
    // The event at 0 fires on the very first pass and again at each wrap. The third Beat would
    // come at 1.25 s, after the run ends.
    const std::vector<std::string> expected{"Start", "Beat", "Start", "Beat", "Start"};
    EXPECT_EQ(a->calls, expected);
    EXPECT_EQ(b->calls, expected);
}

TEST_F(AnimatorTest, AnEventThatDestroysItsObjectEndsTheFrameCleanly) {
    // Two events share one time, so the second falls due when the first has already destroyed the
    // object.
    static const AnimatorController c =
        AnimatorBuilder("Dying").state("Death", 0.5f).event(0.2f, "Destruction").event(0.2f, "Destruction").build();
    loadScene([&](Scene& s) {
        obj = &s.create("Snake");
        obj->addComponent<SelfDestruct>();
        anim = &obj->addComponent<Animator>();
        anim->controller = &c;
    });
    // Taken while the object is alive: the raw pointer cannot tell that its object is gone, but
    // the Ref turns empty.
    Ref<GameObject> ref(obj);
    runSeconds(0.5f);
    EXPECT_FALSE(ref);
}

TEST_F(AnimatorTest, DisabledAnimatorIsFrozenAndEnablingStartsOver) {
    make(machine());
    anim->setBool("show", true);
    // Shown is entered in the first frame and runs for the other nine, so its time is well above 0
    // and a restart would be noticed.
    frames(10);
    EXPECT_EQ(state(), "Shown");
    float before = anim->getCurrentAnimatorStateInfo().normalizedTime;
    anim->setEnabled(false);
    frames(20);
    EXPECT_EQ(state(), "Shown");
    EXPECT_FLOAT_EQ(anim->getCurrentAnimatorStateInfo().normalizedTime, before);

    // No frame runs before the checks: enabling itself resets the state and the parameters.
    // Disabling alone left the state readable, as checked above.
    anim->setEnabled(true);
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(anim->getBool("show"));
    EXPECT_FLOAT_EQ(anim->getFloat("level"), 0.25f); // back to its default, not 0

    // An animator told to keep its state carries on where it was.
    anim->keepStateOnDisable = true;
    // Has to be set again, since the reset above cleared it.
    anim->setBool("show", true);
    frame();
    anim->setEnabled(false);
    anim->setEnabled(true);
    EXPECT_EQ(state(), "Shown");
    EXPECT_TRUE(anim->getBool("show"));
}

TEST_F(AnimatorTest, ReactivatedObjectStartsOverLikeAFreshPooledWarning) {
    static const AnimatorController c = AnimatorBuilder("Warning")
                                            .boolParam("WarningActivado")
                                            .state("Hidden").to("Blink").when("WarningActivado")
                                            .state("Blink", 0.5f).to("PARAWARNING").exitTime(1)
                                            .state("PARAWARNING")
                                            .build();
    make(c);
    anim->setBool("WarningActivado", true);
    // Hidden goes to Blink in the first frame and Blink lasts 0.5 s, so one second ends well
    // inside the last state.
    runSeconds(1.0f);
    EXPECT_EQ(state(), "PARAWARNING");
    obj->setActive(false);
    obj->setActive(true);
    EXPECT_EQ(state(), "Hidden");
    EXPECT_FALSE(anim->getBool("WarningActivado"));
    // Had the bool survived, Hidden would move on to Blink in the next frame.
    frames(5);
    EXPECT_EQ(state(), "Hidden");
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesUnlessTheAnimatorRunsUnscaled) {
    make(machine());
    GameObject* menuObj = nullptr;
    Animator* menu = nullptr;
    menuObj = &SceneManager::activeScene()->create("Menu");
    menu = &menuObj->addComponent<Animator>();
    // Both animators use the same controller, yet state and parameters belong to each animator:
    // setting show on one below leaves the other in Idle.
    menu->controller = &machine();
    menu->updateUnscaled = true;
    frames(6);
    float game = anim->getCurrentAnimatorStateInfo().normalizedTime;
    float ui = menu->getCurrentAnimatorStateInfo().normalizedTime;
    Time::setTimeScale(0);
    // A parameter set while time stands still is kept, and the first frame after time resumes acts
    // on it.
    anim->setBool("show", true);
    frames(30);
    EXPECT_FLOAT_EQ(anim->getCurrentAnimatorStateInfo().normalizedTime, game);
    EXPECT_EQ(state(), "Idle"); // no transition either while frozen
    EXPECT_NEAR(menu->getCurrentAnimatorStateInfo().normalizedTime, ui + 0.5f, 1e-3f);
    Time::setTimeScale(1);
    frame();
    EXPECT_EQ(state(), "Shown");
}

TEST_F(AnimatorTest, MissingParameterIsReportedOnceAndIgnored) {
    make(machine());
    for (int i = 0; i < 3; ++i) anim->setBool("nope", true);
    // These two reads also use the unknown name before the log is counted, so they must not add a
    // message either.
    EXPECT_FALSE(anim->getBool("nope"));
    EXPECT_FALSE(anim->hasParameter("nope"));
    EXPECT_EQ(Log::count("Animator on 'Animated' has no parameter 'nope'"), 1u);
    frame();
    EXPECT_EQ(state(), "Idle");
}

TEST_F(AnimatorTest, LiveRegistryFollowsEnableAndDestroy) {
    make(machine());
    EXPECT_EQ(presentation::liveAnimators(), 1u);
    anim->setEnabled(false);
    EXPECT_EQ(presentation::liveAnimators(), 0u);
    // Enabled again first, so that destroying has a registered animator to remove; a disabled one
    // would give 0 anyway.
    anim->setEnabled(true);
    destroy(*obj);
    // Lets the destruction complete before counting. From here on anim and obj point to nothing
    // usable.
    frame();
    EXPECT_EQ(presentation::liveAnimators(), 0u);
}
