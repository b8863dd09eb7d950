// A fluent way to declare an animator's parameters, states, tracks, events and transitions in a few lines.
//
//   static const AnimatorController bar = AnimatorBuilder("BossBar")
//       .boolParam("activateBossBar")
//       .state("Hidden", 0.5f)
//       .to("Shown").when("activateBossBar")
//       .state("Shown", 0.5f).tag("Visible")
//       .track(AnimationTrack::Property::SliderValue).key(0, 0.0f).key(0.5f, 1.0f)
//       .to("Hidden").whenNot("activateBossBar")
//       .build();
//
// Calls apply to the latest state, track or transition; the first state declared is the default one.
#pragma once

#include "engine/core/Log.h"
#include "engine/presentation/Animator.h"

#include <algorithm>
#include <string>
#include <utility>

// Collects an AnimatorController in c_ while a small cursor (selected state, track and transition)
// decides what the next chained call adds to. The cursor holds indexes and not pointers, because
// each push_back may move the elements of the vectors. Choosing a state clears the track and
// transition parts, so keys and conditions can't land in the state chosen before. Destination and
// parameter names are not checked here: Animator looks them up while running, and a transition
// with an unknown name does not fire. build() moves the result out and must be the last call;
// Animator keeps just a pointer to the controller, so the result has to outlive the animators
// using it.
class AnimatorBuilder {
public:
    using Property = AnimationTrack::Property;
    using Mode = AnimatorCondition::Mode;

    explicit AnimatorBuilder(std::string name) { c_.name = std::move(name); }

    // ---- parameters
    AnimatorBuilder& param(std::string name, AnimatorParameter::Type type, float defaultValue = 0) {
        // The position in this list is the parameter's index in Animator's values. Lookup stops at
        // the first match, so a second parameter of the same name would not be reached.
        c_.parameters.push_back(AnimatorParameter{std::move(name), type, defaultValue});
        return *this;
    }
    AnimatorBuilder& boolParam(std::string name, bool defaultValue = false) {
        return param(std::move(name), AnimatorParameter::Type::Bool, defaultValue ? 1.0f : 0.0f);
    }
    // Takes no default, since Animator resets triggers to 0 in any case.
    AnimatorBuilder& triggerParam(std::string name) { return param(std::move(name), AnimatorParameter::Type::Trigger); }
    AnimatorBuilder& floatParam(std::string name, float defaultValue = 0) {
        return param(std::move(name), AnimatorParameter::Type::Float, defaultValue);
    }
    AnimatorBuilder& intParam(std::string name, int defaultValue = 0) {
        return param(std::move(name), AnimatorParameter::Type::Int, static_cast<float>(defaultValue));
    }

    // ---- states
    AnimatorBuilder& state(std::string name, float length = 1.0f) {
        AnimatorState s;
        s.name = std::move(name);
        s.length = length;
        c_.states.push_back(std::move(s));
        // With -1, selectedIndex() falls back to the last state in the list, which is the one just
        // added.
        selected_ = -1;
        track_ = -1;
        transition_ = {};
        return *this;
    }
    // Selects an earlier state again, to add to it.
    AnimatorBuilder& inState(const std::string& name) {
        for (size_t i = 0; i < c_.states.size(); ++i)
            if (c_.states[i].name == name) {
                selected_ = static_cast<int>(i);
                track_ = -1;
                transition_ = {};
                return *this;
            }
        // The selection stays as it was, so the calls that follow go to the state selected before.
        Log::warning("Animator '" + c_.name + "' has no state '" + name + "' to add to");
        return *this;
    }
    AnimatorBuilder& tag(std::string t) {
        if (AnimatorState* s = cur()) s->tag = std::move(t);
        return *this;
    }
    AnimatorBuilder& length(float seconds) {
        if (AnimatorState* s = cur()) s->length = seconds;
        return *this;
    }
    AnimatorBuilder& loop(bool on = true) {
        if (AnimatorState* s = cur()) s->loop = on;
        return *this;
    }
    AnimatorBuilder& speed(float sp) {
        if (AnimatorState* s = cur()) s->speed = sp;
        return *this;
    }

