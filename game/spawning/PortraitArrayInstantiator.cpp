/*
 * Places a limited number of plain copies above the top edge, one per timer tick. Start-up
 * measures the field before the timer begins, and later unpaused frames refresh its edges for the
 * next spawn. The timer cancels itself on the first tick that finds the count reached.
 */
#include "game/spawning/PortraitArrayInstantiator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/PauseMenuController.h"
#include "game/spawning/Orv_TextureOffset.h"
#include "game/spawning/SpawnBounds.h"

void PortraitArrayInstantiator::calculaLimites(bool primeraVez) {
    if (!SpawnBounds::esquinaPantalla(screenBounds)) return;
    limiteDer = screenBounds.x;
    limiteIzq = -screenBounds.x;
    // Set on the first call only: a screen top of 10 gives 5.5, which leaves limiteSup at 4.5.
    if (primeraVez) taraBoundsY = screenBounds.y * 0.5f + 0.5f;
    limiteSup = screenBounds.y - taraBoundsY;
}

void PortraitArrayInstantiator::onBuilt() { velocidadesOriginalScroll.reserve(scriptsFondoPantalla.size()); }

void PortraitArrayInstantiator::onStart() {
    spawnValuesY = 5;
    velocidadesOriginalScroll.clear();
    // A missing layer is stored as 0 so that the speeds keep the same indices as the layers.
    for (auto& capa : scriptsFondoPantalla) velocidadesOriginalScroll.push_back(capa ? capa->scrollSpeed : 0.0f);
    calculaLimites(true);
    invokeRepeating("SpawnObject", &PortraitArrayInstantiator::SpawnObject, delayInterval, delayInterval);
}

void PortraitArrayInstantiator::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    calculaLimites(false);
}

void PortraitArrayInstantiator::SpawnObject() {
    if (currentCount >= desiredCount) {
        cancelInvoke("SpawnObject");
        return;
    }
    const Template* t = SpawnBounds::eligePlantilla(availableObjects, "PortraitArrayInstantiator");
    if (!t) return;
    Vector3 pos;
    if (t->tag().find("Ripper") != std::string::npos)
        pos = {-0.5f, spawnValuesY - 0.5f, limiteSup + taraBoundsY * 0.5f + 1.0f};
    else
        pos = {Random::range(limiteIzq + 0.75f, limiteDer - 0.75f), spawnValuesY, limiteSup + 1.0f};
    // This wave never pools.
    t->instantiate(pos, Quaternion::identity());
    // Reached only after a placement, so an empty list or a null entry does not use up the count.
    ++currentCount;
}
