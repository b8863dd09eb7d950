/*
 * Decides each frame whether an escorted ally is saved or lost, from two chasers and the ally's
 * health. A chaser that is gone or inactive is marked as beaten for good; with both beaten and
 * health left the saved branch runs, and with no health the lost branch runs. Each branch steps
 * its own dialog and switches the other one off. Once the ally's movement is retreating, a
 * countdown returns the whole object to the pool.
 */
#include "game/story/ControlaEscenaEspecialRizo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Pool.h"
#include "engine/core/Time.h"
#include "game/allies/AllyLifeController.h"
#include "game/allies/AllyMovementController.h"
#include "game/core/ControlaLimiteJuego.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"
#include "game/enemies/EnemyWeaponController.h"
#include "game/story/DialogController.h"

#include <initializer_list>

namespace {
DialogController* dialogoDeEscena(const char* nombre) {
    GameObject* g = Runtime::get().find(nombre);
    return g ? g->getComponent<DialogController>() : nullptr;
}
} // namespace

void ControlaEscenaEspecialRizo::buscaReferencias() {
    scriptVidaAliado = getComponentInChildren<AllyLifeController>(true);
    scriptMovimientoAliado = getComponent<AllyMovementController>();
    scriptDialogoRizoSALVADO = dialogoDeEscena("DialogoEspecialSalvarRizo");
    scriptDialogoRizoDANYADO = dialogoDeEscena("DialogoEspecialRizoDanyado");
}

void ControlaEscenaEspecialRizo::onStart() { buscaReferencias(); }

// The pool only calls the root's hooks; RIZO's life sits on a child and is set up from here.
void ControlaEscenaEspecialRizo::onHandOut() {
    // The life component is looked up here if onStart has not filled the reference yet, so a
    // hand-out does not depend on onStart having run first.
    if (!scriptVidaAliado) scriptVidaAliado = getComponentInChildren<AllyLifeController>(true);
    if (AllyLifeController* vida = scriptVidaAliado.get()) vida->onHandOut();
}

void ControlaEscenaEspecialRizo::onReturn() {
    if (AllyLifeController* vida = scriptVidaAliado.get()) vida->onReturn();
}

// An unassigned or destroyed chaser counts as out, just like an inactive one.
bool ControlaEscenaEspecialRizo::fuera(const Ref<GameObject>& perseguidor) {
    const GameObject* g = perseguidor.get();
    return !g || !g->activeInHierarchy();
}

void ControlaEscenaEspecialRizo::retiraPerseguidor(Ref<GameObject>& perseguidor) {
    GameObject* g = perseguidor.get();
    if (!g) return;
    if (!Pool::present()) {
        destroy(*g);
        return;
    }
    // Firing is cancelled while the chaser is still active, and on each weapon component it
    // carries, before the object is switched off for reuse.
    for (const auto& c : g->components())
        if (auto* arma = dynamic_cast<EnemyWeaponController*>(c.get()); arma && arma->alive()) arma->CancelFire();
    g->setActive(false);
}

void ControlaEscenaEspecialRizo::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    AllyLifeController* vida = scriptVidaAliado.get();
    AllyMovementController* mov = scriptMovimientoAliado.get();
    if (!vida || !mov) {
        Log::missingReference("ControlaEscenaEspecialRizo", "RIZO's life or movement");
        return;
    }
    const ControlaLimiteJuego* limites = ControlaLimiteJuego::ofMainCamera();
    // Without camera limits the value falls back to 0. The check for reaching the top is then
    // skipped, but rizoPerdido still uses the 0 and takes out chasers beyond z 2.
    const float limiteSup = limites ? limites->limiteSup : 0.0f;

    // The chasers win when RIZO nears the top with one of them still on his tail.
    if ((!perseguidor1KO || !perseguidor2KO) && limites && transform().position().z > limiteSup - 1 &&
        !mov->retiradaNave) {
        // With limiteSup at 9.5 this is reached once z passes 8.5. Setting the health to 0 also
        // makes the lost branch below run in this same frame.
        vida->AllyHealth = 0;
        vida->AllyRetires();
    }
    // The marks are set after the check at the top, so a chaser that drops out in this frame still
    // counts against RIZO there.
    if (fuera(Perseguidor1)) perseguidor1KO = true;
    if (fuera(Perseguidor2)) perseguidor2KO = true;

    // The two health tests exclude each other, so at most one branch runs in a frame. While a
    // chaser remains and RIZO has health, neither does.
    if (perseguidor1KO && perseguidor2KO && vida->AllyHealth > 0) rizoSalvado();
    if (vida->AllyHealth <= 0) rizoPerdido(limiteSup);

    if (mov->retiradaNave) {
        // The time runs only while the ship is retreating and the game is not paused; the default
        // of 8 gives eight seconds.
        contadorBorrarRastro -= Time::deltaTime();
        if (contadorBorrarRastro <= 0) returnToPool(gameObject());
    }
}

void ControlaEscenaEspecialRizo::rizoSalvado() {
    // The rest is ordered once, while the dialog below has to be stepped on every frame.
    if (!salvadoAnunciado_) {
        salvadoAnunciado_ = true;
        if (DialogController* d = scriptDialogoRizoDANYADO.get()) d->setEnabled(false);
        if (AllyMovementController* mov = scriptMovimientoAliado.get()) mov->reposoNave = true;
    }
    if (DialogController* d = scriptDialogoRizoSALVADO.get(); d && d->isActiveAndEnabled()) d->muestraDialogo();
}

void ControlaEscenaEspecialRizo::rizoPerdido(float limiteSup) {
    // Chasers that have flown off the top with RIZO leave play there.
    for (Ref<GameObject>* p : {&Perseguidor1, &Perseguidor2})
        if (GameObject* g = p->get(); g && g->activeSelf() && g->transform().position().z > limiteSup + 2)
            retiraPerseguidor(*p);
    if (DialogController* d = scriptDialogoRizoSALVADO.get()) d->setEnabled(false);
    if (DialogController* d = scriptDialogoRizoDANYADO.get(); d && d->isActiveAndEnabled()) d->muestraDialogo();
}
