// A stage-like scene for the enemy-side tests: the portrait camera and, when asked, a pool manager.
#pragma once

#include "engine/presentation/Renderer.h"
#include "game/core/ControlaLimiteJuego.h"
#include "game/core/FPPoolID.h"
#include "tests/support/EngineFixture.h"

class EnemyFixture : public EngineFixture {
protected:
    // Orthographic, size 10, looking down from y 20 with screen-up along +z, as in the stages.
    static void addCamera(Scene& s) {
        GameObject& cam = s.create("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().setPosition({0, 20, 0});
        cam.transform().setEulerAngles({90, 0, 0});
        auto& c = cam.addComponent<Camera>();
        c.orthographic = true;
        c.orthographicSize = 10;
        cam.addComponent<ControlaLimiteJuego>();
    }
    Scene& stage(bool withPool, const std::function<void(Scene&)>& extra = {}) {
        return loadScene([withPool, extra](Scene& s) {
            addCamera(s);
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
