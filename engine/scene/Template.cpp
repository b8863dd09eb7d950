/*
 * Turns named builder functions into objects, either as a cached prototype for reading or as fresh
 * copies for play. Constructing a template registers it for lookup by name. Copies go through
 * build, which runs the builder and then the onBuilt hooks; instantiate adds the pose, the parent
 * and activation.
 */
#include "engine/scene/Template.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

#include <map>

namespace {
// A function-local static is created on first call, so templates defined as globals elsewhere can
// register whatever the initialization order.
std::map<std::string, const Template*, std::less<>>& registry() {
    static std::map<std::string, const Template*, std::less<>> r;
    return r;
}
std::vector<const Template*>& all() {
    static std::vector<const Template*> v;
    return v;
}
} // namespace

// The address is stored, so a template has to outlive later lookups. With a repeated name, find
// returns the latest.
Template::Template(std::string name, Builder build) : name_(std::move(name)), build_(build) {
    registry()[name_] = this;
    all().push_back(this);
}

GameObject& Template::prototype() const {
    // The cache counts only while the handle table still maps the saved generation to this object;
    // otherwise a new prototype is built.
    if (prototype_ && HandleTable::lookup(prototype_->handleIndex(), prototypeGen_) == prototype_) return *prototype_;
    GameObject& root = SceneManager::prototypeScene().create(name_);
    build_(root);
    prototype_ = &root;
    prototypeGen_ = root.handleGeneration();
    return root;
}

GameObject* Template::build(Scene* into, bool active) const {
    if (!into) {
        Log::error("Cannot build '" + name_ + "': no scene is loaded");
        return nullptr;
    }
    GameObject& root = into->create(name_ + "(Clone)");
    // Switched off before the builder runs, so components are added to an inactive object.
    if (!active) root.setActive(false);
    build_(root);
    std::vector<Component*> built;
    root.getComponentsInChildren(built, true);
    for (Component* c : built) c->onBuilt();
    return &root;
}

GameObject* Template::instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
    Scene* s = parent ? parent->gameObject().scene() : SceneManager::activeScene();
    GameObject* root = build(s, true);
    if (!root) return nullptr;
    // The pose is set before activation, so starting components see it.
    root->transform().setPosition(position);
    root->transform().setRotation(rotation);
    if (parent) root->transform().setParent(parent, true); // also activates
    else Runtime::get().onHierarchyActiveChanged(*root);
    return root;
}

GameObject* Template::instantiate() const {
    const Transform& p = prototype().transform();
    return instantiate(p.position(), p.rotation());
}

const Template* Template::find(std::string_view name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

void Template::clearPrototypes() {
    for (const Template* t : all()) t->prototype_ = nullptr;
}
