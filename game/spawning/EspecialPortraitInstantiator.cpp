/*
 * Spawns a portrait stage's special objects and its warning arrow from the field's current bounds,
 * taking copies from the pool. spawnEspecial starts a repeating SpawnObject, which picks a
 * template, asks puntoDeEntrada for its entry point and stores the copy in objectsInstanciados
 * until desiredCount is reached. onStart must run first, since it rolls the side, computes the
 * limits and sizes that list. The ally methods later walk the same list by object name, while
 * onFrame drops handles of inactive objects, returns a finished arrow to the pool and silences
 * allies once the player is dead.
 */
#include "game/spawning/EspecialPortraitInstantiator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/presentation/Animator.h"
#include "engine/scene/Pool.h"
#include "game/allies/AllyLifeController.h"
#include "game/allies/AllyMovementController.h"
#include "game/allies/AllyWeaponController.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"
#include "game/spawning/SpawnBounds.h"

#include <string>
#include <string_view>

namespace {
constexpr const char* kEstadoFinAviso = "PARAWARNING";
constexpr const char* kAvisoActivo = "WarningActivado";
} // namespace

// When campoRetrato reports failure, the limits from the last good call stay in use.
void EspecialPortraitInstantiator::calculaLimites(bool primeraVez) {
    SpawnBounds::Campo campo;
    if (!SpawnBounds::campoRetrato(screenBounds, taraBoundsY, primeraVez, campo)) return;
    limiteDer = campo.der;
    limiteIzq = campo.izq;
    limiteSup = campo.sup;
    limiteInf = campo.inf;
    CentroPantalla = 0;
}

void EspecialPortraitInstantiator::onBuilt() {
    objectsInstanciados.reserve(static_cast<size_t>(desiredCount > 0 ? desiredCount : 0));
}

void EspecialPortraitInstantiator::onStart() {
    // RIZO's side is rolled once; the arrow of the other side is dropped so only the right one can show.
    for (const Template* t : availableObjects) {
        if (!t || !SpawnBounds::nombreContiene(*t, "Rizo")) continue;
        // A roll of 30 clears the right arrow, so activaFlechaDer does nothing, and puntoDeEntrada
        // brings the object in at limiteIzq - 2.
        ladoAleatorio = Random::range(0.0f, 100.0f);
        if (ladoAleatorio < 50) TEMPLATEavisoWARNINGDER = nullptr;
        else PREGABavisoWARNINGIZQ = nullptr;
    }
    taraBoundsY = 10.5f;
    spawnValuesY = 5;
    calculaLimites(true);
    // A negative desiredCount is taken as zero, because the cast to size_t would turn it into a
    // huge size.
    objectsInstanciados.assign(static_cast<size_t>(desiredCount > 0 ? desiredCount : 0), Ref<GameObject>());
}

void EspecialPortraitInstantiator::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;

    // A placed object back in the pool may be handed out elsewhere: forget it.
    if (Pool::present())
        for (Ref<GameObject>& slot : objectsInstanciados)
            if (GameObject* g = slot.get(); g && !g->activeSelf()) slot.reset();

    calculaLimites(false);

    GameObject* aviso = warningInstanciado.get();
    Animator* anim = animadorWarningInstanciado.get();
    // The arrow goes back to the pool only once its animator has reached the end state;
    // desactivaFlecha merely clears the flag.
    if (aviso && anim && aviso->activeInHierarchy() && anim->getCurrentAnimatorStateInfo(0).isName(kEstadoFinAviso))
        returnToPool(*aviso);

    if (GameController::muerteJugador) {
        desactivaFlecha();
        paraArmasAliados();
    }
}

// The first object appears after one full interval. Starting from a count of 0, with desiredCount
// 2 and delayInterval 1, objects come at 1 and 2 seconds and the call at 3 seconds cancels the
// repetition.
void EspecialPortraitInstantiator::spawnEspecial() {
    invokeRepeating("SpawnObject", &EspecialPortraitInstantiator::SpawnObject, delayInterval, delayInterval);
}

void EspecialPortraitInstantiator::CancelSpawnObject() { cancelInvoke("SpawnObject"); }

Vector3 EspecialPortraitInstantiator::puntoDeEntrada(const Template& t) const {
    // With limiteInf at -10 and taraBoundsY at 10.5 this gives -10 + 5.25 + 2 = -2.75, the z at
    // which both side allies enter.
    const float zEsquina = limiteInf + taraBoundsY * 0.5f + 2;
    if (SpawnBounds::nombreContiene(t, "Rizo"))
        return {ladoAleatorio < 50 ? limiteIzq - 2 : limiteDer + 2, spawnValuesY, CentroPantalla};
    if (SpawnBounds::nombreContiene(t, "CAT")) return {limiteDer + 2, spawnValuesY, zEsquina};
    if (SpawnBounds::nombreContiene(t, "HAWK")) return {limiteIzq - 2, spawnValuesY, zEsquina};
    if (SpawnBounds::nombreContiene(t, "ChangeScene")) return {CentroPantalla, t.position().y, limiteSup + 35};
    if (SpawnBounds::nombreContiene(t, "Ripper")) return {CentroPantalla - 0.5f, t.position().y, limiteSup + 5};
    // Other names enter just above the top edge, at an x kept 0.75 inside both sides: limits of -5
    // and 5 give a range of -4.25 to 4.25.
    return {Random::range(limiteIzq + 0.75f, limiteDer - 0.75f), spawnValuesY, limiteSup + 1};
}

