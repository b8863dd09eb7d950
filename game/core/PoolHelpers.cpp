#include "game/core/PoolHelpers.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Pool.h"
#include "game/core/FPPoolID.h"

#include <algorithm>
#include <cstdio>

GameObject* spawnFromPool(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
    if (ObjectPool* pool = Pool::get(t)) {
        GameObject* g = pool->handOut(position, rotation, parent);
        if (!g) return nullptr;
        if (auto* id = g->getComponent<FPPoolID>()) id->objetoPadre = &t;
        return g;
    }
    return t.instantiate(position, rotation, parent);
}

bool returnToPool(GameObject& obj) {
    PoolManager* manager = PoolManager::instance();
    // A copy (made without the pool, or by a copying spawner in a pooled scene) never had an objetoPadre.
    FPPoolID* id = manager ? obj.getComponentInParent<FPPoolID>() : nullptr;
    ObjectPool* pool = id && id->objetoPadre ? manager->find(*id->objetoPadre) : nullptr;
    if (pool) {
        pool->giveBack(id->gameObject());
        return true;
    }
    if (id && id->objetoPadre) {
        // Named on the stack: a template met again costs no allocation.
        char msg[160];
        const std::string& n = id->objetoPadre->name();
        const int len = static_cast<int>(std::min<size_t>(n.size(), 120));
        std::snprintf(msg, sizeof msg, "No pool for '%.*s'", len, n.data());
        Log::warningOnce(msg);
    }
    // A copy with a pool marker goes whole, as a pooled object would.
    Runtime::get().destroy(id ? id->gameObject() : obj);
    return false;
}
