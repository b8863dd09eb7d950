// Base of every behaviour and presentation component, with the lifecycle callbacks the runtime drives.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string_view>

class GameObject;
class Transform;
class Collider;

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
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableFired_ = false; // onEnable delivered and not yet matched by onDisable
    bool startQueued_ = false;
};
