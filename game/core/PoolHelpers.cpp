#include "game/core/PoolHelpers.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Pool.h"
#include "game/core/FPPoolID.h"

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
    if (!PoolManager::present()) {
        Runtime::get().destroy(obj);
        return true;
    }
    FPPoolID* id = obj.getComponentInParent<FPPoolID>();
    if (!id || !id->objetoPadre) {
        Log::warning("Object '" + obj.name + "' has no pool to go back to");
        return false;
    }
    if (ObjectPool* pool = PoolManager::instance()->find(*id->objetoPadre)) {
        pool->giveBack(id->gameObject());
        return true;
    }
    Log::warning("No pool for '" + id->objetoPadre->name() + "'");
    return false;
}
