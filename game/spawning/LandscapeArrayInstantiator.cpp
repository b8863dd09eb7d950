/*
 * Runs one wave per enabling: onEnable settles the count, sizes the handle list to it and starts a
 * repeating SpawnObject, which fills one slot per placed object and cancels itself when
 * currentCount reaches desiredCount. onFrame refreshes the limits, stops the spawning once the
 * player is dead and keeps the background layers scrolling while the count is short.
 * DestruyeTodoLoInstanciado works from the stored handles.
 */
#include "game/spawning/LandscapeArrayInstantiator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/spawning/Orv_TextureOffset.h"
#include "game/spawning/SpawnBounds.h"

#include <algorithm>

void LandscapeArrayInstantiator::calculaLimites() {
    SpawnBounds::Campo campo;
    if (!SpawnBounds::campoApaisado(screenBounds, campo)) return;
    limiteDer = campo.der;
    limiteSup = campo.sup;
    limiteInf = campo.inf;
}

// Each enabling keeps at most the count it finds, so the authored count bounds the wave's list.
void LandscapeArrayInstantiator::onBuilt() {
    velocidadesOriginalScroll.reserve(scriptsFondoPantalla.size());
    objectsInstanciados.reserve(static_cast<size_t>(std::max(desiredCount, 0)));
}

void LandscapeArrayInstantiator::onEnable() {
    calculaLimites();
    taraBoundsY = 10.5f;
    spawnValuesY = 0;
    // Each enabling shrinks the count again from its current value.
    if (!numeroExactoEnemigos) desiredCount = Random::range(desiredCount / 2, desiredCount);
    velocidadesOriginalScroll.clear();
    // A missing layer still gets a 0, so that the speeds keep the same indexes as
    // scriptsFondoPantalla.
    for (auto& capa : scriptsFondoPantalla) velocidadesOriginalScroll.push_back(capa ? capa->scrollSpeed : 0.0f);
    // Must follow the shrinking above, so that the list has one slot for each object the final
    // count allows.
    objectsInstanciados.assign(static_cast<size_t>(desiredCount > 0 ? desiredCount : 0), Ref<GameObject>{});
    invokeRepeating("SpawnObject", &LandscapeArrayInstantiator::SpawnObject, delayInterval, delayInterval);
}

void LandscapeArrayInstantiator::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    calculaLimites();
    if (GameController::muerteJugador) CancelSpawnObject();
    // The background keeps moving while the wave still has enemies to place.
    if (currentCount < desiredCount) activaParallax();
}

void LandscapeArrayInstantiator::CancelSpawnObject() { cancelInvoke("SpawnObject"); }

void LandscapeArrayInstantiator::activaParallax() {
    for (auto& capa : scriptsFondoPantalla)
        if (capa) capa->pararScroll = false;
}

void LandscapeArrayInstantiator::SpawnObject() {
    if (currentCount >= desiredCount) {
        cancelInvoke("SpawnObject");
        return;
    }
    const Template* t = SpawnBounds::eligePlantilla(availableObjects, "LandscapeArrayInstantiator");
    if (!t) return;
    // Halving the limits keeps objects near the middle of the field: limits of -10 and 10 give z
    // from -4.5 to 4.5.
    float z = Random::range(limiteInf * 0.5f + 0.5f, limiteSup * 0.5f - 0.5f);
    GameObject* g = spawnFromPool(*t, {limiteDer + 1.0f, spawnValuesY, z}, Quaternion::identity());
    if (currentCount >= 0 && static_cast<size_t>(currentCount) < objectsInstanciados.size())
        objectsInstanciados[static_cast<size_t>(currentCount)] = g;
    ++currentCount;
}

// Inactive objects are skipped, and each remaining enemy takes its whole current enemyHealth as
// damage through GetDamage; objects without an EnemyLifeController are left alone.
void LandscapeArrayInstantiator::DestruyeTodoLoInstanciado() {
    for (auto& slot : objectsInstanciados) {
        GameObject* g = slot.get();
        if (!g || !g->activeInHierarchy()) continue;
        if (auto* vida = g->getComponent<EnemyLifeController>()) vida->GetDamage(vida->enemyHealth, false);
    }
}
