/*
 * Runs a state machine over a shared AnimatorController that the animator reads but does not
 * change. Setters write parameter values as floats into values_; each advance() moves the state
 * time on, fires the events it passed, lets the transition rules read those values, and writes the
 * current state's tracks to scene objects. values_ and state_ are indexes into one particular
 * controller, remembered in builtFor_, so code that uses them must first make sure that builtFor_
 * still matches controller. Event handlers are foreign code that may change or destroy the
 * animator in the middle of a frame, so state is checked again after they run.
 */
#include "engine/presentation/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/presentation/PresentationSystems.h"
#include "engine/presentation/Renderer.h"
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
// Each missing name is reported once, so a per-frame write does not flood the log.
void reportMissingParameter(const Animator& a, std::string_view name) {
    Log::warningOnce({"Animator on '", a.gameObject().name, "' has no parameter '", name, "'"});
}

// Walks one level of direct children per path part. An empty path gives root itself, and empty
// parts are skipped, so "a//b" equals "a/b". Where siblings share a name the first one wins
// without backtracking; a missing part gives null.
GameObject* findPath(GameObject& root, std::string_view path) {
    GameObject* g = &root;
    while (!path.empty() && g) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        GameObject* next = nullptr;
        for (GameObject* ch : g->transform().children())
            if (ch->name == part) {
                next = ch;
                break;
            }
        g = next;
    }
    return g;
}

// Needs at least one key, in time order; applyTracks skips tracks without keys. With keys 0 at 0 s
// and 1 at 0.5 s, t = 0.25 gives f = 0.5 and so the value 0.5. Two inner keys at the same time
// make a jump: exactly at that time the earlier one holds, just after it the later one is the
// starting point.
Vector3 sample(const AnimationTrack& track, float t) {
    const auto& k = track.keys;
    if (t <= k.front().time) return k.front().value;
    if (t >= k.back().time) return k.back().value;
    for (size_t i = 1; i < k.size(); ++i) {
        if (t > k[i].time) continue;
        float span = k[i].time - k[i - 1].time;
        float f = span > 0 ? (t - k[i - 1].time) / span : 1.0f;
        return Vector3::lerp(k[i - 1].value, k[i].value, f);
    }
    return k.back().value;
}

void applyProperty(GameObject& g, AnimationTrack::Property prop, Vector3 v) {
    using P = AnimationTrack::Property;
    switch (prop) {
    case P::LocalPosition: g.transform().setLocalPosition(v); break;
    case P::LocalScale: g.transform().setLocalScale(v); break;
    case P::LocalEuler: g.transform().setLocalEulerAngles(v); break;
    case P::SliderValue:
        if (Slider* s = g.getComponent<Slider>()) s->setValue(v.x);
        break;
    // Only the first component found in this order is changed, so on an object with both a
    // CanvasGroup and an Image the group fades and the image's own alpha stays as it is.
    case P::Alpha:
        if (CanvasGroup* cg = g.getComponent<CanvasGroup>()) cg->alpha = v.x;
        else if (Image* im = g.getComponent<Image>()) im->color.a = v.x;
        else if (Text* tx = g.getComponent<Text>()) tx->color.a = v.x;
        else if (Renderer* r = g.getComponent<Renderer>()) r->material().color.a = v.x;
        break;
    case P::Color: {
        Color* c = nullptr;
        if (Image* im = g.getComponent<Image>()) c = &im->color;
        else if (Text* tx = g.getComponent<Text>()) c = &tx->color;
        else if (Renderer* r = g.getComponent<Renderer>()) c = &r->material().color;
        // Alpha is left alone, so a colour track and an alpha track can run on the same object.
        if (c) c->r = v.x, c->g = v.y, c->b = v.z;
        break;
    }
    }
}
} // namespace

// ---------------------------------------------------------------- parameters

