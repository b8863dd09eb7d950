/*
 * Spawns randomly drawn ships on a repeating timer until desiredCount is reached, placing each by
 * its template's name within limits refreshed every frame. Ships come from an existing pool where
 * there is one and are otherwise created directly. Each result is recorded in objectsInstanciados
 * at the index given by currentCount, so onStart must size that list before the first spawn.
 */
#include "game/story/GameOverCinematicLandstInstantiator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Pool.h"
#include "game/core/FPPoolID.h"
#include "game/spawning/SpawnBounds.h"

#include <string>
#include <string_view>

void GameOverCinematicLandstInstantiator::calculaLimites(bool primeraVez) {
    SpawnBounds::Campo campo;
    if (!SpawnBounds::campoRetrato(screenBounds, taraBoundsY, primeraVez, campo)) return;
    limiteDer = campo.der;
    limiteIzq = campo.izq;
    limiteSup = campo.sup;
    limiteInf = campo.inf;
    CentroPantallaX = 0;
}

void GameOverCinematicLandstInstantiator::onStart() {
    calculaLimites(true);
    // One empty slot per wanted ship; a negative desiredCount gives an empty list instead of a
    // huge size after the cast.
    objectsInstanciados.assign(static_cast<size_t>(desiredCount > 0 ? desiredCount : 0), Ref<GameObject>());
}

void GameOverCinematicLandstInstantiator::onFrame() { calculaLimites(false); }

void GameOverCinematicLandstInstantiator::spawnEspecial() {
    invokeRepeating("SpawnObject", &GameOverCinematicLandstInstantiator::SpawnObject, delayInterval, delayInterval);
}

void GameOverCinematicLandstInstantiator::CancelSpawnObject() { cancelInvoke("SpawnObject"); }

Vector3 GameOverCinematicLandstInstantiator::puntoDeEntrada(const Template& t) const {
    // The named ships enter 2 units beyond the right edge. With a bottom limit of -4.5, RIZO's
    // height is 2.5; HAWK's is fixed at 0.
    if (SpawnBounds::nombreContiene(t, "RIZO")) return {limiteDer + 2, spawnValuesY, limiteInf + 7};
    if (SpawnBounds::nombreContiene(t, "HAWK")) return {limiteDer + 2, spawnValuesY, 0};
    if (SpawnBounds::nombreContiene(t, "CAT")) return {limiteDer + 2, spawnValuesY, limiteSup - 7};
    return {Random::range(limiteIzq + 0.75f, limiteDer - 0.75f), spawnValuesY, limiteSup + 1};
}

void GameOverCinematicLandstInstantiator::SpawnObject() {
    if (currentCount >= desiredCount) {
        CancelSpawnObject();
        return;
    }
    const Template* t = SpawnBounds::eligePlantilla(availableObjects, "GameOverCinematicLandstInstantiator");
    // Returns before the count goes up, so an empty draw uses no slot and the next tick tries
    // again.
    if (!t) return;
    const Vector3 at = puntoDeEntrada(*t);
    GameObject* g = nullptr;
    // Only a pool made beforehand is used: this spawner never makes one.
    PoolManager* manager = PoolManager::instance();
    if (ObjectPool* pool = manager ? manager->find(*t) : nullptr) {
        g = pool->handOut(at, Quaternion::identity());
        // Notes on the copy which template it was made from.
        if (auto* id = g ? g->getComponent<FPPoolID>() : nullptr) id->objetoPadre = t;
    } else {
        if (manager) Log::warningOnce("GameOverCinematicLandstInstantiator: no pool made for '" + t->name() + "'");
        g = t->instantiate(at, Quaternion::identity());
    }
    // The bound matters if desiredCount is raised after onStart: the extra ships still spawn and
    // count, but are not recorded.
    if (static_cast<size_t>(currentCount) < objectsInstanciados.size()) objectsInstanciados[currentCount] = g;
    ++currentCount;
}
