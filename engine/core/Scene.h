// A scene: the objects it owns and whether it has been activated; SceneManager builds, activates and drops them.
#pragma once

#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <vector>

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();

    const std::string& name() const { return name_; }
    bool isLoaded() const { return activated_; }

    // Creates a root object of this scene (active unless told otherwise).
    GameObject& create(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    void rootObjects(std::vector<GameObject*>& out) const;

    // Every built scene, activated or still loading, in build order; the runtime's lookups walk it.
    // Only SceneManager adds and drops scenes (read it through SceneManager::loadedScenes()).
    static std::vector<std::unique_ptr<Scene>>& built();

private:
    friend class Runtime;
    friend class GameObject;
    friend class SceneManager;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    bool activated_ = false;
    bool hidden_ = false; // template prototypes live in a hidden scene
};