int Animator::findParam(std::string_view name) const {
    if (!controller) return -1;
    const auto& ps = controller->parameters;
    for (size_t i = 0; i < ps.size(); ++i)
        if (ps[i].name == name) return static_cast<int>(i);
    return -1;
}

// The controller check comes first: it sizes values_ to the parameter list, which makes the
// returned index valid, and it keeps a later reset for a new controller from wiping the value
// about to be written. Returns -1 for an unknown name or when there is no controller.
int Animator::paramForWrite(std::string_view name) {
    ensureController();
    int i = findParam(name);
    if (i < 0) reportMissingParameter(*this, name);
    return i;
}

bool Animator::hasParameter(std::string_view name) const { return findParam(name) >= 0; }

void Animator::setBool(std::string_view name, bool v) {
    if (int i = paramForWrite(name); i >= 0) values_[static_cast<size_t>(i)] = v ? 1.0f : 0.0f;
}
// The value stays 1 until a transition with a condition on this trigger is taken, resetTrigger is
// called or the animator is reset, so a trigger set early waits for its transition.
void Animator::setTrigger(std::string_view name) {
    if (int i = paramForWrite(name); i >= 0) values_[static_cast<size_t>(i)] = 1.0f;
}
void Animator::resetTrigger(std::string_view name) {
    if (int i = paramForWrite(name); i >= 0) values_[static_cast<size_t>(i)] = 0.0f;
}
void Animator::setFloat(std::string_view name, float v) {
    if (int i = paramForWrite(name); i >= 0) values_[static_cast<size_t>(i)] = v;
}
// Every parameter is held as a float, which keeps whole numbers exact up to 16777216; Equals and
// NotEqual conditions rely on that.
void Animator::setInteger(std::string_view name, int v) {
    if (int i = paramForWrite(name); i >= 0) values_[static_cast<size_t>(i)] = static_cast<float>(v);
}

// Reads fall back to the controller's default until the animator has values for it.
bool Animator::getBool(std::string_view name) const { return getFloat(name) != 0.0f; }
float Animator::getFloat(std::string_view name) const {
    int i = findParam(name);
    if (i < 0) return 0.0f;
    if (builtFor_ != controller) return controller->parameters[static_cast<size_t>(i)].defaultValue;
    return values_[static_cast<size_t>(i)];
}
// Rounds to the nearest whole number instead of cutting off, so a stored 2.6 reads as 3.
int Animator::getInteger(std::string_view name) const { return static_cast<int>(std::lround(getFloat(name))); }

// ---------------------------------------------------------------- state

void Animator::ensureController() {
    // Compares pointers only, so a controller whose parameter list grows while in use would not
    // get values_ resized; finish a controller before assigning it.
    if (builtFor_ != controller) resetToDefaults();
}

// A pooled copy sizes its parameter values when built, so its first hand-out in play allocates nothing.
void Animator::onBuilt() {
    if (controller) values_.reserve(controller->parameters.size());
}

// Sets builtFor_ even for a null controller, so that case also counts as up to date. Triggers
// start at 0 whatever their declared default.
void Animator::resetToDefaults() {
    builtFor_ = controller;
    state_ = -1;
    stateTime_ = 0;
    justEntered_ = false;
    if (!controller) {
        values_.clear();
        return;
    }
    values_.resize(controller->parameters.size());
    for (size_t i = 0; i < values_.size(); ++i) {
        const AnimatorParameter& p = controller->parameters[i];
        values_[i] = p.type == AnimatorParameter::Type::Trigger ? 0.0f : p.defaultValue;
    }
    if (!controller->states.empty()) enterState(0);
}

// Takes effect on time and flags only; the new state's tracks are written by the next applyTracks.
void Animator::enterState(int index) {
    state_ = index;
    stateTime_ = 0;
    justEntered_ = true;
}

