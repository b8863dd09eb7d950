// Base of every behaviour and presentation component, with the lifecycle callbacks the runtime drives.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string_view>
#include <type_traits>

class GameObject;
class Transform;
class Collider;

// The per-frame callbacks the runtime drives; each runs only for the components whose class overrides it.
enum class Phase : uint8_t { PhysicsStep, Frame, LateFrame, GUI };
constexpr int kPhaseCount = 4;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Lower runs first within every callback phase; only a few components need it.
    int executionOrder() const { return executionOrder_; }

    // Lifecycle callbacks, all empty by default.
    // After a template has built the object, pool copies too while still inactive: size buffers
    // here so that the first activation in play does not allocate.
    virtual void onBuilt() {}
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onGUI() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(Collider&) {}
    virtual void onHandOut() {}
    virtual void onReturn() {}
    // An animation event naming a method of this object's components.
    virtual void onAnimationEvent(std::string_view /*method*/) {}

    // Timed routines: run to their first wait at once; stop with their object.
    void startRoutine(Routine routine, std::string_view name = {});
    void stopRoutine(std::string_view name);
    void stopAllRoutines();
    bool isRoutineRunning(std::string_view name) const;

    // Named calls on game time; the interval is fixed when the call starts.
    template <class T>
    void invokeRepeating(std::string_view name, void (T::*method)(), float delay, float interval) {
        scheduleInvoke(name, static_cast<void (Component::*)()>(method), delay, interval, true);
    }
    template <class T>
    void invoke(std::string_view name, void (T::*method)(), float delay) {
        scheduleInvoke(name, static_cast<void (Component::*)()>(method), delay, 0.0f, false);
    }
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;

    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    // Bit per Phase: the callbacks this component's class overrides (set when it is added to its object).
    uint8_t phases() const { return phases_; }
    template <class T>
    static constexpr uint8_t phasesOf();

    bool createdCalled() const { return created_; }
    bool startCalled() const { return started_; }

protected:
    void setExecutionOrder(int order);

private:
    friend class Runtime;
    friend class GameObject;
    void scheduleInvoke(std::string_view name, void (Component::*method)(), float delay, float interval, bool repeat);

    GameObject* owner_ = nullptr;
    int executionOrder_ = 0;
    uint8_t phases_ = 0;
    bool inPhaseLists_ = false;
    uint64_t sequence_ = 0; // order of addition, which orders each phase's calls
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableFired_ = false; // onEnable delivered and not yet matched by onDisable
    bool startQueued_ = false;
};

// A class that leaves a callback alone inherits Component's, whose pointer type names Component.
template <class T>
constexpr uint8_t Component::phasesOf() {
    using Base = void (Component::*)();
    uint8_t m = 0;
    if (!std::is_same_v<decltype(&T::onPhysicsStep), Base>) m |= 1u << static_cast<int>(Phase::PhysicsStep);
    if (!std::is_same_v<decltype(&T::onFrame), Base>) m |= 1u << static_cast<int>(Phase::Frame);
    if (!std::is_same_v<decltype(&T::onLateFrame), Base>) m |= 1u << static_cast<int>(Phase::LateFrame);
    if (!std::is_same_v<decltype(&T::onGUI), Base>) m |= 1u << static_cast<int>(Phase::GUI);
    return m;
}
