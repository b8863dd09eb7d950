// Scenes for the cinematic fly-bys: the stage camera, portrait (x +-5.625, z +-9.5) or rolled to landscape
// (x +-10), a pool, and small cinematic ships named like the real ones.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/story/CinematicGameOverAllyMovement.h"
#include "game/story/CinematicPortraitHeroesMovement.h"
#include "tests/game/enemies/EnemyFixture.h"

#include <cmath>

namespace cinetest {
// The signed gap from b to a, the short way round.
inline float angleGap(float a, float b) { return std::remainder(a - b, 360.0f); }

inline void buildPortraitShip(GameObject& root) {
    root.addComponent<FPPoolID>();
    root.addComponent<AudioSource>().clip = "test_fly_off";
    GameObject& a = root.createChild("FlameL");
    GameObject& b = root.createChild("FlameR");
    auto& mov = root.addComponent<CinematicPortraitHeroesMovement>();
    mov.propulsorNave = &a.addComponent<ParticleSystem>();
    mov.propulsorNave2 = &b.addComponent<ParticleSystem>();
    mov.posicionXReposo = 3;
    mov.posicionZReposo = -3;
    GameObject& w = root.createChild("Warning");
    mov.canvasWarning = &w;
}
inline const Template kDogP{"T_Cine_DOG", &buildPortraitShip};
inline const Template kCatP{"T_Cine_CAT", &buildPortraitShip};
inline const Template kHawkP{"T_Cine_HAWK", &buildPortraitShip};
inline const Template kRizoP{"T_Cine_RIZO", &buildPortraitShip};

inline void buildLandscapeShip(GameObject& root, bool right) {
    root.addComponent<FPPoolID>();
    root.addComponent<AudioSource>().clip = "test_fly_off";
    auto& mov = root.addComponent<CinematicGameOverAllyMovement>();
    mov.miraAderecha = right;
    mov.posicionXReposo = -1;
    mov.posicionZReposo = 3;
    mov.posicionRetiradaZ = 2;
}
inline const Template kCatL{"T_Cine_CAT_L", [](GameObject& r) { buildLandscapeShip(r, true); }};
inline const Template kDogL{"T_Cine_DOG_L", [](GameObject& r) { buildLandscapeShip(r, true); }};
inline const Template kCatGO{"T_Cine_CAT_GO", [](GameObject& r) { buildLandscapeShip(r, false); }};
inline const Template kHawkGO{"T_Cine_HAWK_GO", [](GameObject& r) { buildLandscapeShip(r, false); }};
inline const Template kRizoGO{"T_Cine_RIZO_GO", [](GameObject& r) { buildLandscapeShip(r, false); }};
inline const Template kDogGO{"T_Cine_DOG_GO", [](GameObject& r) { buildLandscapeShip(r, false); }};
} // namespace cinetest

class CinematicFixture : public EnemyFixture {
protected:
    // A stage with a pool; `landscape` rolls the camera so that screen-up is +x.
    Scene& cineStage(bool landscape, const std::function<void(Scene&)>& extra = {}) {
        return loadScene([landscape, extra](Scene& s) {
            GameObject& cam = addStageCamera(s);
            if (landscape) cam.transform().setEulerAngles({90, 0, -90});
            s.create("PoolManager").addComponent<PoolManager>();
            if (extra) extra(s);
        });
    }
    static GameObject& place(const Template& t, Vector3 at) { return *spawnFromPoolForTest(t, at); }
};
