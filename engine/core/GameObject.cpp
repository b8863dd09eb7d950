/*
 * Ties an object's own state to the Runtime, which is told of each activation change, registers
 * attached components and is asked to destroy them.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

GameObject::GameObject(std::string n, Scene* scene) : name(std::move(n)), transform_(*this), scene_(scene) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const { return activeCached_ && alive(); }

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // Shown where it is now, not sliding in from where it was put away.
    if (on) MotionBlend::forget(transform_.motion_);
    // Called after activeSelf_ has changed, so the Runtime sees the new value.
    Runtime::get().onHierarchyActiveChanged(*this);
}

GameObject& GameObject::createChild(std::string childName) {
    GameObject& c = scene_->create(std::move(childName));
    c.transform_.setParent(&transform_, false);
    return c;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set and the list holds the component before registration, so gameObject() is
    // already usable when the Runtime receives it.
    raw->owner_ = this;
    components_.push_back(std::move(c));
    Runtime::get().registerComponent(*raw);
}

void GameObject::destroyComponent(Component& c) { Runtime::get().destroy(c); }