int Animator::findState(std::string_view name) const {
    if (!controller) return -1;
    const auto& ss = controller->states;
    for (size_t i = 0; i < ss.size(); ++i)
        if (ss[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::play(std::string_view stateName) {
    ensureController();
    int i = findState(stateName);
    if (i < 0) {
        Log::warning("Animator on '" + gameObject().name + "' has no state '" + std::string(stateName) + "'");
        return;
    }
    // Starts the state from time 0 even if it is already the current one. An unknown name leaves
    // the running state untouched.
    enterState(i);
}

// The name and tag in the result are views into the controller's strings, so they must not outlive
// it. Layers other than 0 give an empty info.
AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer != 0 || !controller || controller->states.empty()) return info;
    // state_ may still be an index into the previous controller; in that case the new controller's
    // first state is reported at time 0.
    bool current = builtFor_ == controller && state_ >= 0;
    const AnimatorState& st = controller->states[static_cast<size_t>(current ? state_ : 0)];
    float t = current ? stateTime_ : 0.0f;
    info.name = st.name;
    info.tag = st.tag;
    info.length = st.length;
    // Not clamped and not wrapped: it counts cycles. A zero-length state reads as done once it has run.
    info.normalizedTime = st.length > 0 ? t / st.length : (t > 0 ? 1.0f : 0.0f);
    return info;
}

// ---------------------------------------------------------------- transitions

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    using M = AnimatorCondition::Mode;
    // An empty list holds, which lets a transition with just an exit time pass. Reads values_
    // directly, so it depends on advance having called ensureController.
    for (const AnimatorCondition& c : t.conditions) {
        int i = findParam(c.parameter);
        if (i < 0) return false;
        float v = values_[static_cast<size_t>(i)];
        bool ok = false;
        switch (c.mode) {
        case M::If: ok = v != 0.0f; break;
        case M::IfNot: ok = v == 0.0f; break;
        case M::Greater: ok = v > c.threshold; break;
        case M::Less: ok = v < c.threshold; break;
        case M::Equals: ok = v == c.threshold; break;
        case M::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Exit time is measured in cycles: with length 2 and exitTime 0.75 the transition opens at 1.5 s
// of state time and stays open afterwards.
bool Animator::transitionAllowed(const AnimatorTransition& t) const {
    if (t.exitTime >= 0 && getCurrentAnimatorStateInfo().normalizedTime < t.exitTime) return false;
    // A transition with neither conditions nor exit time would fire every frame; it never fires.
    if (t.exitTime < 0 && t.conditions.empty()) return false;
    return conditionsHold(t);
}

void Animator::take(const AnimatorTransition& t, int to) {
    // The triggers a transition relies on are used up by it.
    for (const AnimatorCondition& c : t.conditions) {
        int i = findParam(c.parameter);
        if (i >= 0 && controller->parameters[static_cast<size_t>(i)].type == AnimatorParameter::Type::Trigger)
            values_[static_cast<size_t>(i)] = 0.0f;
    }
    enterState(to);
}

// List order is priority: the first allowed transition is taken and the rest wait for a later
// frame. An any-state transition back to the current state needs canTransitionToSelf, since
// otherwise a bool that stays true would restart the state each frame; a state's own transition to
// itself needs no flag.
bool Animator::tryTransitions() {
    for (const AnimatorTransition& t : controller->anyState) {
        int to = findState(t.to);
        if (to < 0 || (to == state_ && !t.canTransitionToSelf)) continue;
        if (transitionAllowed(t)) {
            take(t, to);
            return true;
        }
    }
    for (const AnimatorTransition& t : controller->states[static_cast<size_t>(state_)].transitions) {
        int to = findState(t.to);
        if (to < 0) continue;
        if (transitionAllowed(t)) {
            take(t, to);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- frame

void Animator::advance(float dt) {
    if (!controller || controller->states.empty()) return;
    ensureController();
    if (state_ < 0) enterState(0);
    if (dt <= 0) return; // frozen: no time, no transitions, no tracks

    const AnimatorState& st = controller->states[static_cast<size_t>(state_)];
    float from = stateTime_;
    // The clamp stops a negative speed at the start of the state. With dt 0.02, speed 2 and state
    // speed 0.5, the time moves by 0.02.
    stateTime_ = std::max(0.0f, stateTime_ + dt * speed * st.speed);
    bool entry = justEntered_;
    // Cleared before the events fire, so that a handler calling play() can set it again for the
    // state it enters.
    justEntered_ = false;
    int stateBefore = state_;
    fireEvents(from, stateTime_, entry);
    // An event may have destroyed or disabled us, or changed the state.
    if (!alive() || !isActiveAndEnabled() || builtFor_ != controller || !controller || state_ != stateBefore) return;

    tryTransitions();
    // Runs after the transition, so a newly entered state shows its values at time 0 in this same
    // frame.
    applyTracks();
}

void Animator::fireEvents(float from, float to, bool fromEntry) {
    const AnimatorState& st = controller->states[static_cast<size_t>(state_)];
    // Time that stood still or ran backwards fires nothing.
    if (st.events.empty() || to <= from) return;
    const AnimatorController* ctl = controller;
    int state = state_;
    // Returns false once a handler has destroyed the animator, swapped the controller or changed
    // the state; the remaining events are then dropped because they belong to a state no longer
    // playing.
    auto fire = [&](const AnimationEvent& e) {
        GameObject& g = gameObject();
        // Components added by a handler are reached too; the list is re-read each time.
        for (size_t i = 0; i < g.components().size(); ++i) {
            Component* c = g.components()[i].get();
            if (c && c->alive()) c->onAnimationEvent(e.method);
            if (!alive() || controller != ctl || state_ != state) return false;
        }
        return true;
    };
    // The range excludes from and includes to, so an event on a frame boundary fires once, not
    // twice. Just after entry the start counts too, otherwise an event at time 0 would be missed.
    auto passed = [&](float t) { return (t > from || (fromEntry && t >= from)) && t <= to; };
    if (!st.loop || st.length <= 0) {
        for (const AnimationEvent& e : st.events)
            if (passed(e.time) && !fire(e)) return;
        return;
    }
    // Looping: an event fires once in every cycle the frame passes (a few at most).
    float first = std::floor(from / st.length);
    // With length 1, from 0.9 and to 2.1, cycles 0 to 2 are tried: an event at 0 fires at 1.0 and
    // 2.0, one at 0.5 fires at 1.5 only.
    float last = std::min(std::floor(to / st.length), first + 8.0f);
    for (float c = first; c <= last; c += 1.0f)
        for (const AnimationEvent& e : st.events)
            if (passed(c * st.length + e.time) && !fire(e)) return;
}

void Animator::applyTracks() {
    const AnimatorState& st = controller->states[static_cast<size_t>(state_)];
    if (st.tracks.empty()) return;
    // Looping time is wrapped into one cycle, so 1.25 s with length 0.5 samples at 0.25; without
    // looping, time runs on and the last key holds. Properties the current state has no track for
    // keep whatever was last written to them.
    float t = st.loop && st.length > 0 ? Mathf::repeat(stateTime_, st.length) : stateTime_;
    for (const AnimationTrack& track : st.tracks) {
        if (track.keys.empty()) continue;
        GameObject* target = findPath(gameObject(), track.path);
        if (!target) {
            Log::warningOnce({"Animator on '", gameObject().name, "' cannot find '", track.path, "'"});
            continue;
        }
        applyProperty(*target, track.property, sample(track, t));
    }
}

// ---------------------------------------------------------------- lifecycle

void Animator::onEnable() {
    // Even with keepStateOnDisable the animator starts over if the controller was swapped or no
    // state was ever entered, as there is nothing valid to carry on from.
    if (!keepStateOnDisable || builtFor_ != controller || state_ < 0) resetToDefaults();
    presentation::track(*this);
}

void Animator::onDisable() { presentation::untrack(*this); }
