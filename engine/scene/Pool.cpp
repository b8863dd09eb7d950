/*
 * Recycles built copies of a template so that play can reuse them instead of building new ones. A
 * pool lists the copies it has built and, separately, those waiting for use; handing out pops the
 * waiting list, then scans the full one, and builds as a last resort. Giving back deactivates a
 * copy and queues it again, so the active flag tells whether a copy is in use. Managers register
 * themselves when constructed, and lookups go to the first live, active one.
 */
#include "engine/scene/Pool.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace {
std::vector<PoolManager*>& managers() {
    static std::vector<PoolManager*> v;
    return v;
}
} // namespace

GameObject* ObjectPool::handOut(Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* g = nullptr;
    while (!free_.empty() && !g) {
        GameObject* cand = free_.back().get();
        free_.pop_back();
        // An entry can be stale: its object may be gone, or other code may have switched it on
        // since it was queued.
        if (cand && !cand->activeSelf()) g = cand;
    }
    if (!g) {
        // Something deactivated a pooled copy without giving it back: reuse it anyway.
        for (auto& r : all_)
            if (r && !r->activeSelf()) {
                g = r.get();
                break;
            }
    }
    if (!g) {
        PoolManager* pm = PoolManager::instance();
        Scene* s = pm ? pm->gameObject().scene() : SceneManager::activeScene();
        g = template_.build(s, false);
        if (!g) return nullptr;
        // Empty references are dropped here, so the list does not fill up with dead copies.
        all_.erase(std::remove_if(all_.begin(), all_.end(), [](const Ref<GameObject>& r) { return !r; }), all_.end());
        all_.push_back(g);
        if (free_.capacity() < all_.capacity()) free_.reserve(all_.capacity());
    }
    Transform& t = g->transform();
    // The pose is set while the object has no parent. Activation waits until pose and parent are
    // final.
    if (t.parent()) t.setParent(nullptr, false);
    t.setPosition(position);
    t.setRotation(rotation);
    if (parent) t.setParent(parent, true);
    g->setActive(true);
    // Hooks of the pooled root only; the caller fills its fields afterwards.
    auto& comps = g->components();
    for (size_t i = 0; i < comps.size(); ++i)
        if (comps[i]->alive()) comps[i]->onHandOut();
    return g;
}

void ObjectPool::giveBack(GameObject& obj) {
    // The inactive test also keeps a second return of the same copy from queueing it twice.
    if (!obj.alive() || !obj.activeSelf()) return;
    auto& comps = obj.components();
    for (size_t i = 0; i < comps.size(); ++i)
        if (comps[i]->alive()) comps[i]->onReturn();
    if (!obj.alive() || !obj.activeSelf()) return; // a hook finished it off already
    obj.setActive(false);
    if (obj.transform().parent()) obj.transform().setParent(nullptr, true);
    free_.push_back(&obj);
}

// Adds count copies to whatever the pool holds: prewarm(5) on a pool of 3 leaves 8. It stops at
// the first failed build.
void ObjectPool::prewarm(int count) {
    // The readable prototype too, so that reading the template's pose in play builds nothing.
    template_.prototype();
    PoolManager* pm = PoolManager::instance();
    Scene* s = pm ? pm->gameObject().scene() : SceneManager::activeScene();
    for (int i = 0; i < count; ++i) {
        GameObject* g = template_.build(s, false);
        if (!g) return;
        all_.push_back(g);
        free_.push_back(g);
    }
}

// Scans the full list because the waiting list can hold stale entries and misses copies that were
// deactivated without being given back.
int ObjectPool::freeCount() const {
    int n = 0;
    for (auto& r : all_) n += (r && !r->activeSelf()) ? 1 : 0;
    return n;
}

PoolManager::PoolManager() { managers().push_back(this); }

PoolManager::~PoolManager() {
    auto& v = managers();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

PoolManager* PoolManager::instance() {
    for (PoolManager* m : managers())
        if (m->alive() && m->gameObject().activeInHierarchy()) return m;
    return nullptr;
}

// Templates are matched by address, not by name. Pools sit behind unique_ptr, so a returned
// reference survives growth of the vector.
ObjectPool& PoolManager::get(const Template& t) {
    for (auto& p : pools_)
        if (&p->source() == &t) return *p;
    pools_.push_back(std::make_unique<ObjectPool>(t));
    return *pools_.back();
}

ObjectPool* PoolManager::find(const Template& t) const {
    for (auto& p : pools_)
        if (&p->source() == &t) return p.get();
    return nullptr;
}

// Pool pointers and references obtained from this manager end here.
void PoolManager::onDestroy() { pools_.clear(); }

ObjectPool* Pool::get(const Template& t) {
    PoolManager* pm = PoolManager::instance();
    return pm ? &pm->get(t) : nullptr;
}
