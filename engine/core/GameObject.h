// A named, tagged object of a scene: a transform, an active flag and a list of components.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Scene;

class GameObject : public Object {
public:
    explicit GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself, through all its ancestors, in a scene that has been activated.
    bool activeInHierarchy() const;
    void setActive(bool on);

    bool compareTag(std::string_view t) const { return tag == t; }
    bool tagContains(std::string_view word) const { return tag.find(word) != std::string::npos; }
    bool nameContains(std::string_view word) const { return name.find(word) != std::string::npos; }

    // Creates a child object at the parent's origin.
    GameObject& createChild(std::string childName);

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        ref.phases_ = Component::phasesOf<T>();
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->alive()) return t;
        return nullptr;
    }
    template <class T>
    void getComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->alive()) out.push_back(t);
    }
    // Depth first over self and descendants.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (GameObject* ch : transform_.children())
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        getComponents<T>(out);
        for (GameObject* ch : transform_.children()) ch->getComponentsInChildren<T>(out, includeInactive);
    }
    // Calls fn(T&) on each live T of this object, as getComponents would list them, without a list to fill.
    template <class T, class Fn>
    void forEachComponent(Fn&& fn) const {
        for (size_t i = 0; i < components_.size(); ++i)
            if (auto* t = dynamic_cast<T*>(components_[i].get()); t && t->alive()) fn(*t);
    }
    // As getComponentsInChildren, depth first, without a list. fn may take the object it is given out of its
    // parent (or out of the tree): the walk goes on with that object's next sibling.
    template <class T, class Fn>
    void forEachComponentInChildren(Fn&& fn, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        forEachComponent<T>(fn);
        const std::vector<GameObject*>& children = transform_.children();
        for (size_t i = 0; i < children.size();) {
            GameObject* child = children[i];
            child->forEachComponentInChildren<T>(fn, includeInactive);
            if (i < children.size() && children[i] == child) ++i;
        }
    }
    // Nearest self-or-ancestor carrying T.
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* g = this; g; g = g->transform_.parent_)
            if (auto* t = g->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    void destroyComponent(Component& c);

private:
    friend class Runtime;
    friend class Transform;
    friend class Scene;
    void attach(std::unique_ptr<Component> c);

    Transform transform_;
    Scene* scene_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeCached_ = false; // last activeInHierarchy the runtime acted on
};

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return owner_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
    return owner_->getComponentInParent<T>();
}
