/*
 * Holds a scene's objects through unique_ptr, so their addresses stay valid while the list grows;
 * an object created once the scene is activated is also queued for its own activation.
 */
#include "engine/core/Scene.h"

#include "engine/core/Runtime.h"

Scene::~Scene() = default;

GameObject& Scene::create(std::string name) {
    objects_.push_back(std::make_unique<GameObject>(std::move(name), this));
    GameObject& g = *objects_.back();
    if (activated_) Runtime::get().queueActivation(g);
    return g;
}

void Scene::rootObjects(std::vector<GameObject*>& out) const {
    for (auto& o : objects_)
        if (!o->transform().parent() && o->alive()) out.push_back(o.get());
}

std::vector<std::unique_ptr<Scene>>& Scene::built() {
    static std::vector<std::unique_ptr<Scene>> scenes;
    return scenes;
}
