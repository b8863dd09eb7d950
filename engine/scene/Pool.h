// Object pools keyed by template, owned by the scene's pool manager.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/scene/Template.h"

#include <memory>
#include <vector>

class ObjectPool {
public:
    explicit ObjectPool(const Template& t) : template_(t) {}

    const Template& source() const { return template_; }
    // Activates a free instance (building one when none is free), runs the root's hand-out hooks.
    GameObject* handOut(Vector3 position, Quaternion rotation, Transform* parent = nullptr);
    // Runs the root's return hooks, then deactivates; an inactive object is left alone.
    void giveBack(GameObject& obj);
    // Builds inactive instances ahead of play.
    void prewarm(int count);

    int size() const { return static_cast<int>(all_.size()); }
    int freeCount() const;

private:
    const Template& template_;
    std::vector<Ref<GameObject>> all_;
    std::vector<Ref<GameObject>> free_;
};

// One per scene that pools objects; its presence decides whether the game pools or instantiates.
class PoolManager : public Component {
public:
    PoolManager();
    ~PoolManager() override;

    static PoolManager* instance();
    static bool present() { return instance() != nullptr; }

    // The pool of a template, created on first use.
    ObjectPool& get(const Template& t);
    // The pool of a template only if it already exists.
    ObjectPool* find(const Template& t) const;

    void onDestroy() override;
    const std::vector<std::unique_ptr<ObjectPool>>& pools() const { return pools_; }

private:
    std::vector<std::unique_ptr<ObjectPool>> pools_;
};

namespace Pool {
inline bool present() { return PoolManager::present(); }
// Get-or-create on the scene's pool manager; null when there is none.
ObjectPool* get(const Template& t);
} // namespace Pool
