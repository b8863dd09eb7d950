/*
 * Passes a component's routines, named calls and enabled changes on to the one Runtime, keeping
 * only the enabled flag and the execution order itself. The transform and the active state come
 * through owner_, which is null until GameObject::attach sets it.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool on) {
    // Repeating the current value ends here, so the runtime is told of real changes only, and by
    // then the flag already holds the new value.
    if (enabled_ == on) return;
    enabled_ = on;
    Runtime::get().onComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && alive() && owner_->activeInHierarchy(); }

void Component::setExecutionOrder(int order) { executionOrder_ = order; }

void Component::startRoutine(Routine routine, std::string_view name) {
    Runtime::get().startRoutine(*this, std::move(routine), name);
}
void Component::stopRoutine(std::string_view name) { Runtime::get().stopRoutine(*this, name); }
void Component::stopAllRoutines() { Runtime::get().stopAllRoutines(*this); }
bool Component::isRoutineRunning(std::string_view name) const { return Runtime::get().isRoutineRunning(*this, name); }

// The invoke templates cast m from a method of a derived class, so it may be called only on a
// component of that class.
void Component::scheduleInvoke(std::string_view name, void (Component::*m)(), float delay, float interval, bool repeat) {
    Runtime::get().scheduleInvoke(*this, name, m, delay, interval, repeat);
}
void Component::cancelInvoke(std::string_view name) { Runtime::get().cancelInvoke(*this, name); }
void Component::cancelInvoke() { Runtime::get().cancelInvoke(*this, {}); }
bool Component::isInvoking(std::string_view name) const { return Runtime::get().isInvoking(*this, name); }
