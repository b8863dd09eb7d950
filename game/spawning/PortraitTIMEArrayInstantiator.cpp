/*
 * Brings pooled objects in from above the top edge at a fixed interval until the player is dead.
 * onStart only prepares the height and limits; spawning waits for a call to SpawnRepeatingObject,
 * after which each SpawnObject picks a template and places it by its tag or name. onFrame
 * refreshes the limits used for the next placement.
 */
#include "game/spawning/PortraitTIMEArrayInstantiator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/ControlaLimiteJuego.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/spawning/SpawnBounds.h"

void PortraitTIMEArrayInstantiator::calculaLimites(bool primeraVez) {
    SpawnBounds::Campo campo;
    if (!SpawnBounds::campoRetrato(screenBounds, taraBoundsY, primeraVez, campo)) return;
    limiteDer = campo.der;
    limiteIzq = campo.izq;
    limiteSup = campo.sup;
}

void PortraitTIMEArrayInstantiator::onStart() {
    spawnValuesY = 5;
    calculaLimites(true);
}

void PortraitTIMEArrayInstantiator::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    calculaLimites(false);
    if (GameController::muerteJugador) CancelSpawnObject();
}

void PortraitTIMEArrayInstantiator::SpawnRepeatingObject() {
    bool original = QelNewGameMenuController::dificultadActual == "Original";
    // A delayIntervalOriginalDif of 0 means no separate pace: with 0 there and a delayInterval of
    // 2, the "Original" difficulty also spawns every 2 seconds.
    float intervalo = original && delayIntervalOriginalDif != 0 ? delayIntervalOriginalDif : delayInterval;
    invokeRepeating("SpawnObject", &PortraitTIMEArrayInstantiator::SpawnObject, intervalo, intervalo);
}

void PortraitTIMEArrayInstantiator::CancelSpawnObject() { cancelInvoke("SpawnObject"); }

void PortraitTIMEArrayInstantiator::SpawnObject() {
    const Template* t = SpawnBounds::eligePlantilla(availableObjects, "PortraitTIMEArrayInstantiator");
    if (!t) return;
    const std::string& tag = t->tag();
    Vector3 pos;
    Quaternion rot = Quaternion::identity();
    if (tag.find("Ripper") != std::string::npos) {
        // With limiteSup at 10 and taraBoundsY at 10.5, z is 10 + 5.25 + 1 = 16.25.
        pos = {-0.5f, spawnValuesY - 0.5f, limiteSup + taraBoundsY * 0.5f + 1.0f};
    } else if (tag.find("Separator") != std::string::npos) {
        ControlaLimiteJuego* limites = ControlaLimiteJuego::ofMainCamera();
        // Without a limits component the centre falls back to x = 0. This branch alone keeps the
        // template's own rotation.
        pos = {limites ? limites->CentroPantalla : 0.0f, spawnValuesY, limiteSup + 2.0f};
        rot = t->rotation();
    } else {
        float z = t->name().find("BIGAsteroid") != std::string::npos ? limiteSup + 6.0f : limiteSup + 2.0f;
        pos = {Random::range(limiteIzq + 0.75f, limiteDer - 0.75f), spawnValuesY, z};
    }
    spawnFromPool(*t, pos, rot);
}