    // ---- tracks and events of the latest state
    AnimatorBuilder& track(Property property, std::string path = {}) {
        if (AnimatorState* s = cur()) {
            s->tracks.push_back(AnimationTrack{std::move(path), property, {}});
            // Later keys go to this track until another track or state is chosen; declaring a
            // transition in between does not change that.
            track_ = static_cast<int>(s->tracks.size()) - 1;
        }
        return *this;
    }
    // Keys may be given in any order; they are kept sorted by time.
    AnimatorBuilder& key(float time, Vector3 value) {
        AnimatorState* s = cur();
        if (!s || track_ < 0) {
            Log::warning("Animator '" + c_.name + "': a key needs a track");
            return *this;
        }
        auto& keys = s->tracks[static_cast<size_t>(track_)].keys;
        // Animator's sampling relies on this order. With keys at 0 and 1, a key at 0.5 goes in
        // between; a second key at 1 goes after the first, so equal times keep call order and can
        // form a jump.
        auto at = std::upper_bound(keys.begin(), keys.end(), time,
                                   [](float t, const AnimationTrack::Key& k) { return t < k.time; });
        keys.insert(at, AnimationTrack::Key{time, value});
        return *this;
    }
    // Scalars travel in x, the one component that the alpha and slider tracks read.
    AnimatorBuilder& key(float time, float value) { return key(time, Vector3{value, 0, 0}); }
    AnimatorBuilder& event(float time, std::string method) {
        // Events are not sorted: those passed in the same cycle and frame fire in the order they
        // were declared.
        if (AnimatorState* s = cur()) s->events.push_back(AnimationEvent{time, std::move(method)});
        return *this;
    }

    // ---- transitions
    // From the latest state.
    AnimatorBuilder& to(std::string destination) {
        AnimatorState* s = cur();
        if (!s) {
            Log::warning("Animator '" + c_.name + "': a transition needs a state");
            return *this;
        }
        // Starts without conditions or exit time, and in that form Animator does not fire it;
        // follow it with when(), exitTime() or the like.
        s->transitions.push_back(AnimatorTransition{std::move(destination), {}, -1, false});
        transition_ = {false, selectedIndex(), static_cast<int>(s->transitions.size()) - 1};
        return *this;
    }
    // From any state (checked before the current state's own transitions).
    AnimatorBuilder& fromAnyState(std::string destination, bool canTransitionToSelf = false) {
        c_.anyState.push_back(AnimatorTransition{std::move(destination), {}, -1, canTransitionToSelf});
        // The cursor now points into the any-state list, so conditions that follow belong here and
        // not to the selected state. No state needs to be declared yet.
        transition_ = {true, -1, static_cast<int>(c_.anyState.size()) - 1};
        return *this;
    }
    // Counted in cycles and may exceed 1: on a looping state of length 0.5, exitTime(2) waits for
    // 1 s of state time. Without a current transition the call does nothing.
    AnimatorBuilder& exitTime(float normalizedTime) {
        if (AnimatorTransition* t = curTransition()) t->exitTime = normalizedTime;
        return *this;
    }
    AnimatorBuilder& when(std::string p) { return condition(std::move(p), Mode::If, 0); }
    AnimatorBuilder& whenNot(std::string p) { return condition(std::move(p), Mode::IfNot, 0); }
    AnimatorBuilder& greater(std::string p, float v) { return condition(std::move(p), Mode::Greater, v); }
    AnimatorBuilder& less(std::string p, float v) { return condition(std::move(p), Mode::Less, v); }
    // Animator compares exactly, which works for whole numbers held as floats up to 16777216.
    AnimatorBuilder& equals(std::string p, int v) { return condition(std::move(p), Mode::Equals, static_cast<float>(v)); }
    AnimatorBuilder& notEqual(std::string p, int v) {
        return condition(std::move(p), Mode::NotEqual, static_cast<float>(v));
    }
    AnimatorBuilder& condition(std::string p, Mode mode, float threshold) {
        AnimatorTransition* t = curTransition();
        if (!t) {
            Log::warning("Animator '" + c_.name + "': a condition needs a transition");
            return *this;
        }
        // Conditions add up and must all hold. For an "or", declare a second transition to the
        // same destination.
        t->conditions.push_back(AnimatorCondition{std::move(p), mode, threshold});
        return *this;
    }