void EspecialPortraitInstantiator::SpawnObject() {
    if (currentCount >= desiredCount) {
        CancelSpawnObject();
        return;
    }
    const Template* t = SpawnBounds::eligePlantilla(availableObjects, "EspecialPortraitInstantiator");
    // Without a template the call is not counted, so a later tick tries again.
    if (!t) return;
    GameObject* g = spawnFromPool(*t, puntoDeEntrada(*t), Quaternion::identity());
    if (static_cast<size_t>(currentCount) < objectsInstanciados.size()) objectsInstanciados[currentCount] = g;
    ++currentCount;
}

void EspecialPortraitInstantiator::ponAviso(const Template& aviso, Vector3 donde) {
    warningInstanciado = spawnFromPool(aviso, donde, aviso.rotation());
}

// The arrow is placed only if the list holds the named ally or a Rizo: the caller fixes x, and the
// matching template decides z.
void EspecialPortraitInstantiator::colocaAviso(const Template& aviso, float x, const char* aliado) {
    for (const Template* t : availableObjects) {
        if (!t) continue;
        if (SpawnBounds::nombreContiene(*t, aliado)) ponAviso(aviso, {x, spawnValuesY, limiteInf + 4});
        if (SpawnBounds::nombreContiene(*t, "Rizo")) ponAviso(aviso, {x, spawnValuesY, CentroPantalla - 0.5f});
    }
    if (GameObject* g = warningInstanciado.get()) {
        animadorWarningInstanciado = g->getComponentInChildren<Animator>();
        if (Animator* anim = animadorWarningInstanciado.get()) anim->setBool(kAvisoActivo, true);
    }
}

void EspecialPortraitInstantiator::activaFlechaDer() {
    if (!TEMPLATEavisoWARNINGDER) return;
    colocaAviso(*TEMPLATEavisoWARNINGDER, limiteDer - 1.5f, "CAT");
}

void EspecialPortraitInstantiator::activaFlechaIzq() {
    if (!PREGABavisoWARNINGIZQ) return;
    colocaAviso(*PREGABavisoWARNINGIZQ, limiteIzq + 1.5f, "HAWK");
}

void EspecialPortraitInstantiator::desactivaFlecha() {
    GameObject* aviso = warningInstanciado.get();
    Animator* anim = animadorWarningInstanciado.get();
    if (aviso && anim && aviso->activeInHierarchy()) anim->setBool(kAvisoActivo, false);
}

// Slots may be empty, because onFrame resets them and SpawnObject may not have filled them yet, so
// each is checked before its name is read.
template <class F>
void EspecialPortraitInstantiator::paraCadaAliado(F&& f) {
    for (const Ref<GameObject>& slot : objectsInstanciados)
        if (GameObject* g = slot.get(); g && (g->nameContains("CAT") || g->nameContains("HAWK"))) f(*g);
}

void EspecialPortraitInstantiator::retiraAliados() {
    paraCadaAliado([](GameObject& g) {
        if (auto* mov = g.getComponent<AllyMovementController>()) mov->retiradaNave = true;
    });
}

void EspecialPortraitInstantiator::paraArmasAliados() {
    paraCadaAliado([](GameObject& g) {
        auto* vida = g.getComponent<AllyLifeController>();
        if (!vida) return;
        vida->paraDeDisparar = true;
        if (AllyWeaponController* arma = vida->scriptDisparoAliado.get()) arma->CancelFire();
    });
}

// Places the copy at spawnPosition instead of a computed point and leaves currentCount and
// objectsInstanciados alone, so the ally methods do not reach it through that list.
GameObject* EspecialPortraitInstantiator::SpawnObjectWithInstance(int indiceSpawn) {
    if (indiceSpawn < 0 || static_cast<size_t>(indiceSpawn) >= availableObjects.size()) {
        Log::warningOnce("EspecialPortraitInstantiator: no template at index " + std::to_string(indiceSpawn));
        return nullptr;
    }
    const Template* t = availableObjects[static_cast<size_t>(indiceSpawn)];
    if (!t) return nullptr;
    if (!spawnPosition) {
        Log::missingReference("EspecialPortraitInstantiator", "spawnPosition");
        return nullptr;
    }
    return spawnFromPool(*t, spawnPosition->transform().position(), t->rotation());
}
