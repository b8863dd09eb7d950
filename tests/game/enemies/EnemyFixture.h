// A stage-like scene for the enemy-side tests: the portrait camera and, when asked, a pool manager.
#pragma once

#include "engine/presentation/Renderer.h"
#include "game/core/FPPoolID.h"
#include "tests/game/core/StageFixture.h"

class EnemyFixture : public GameFixture {
protected:
    Scene& stage(bool withPool, const std::function<void(Scene&)>& extra = {}) {
        return loadScene([withPool, extra](Scene& s) {
            addStageCamera(s);
            if (withPool) s.create("PoolManager").addComponent<PoolManager>();
            if (extra) extra(s);
        });
    }
    // Live, active copies whose name contains `name`.
    static int countLive(const std::string& name) {
        std::vector<GameObject*> all;
        Runtime::get().liveObjects(all);
        int n = 0;
        for (GameObject* g : all)
            if (g->activeInHierarchy() && g->name.find(name) != std::string::npos) ++n;
        return n;
    }
    static GameObject* firstLive(const std::string& name) {
        std::vector<GameObject*> all;
        Runtime::get().liveObjects(all);
        for (GameObject* g : all)
            if (g->activeInHierarchy() && g->name.find(name) != std::string::npos) return g;
        return nullptr;
    }
};

// Hands a copy out of the pool the way the game does, with its FPPoolID set.
inline GameObject* spawnFromPoolForTest(const Template& t, Vector3 at) {
    GameObject* g = Pool::get(t)->handOut(at, Quaternion::identity());
    if (auto* id = g->getComponent<FPPoolID>()) id->objetoPadre = &t;
    return g;
}