    // Two states toggled by one bool: `off` goes to `on` while it is true and back while it is false.
    AnimatorBuilder& toggle(const std::string& off, const std::string& on, const std::string& boolName) {
        int a = stateIndex(off), b = stateIndex(on);
        if (a < 0 || b < 0) {
            Log::warning("Animator '" + c_.name + "': toggle needs states '" + off + "' and '" + on + "'");
            return *this;
        }
        c_.states[static_cast<size_t>(a)].transitions.push_back(AnimatorTransition{on, {{boolName, Mode::If, 0}}, -1, false});
        c_.states[static_cast<size_t>(b)].transitions.push_back(AnimatorTransition{off, {{boolName, Mode::IfNot, 0}}, -1, false});
        // Leaves no current transition, so a when() after toggle() warns instead of adding to an
        // older transition.
        transition_ = {};
        return *this;
    }

    // Leaves c_ moved from, so call it once per builder.
    AnimatorController build() { return std::move(c_); }

    // The usual show/hide of a panel: "Hidden" at alpha 0, "Shown" fading in over `seconds`, toggled by `boolName`.
    static AnimatorController fadeOnBool(const std::string& name, const std::string& boolName, float seconds) {
        // "Hidden" comes first and so is the default state. Its single key drops alpha to 0 at
        // once, while "Shown" ramps up: with seconds = 0.5, alpha is 0.5 after 0.25 s. The toggle
        // has no exit time, so clearing the bool cuts a running fade short.
        return AnimatorBuilder(name)
            .boolParam(boolName)
            .state("Hidden", seconds)
            .track(AnimationTrack::Property::Alpha)
            .key(0, 0.0f)
            .state("Shown", seconds)
            .track(AnimationTrack::Property::Alpha)
            .key(0, 0.0f)
            .key(seconds, 1.0f)
            .toggle("Hidden", "Shown", boolName)
            .build();
    }

private:
    // Index -1 means no transition. With any set, index counts in the any-state list and state is
    // unused.
    struct TransitionRef {
        bool any = false;
        int state = -1;
        int index = -1;
    };
    int selectedIndex() const { return selected_ >= 0 ? selected_ : static_cast<int>(c_.states.size()) - 1; }
    // The pointer is good for immediate use only, as adding another state may move the list.
    // Callers must handle null, which means no state has been declared.
    AnimatorState* cur() {
        int i = selectedIndex();
        if (i < 0 || i >= static_cast<int>(c_.states.size())) {
            Log::warning("Animator '" + c_.name + "': declare a state first");
            return nullptr;
        }
        return &c_.states[static_cast<size_t>(i)];
    }
    // Needs no upper bound check, because states and transitions are only appended before build().
    AnimatorTransition* curTransition() {
        if (transition_.index < 0) return nullptr;
        if (transition_.any) return &c_.anyState[static_cast<size_t>(transition_.index)];
        return &c_.states[static_cast<size_t>(transition_.state)].transitions[static_cast<size_t>(transition_.index)];
    }
    int stateIndex(const std::string& name) const {
        for (size_t i = 0; i < c_.states.size(); ++i)
            if (c_.states[i].name == name) return static_cast<int>(i);
        return -1;
    }

    AnimatorController c_;
    int selected_ = -1; // set by inState; a new state() clears it
    // Index into the selected state's tracks; -1 makes key() warn and add nothing.
    int track_ = -1;
    TransitionRef transition_;
};
