/*
 * Refreshes the field limits each frame and, on a repeating timer, spawns a ship from the pool at
 * the entry point its template's name selects. SpawnObject counts the ships and stops the timer
 * itself once desiredCount is reached. The last ship spawned is kept in objectInstanciado, and the
 * retreat operations act on that one alone.
 */
#include "game/story/CinematicPortraitInstantiator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/PoolHelpers.h"
#include "game/spawning/SpawnBounds.h"
#include "game/story/CinematicGameOverAllyMovement.h"
#include "game/story/CinematicPortraitHeroesMovement.h"
#include "game/story/CinematicRetreat.h"

#include <string>
#include <string_view>

// The first call also sets taraBoundsY, which later calls reuse. Without a main camera the
// previous limits stay in force.
void CinematicPortraitInstantiator::calculaLimites(bool primeraVez) {
    SpawnBounds::Campo campo;
    if (!SpawnBounds::campoRetrato(screenBounds, taraBoundsY, primeraVez, campo)) return;
    limiteDer = campo.der;
    limiteIzq = campo.izq;
    limiteSup = campo.sup;
    limiteInf = campo.inf;
    CentroPantallaX = 0;
}

void CinematicPortraitInstantiator::onStart() { calculaLimites(true); }
void CinematicPortraitInstantiator::onFrame() { calculaLimites(false); }

void CinematicPortraitInstantiator::spawnEspecial() {
    // The interval is also the initial delay, so the first ship appears one delayInterval after
    // the event.
    invokeRepeating("SpawnObject", &CinematicPortraitInstantiator::SpawnObject, delayInterval, delayInterval);
}

void CinematicPortraitInstantiator::CancelSpawnObject() { cancelInvoke("SpawnObject"); }

Vector3 CinematicPortraitInstantiator::puntoDeEntrada(const Template& t) const {
    // With a left limit of -6 and a bottom of -4.5, RIZO enters at x = -9 and z = 2.5, outside the
    // left edge.
    if (SpawnBounds::nombreContiene(t, "RIZO")) return {limiteIzq - 3, spawnValuesY, limiteInf + 7};
    if (SpawnBounds::nombreContiene(t, "HAWK")) return {CentroPantallaX - 3, spawnValuesY, limiteSup + 4};
    if (SpawnBounds::nombreContiene(t, "CAT")) return {limiteDer + 3, spawnValuesY, limiteSup - 7};
    if (SpawnBounds::nombreContiene(t, "Ripper")) return {CentroPantallaX - 0.5f, t.position().y, limiteSup + 10};
    return {Random::range(limiteIzq + 0.75f, limiteDer - 0.75f), spawnValuesY, limiteSup + 1};
}

void CinematicPortraitInstantiator::SpawnObject() {
    // The check comes before the spawn, so with desiredCount 1 the first tick spawns and the
    // second only cancels the timer.
    if (currentCount >= desiredCount) {
        CancelSpawnObject();
        return;
    }
    if (!objetoASpawnear) {
        Log::missingReference("CinematicPortraitInstantiator", "objetoASpawnear");
        return;
    }
    objectInstanciado = spawnFromPool(*objetoASpawnear, puntoDeEntrada(*objetoASpawnear), Quaternion::identity());
    ++currentCount;
}

// Does nothing when no ship has been spawned yet or the ship lacks this movement.
void CinematicPortraitInstantiator::activaRetiradaPortrait() {
    mandaRetirada<CinematicPortraitHeroesMovement>(objectInstanciado.get());
}

void CinematicPortraitInstantiator::activaRetiradaLandscape() {
    mandaRetirada<CinematicGameOverAllyMovement>(objectInstanciado.get());
}
