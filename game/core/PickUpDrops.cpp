/*
 * Turns one random draw into at most one kind of pickup, put in a free slot of the shared list.
 * The two flags belong to the caller and carry the outcome between calls: once either is set,
 * further calls drop nothing until the caller clears it. The weapon pickup has an extra condition
 * on the current shooter's power.
 */
#include "game/core/PickUpDrops.h"

#include "engine/core/Random.h"
#include "game/core/GameController.h"
#include "game/core/PoolHelpers.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/player/LandscapePlayerShooting.h"
#include "game/player/PlayerShooting.h"

namespace {
// Null stands both for an index outside the list and for an empty entry, so a scene may list fewer
// templates.
const Template* pickUpDisponible(int indice) {
    const auto& lista = GameController::pickUpsDisponibles;
    return indice >= 0 && static_cast<size_t>(indice) < lista.size() ? lista[static_cast<size_t>(indice)] : nullptr;
}

void suelta(size_t slot, int indice, Vector3 at, bool& pickUpDropeado) {
    const Template* t = pickUpDisponible(indice);
    if (!t) return;
    GameController::droppedPickups[slot] = spawnFromPool(*t, {at.x, 5.0f, at.z}, Quaternion::identity());
    pickUpDropeado = true;
}
} // namespace

void dropPickUps(Vector3 at, float m, bool& pickUpDropeado, bool& noLuckThisTime) {
    // Drawn once per call, not per slot, so more free slots do not raise the chance of a drop.
    const float r = Random::range(0.0f, 100.0f);
    const bool original = QelNewGameMenuController::dificultadActual == "Original";
    auto& huecos = GameController::droppedPickups;
    for (size_t i = 0; i < huecos.size(); ++i) {
        if (huecos[i] || pickUpDropeado || noLuckThisTime || GameController::muerteJugador) continue;
        bool reglaArma = false;
        // With m = 2 the bands are: below 0.02 template 0, up to 5.5 template 1, up to 6 template
        // 2, up to 6.5 template 3, and up to 10 template 3 again, but only in "Original" at weapon
        // power 1. "Original" turns the bands of 1 and 2 into no luck, as does a missing template.
        if (r < 0.01f * m && pickUpDisponible(0)) suelta(i, 0, at, pickUpDropeado);
        else if (r >= 0.01f * m && r < 2.75f * m && pickUpDisponible(1) && !original) suelta(i, 1, at, pickUpDropeado);
        else if (r >= 2.75f * m && r < 3.0f * m && pickUpDisponible(2) && !original) suelta(i, 2, at, pickUpDropeado);
        else if (r >= 3.0f * m && r < 3.25f * m && pickUpDisponible(3)) reglaArma = true;
        else if (r >= 3.25f * m && r < 5.0f * m && original && GameController::currentWeaponPower == 1 &&
                 pickUpDisponible(3))
            reglaArma = true;
        else noLuckThisTime = true;
        if (!reglaArma) continue;
        // Only a weapon below its top power earns a power-up; otherwise nothing drops and no flag is set.
        if (LandscapePlayerShooting* l = LandscapePlayerShooting::instance.get(); l && l->weaponPower < l->maxweaponPower)
            suelta(i, 3, at, pickUpDropeado);
        if (PlayerShooting* p = PlayerShooting::instance.get(); p && p->weaponPower < p->maxweaponPower)
            suelta(i, 3, at, pickUpDropeado);
    }
}
