// A portrait stage for the wingmen: the stage camera (x +-5.625, z +-9.5), a pool, small test wingmen and shots.
#pragma once

#include "engine/presentation/Renderer.h"
#include "game/allies/AllyLifeController.h"
#include "game/allies/AllyMovementController.h"
#include "game/allies/AllyWeaponController.h"
#include "game/core/FPPoolID.h"
#include "game/enemies/DestroyByTime.h"
#include "game/player/Mover.h"
#include "game/story/DialogController.h"
#include "tests/game/enemies/EnemyFixture.h"

#include <string>

namespace allytest {
inline void buildFx(GameObject& root) {
    root.addComponent<FPPoolID>();
    auto& t = root.addComponent<DestroyByTime>();
    t.lifetime = t.originalLifeTime = 0.5f;
}
inline const Template kHitFx{"AllyTestHitFx", &buildFx};
inline const Template kHealFx{"AllyTestHealFx", &buildFx};

inline void buildShot(GameObject& root) {
    root.addComponent<FPPoolID>();
    root.addComponent<Mover>().speed = 0.35f;
}
inline const Template kShot{"AllyTestShot", &buildShot};
inline const Template kShotOver{"AllyTestShotOver", &buildShot};
inline void buildGift(GameObject& root) { root.addComponent<FPPoolID>(); }
inline const Template kGiftNormal{"AllyTestGiftNormal", &buildGift};
inline const Template kGiftHurt{"AllyTestGiftHurt", &buildGift};
inline const Template kGiftSpecial{"AllyTestGiftSpecial", &buildGift};

constexpr Color kHull{0.9f, 0.5f, 0.1f, 1};

// A wingman as the templates build it: movement, life and gun on one root; the look on the root.
inline void buildWingman(GameObject& root) {
    root.tag = "Ally";
    root.addComponent<FPPoolID>();
    root.addComponent<Renderer>().material().color = kHull;
    auto& mov = root.addComponent<AllyMovementController>();
    mov.amplitude = 1.2f;
    mov.speedZ = 0;
    mov.posicionRetiradaX = 8;
    mov.posicionRetiradaZ = -8;
    mov.contadorBorrarRastro = 7;
    auto& life = root.addComponent<AllyLifeController>();
    life.hitEffectVFX = &kHitFx;
    life.powerUpEffectVFX = &kHealFx;
    GameObject& muzzle = root.createChild("ShotSpawn");
    muzzle.transform().setLocalPosition({0, 0, -1});
    auto& gun = root.addComponent<AllyWeaponController>();
    gun.shot = &kShot;
    gun.shotOverpower = &kShotOver;
    gun.shotSpawn = &muzzle;
    gun.fireRate = 0.5f;
    gun.delay = 0.5f;
}
inline const Template kCat{"Ally_CAT", &buildWingman};
inline const Template kHawk{"Ally_HAWK", &buildWingman};
inline const Template kCatLower{"Ally_Cat", &buildWingman};

inline DialogController& addCallerDialog(Scene& s, const char* name, const char* line, const char* aux) {
    auto& d = s.create(name).addComponent<DialogController>();
    d.dialogoDelPersonaje = line;
    d.dialogoDelPersonajeAUX = aux;
    return d;
}
} // namespace allytest

class AllyFixture : public EnemyFixture {
protected:
    // Hands a wingman out of the pool at `at`, the way the special spawner does.
    static GameObject& place(const Template& t, Vector3 at) { return *spawnFromPoolForTest(t, at); }
    // Physics steps are 0.02 s: a frame of 1/60 s runs about 0.83 of them.
    void stepsFor(float seconds) { runSeconds(seconds); }
};
