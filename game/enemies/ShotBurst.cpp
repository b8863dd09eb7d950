#include "game/enemies/ShotBurst.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Pool.h"
#include "game/core/PoolHelpers.h"

namespace ShotBurst {

void fogonazo(GameObject& shot, const Template* muzzleFire, bool primeraActivacion) {
    if (!muzzleFire) return;
    if (!Pool::present() && !primeraActivacion) return;
    spawnFromPool(*muzzleFire, shot.transform().position(), muzzleFire->rotation());
}

void revienta(GameObject& shot, const Template* explosion) {
    if (explosion) spawnFromPool(*explosion, shot.transform().position(), shot.transform().rotation());
    // A shot that cannot find its pool still has to leave play.
    if (!returnToPool(shot)) Runtime::get().destroy(shot);
}

} // namespace ShotBurst
