// State machines driven by named parameters; states carry tags, lengths and property tweens.
//
// Each frame the engine advances the state time (scaled frame time times both speeds), fires the animation
// events passed, takes at most one transition (any-state transitions first) and applies the current state's
// tracks. A disabled animator is frozen; enabling it again starts over with default parameters.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

struct AnimatorParameter {
    enum class Type { Bool, Trigger, Float, Int };
    std::string name;
    Type type = Type::Bool;
    float defaultValue = 0;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string to;                          // destination state name
    std::vector<AnimatorCondition> conditions; // all must hold
    float exitTime = -1;                     // normalised time the state must reach first; < 0 for none
    bool canTransitionToSelf = false;        // any-state transitions only: may restart the current state
};

// One tweened property of the animated object or of a descendant.
struct AnimationTrack {
    enum class Property { LocalPosition, LocalScale, LocalEuler, Alpha, SliderValue, Color };
    std::string path; // child names separated by '/', empty for the animator's own object
    Property property = Property::LocalPosition;
    struct Key {
        float time = 0; // seconds into the state
        Vector3 value;  // scalars use x; colours use x,y,z as rgb and the alpha track for alpha
    };
    std::vector<Key> keys; // in time order; before the first key holds the first, after the last the last
};

struct AnimationEvent {
    float time = 0; // seconds into the state
    std::string method;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    float length = 1.0f; // seconds of one cycle
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states; // the first is the default state
    std::vector<AnimatorTransition> anyState;
};

struct AnimatorStateInfo {
    std::string_view name;
    std::string_view tag;
    float normalizedTime = 0; // keeps growing past 1 while the state lasts
    float length = 0;
    bool isName(std::string_view n) const { return name == n; }
    bool isTag(std::string_view t) const { return tag == t; }
};

class Animator : public Component {
public:
    const AnimatorController* controller = nullptr;
    float speed = 1.0f;
    bool updateUnscaled = false; // menus keep animating while the game is paused
    bool keepStateOnDisable = false; // when set, enabling again carries on instead of starting over

    void setBool(std::string_view name, bool v);
    bool getBool(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setFloat(std::string_view name, float v);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int v);
    int getInteger(std::string_view name) const;
    bool hasParameter(std::string_view name) const;

    AnimatorStateInfo getCurrentAnimatorStateInfo(int layer = 0) const;
    void play(std::string_view stateName);

    // Advanced by the engine each frame while enabled.
    void advance(float dt);

    // Reactivation starts over from the default state with default parameters.
    void onBuilt() override;
    void onEnable() override;
    void onDisable() override;

private:
    void resetToDefaults();
    void ensureController();
    void enterState(int index);
    void applyTracks();
    void fireEvents(float from, float to, bool fromEntry);
    bool tryTransitions();
    bool transitionAllowed(const AnimatorTransition& t) const;
    void take(const AnimatorTransition& t, int to);
    int findState(std::string_view name) const;
    int findParam(std::string_view name) const;
    int paramForWrite(std::string_view name);
    bool conditionsHold(const AnimatorTransition& t) const;

    std::vector<float> values_; // parameter values, by controller index
    int state_ = -1;
    float stateTime_ = 0; // seconds in the current state
    const AnimatorController* builtFor_ = nullptr; // the controller values_ and state_ belong to
    bool justEntered_ = false; // events at the state's very start still fire on the first advance
};
