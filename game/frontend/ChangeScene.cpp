#include "game/frontend/ChangeScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameController.h"
#include "game/frontend/LoadingScreenManager.h"
#include "game/persistence/SaveScript.h"
#include "game/story/MasterDialogController.h"

// A gate placed from a template cannot carry a reference into the scene: it finds the stage's save script.
void ChangeScene::buscaGuardado() {
    if (!scriptDeGuardado) scriptDeGuardado = Runtime::get().findObjectOfType<SaveScript>();
}

void ChangeScene::onStart() { buscaGuardado(); }

void ChangeScene::onHandOut() {
    cambioPedido_ = false;
    buscaGuardado();
}

void ChangeScene::onTriggerEnter(Collider& other) {
    if (other.gameObject().tagContains("Player")) cambioDeNivelJuego();
}

std::string ChangeScene::siguienteFase(const std::string& escena) {
    if (escena == "QelPScene1-FP") return "QelPScene2-FP";
    if (escena == "QelPScene2-FP") return "QelPScene3-FP";
    return "QelPScene1-FP";
}

void ChangeScene::cambioDeNivelJuego() {
    if (GameController::muerteJugador || cambioPedido_) return;
    cambioPedido_ = true;
    MasterDialogController::puntosAlmacenados = GameController::puntuacionJugador;
    MasterDialogController::checkpointActual = 0;
    GameController::currentWeaponPower = 1;
    MasterDialogController::escenaActual = siguienteFase(MasterDialogController::escenaActual);
    if (SaveScript* save = scriptDeGuardado.get()) save->SaveData();
    if (AudioSource* audio = audioEmpezarMision.get(); audio && !audio->isPlaying()) audio->play();
    vaAEscena(nombreESCENANueva);
}

void ChangeScene::vaAEscena(const std::string& destino) {
    if (SceneManager::exists(destino)) {
        LoadingScreenManager::nombreFaseDestino = destino;
        SceneManager::loadScene(destino);
        return;
    }
    // The mission goes no further in this build: the stage is over, and so is the run.
    Log::info("ChangeScene: next scene '" + destino + "' is not in this build; the run ends here");
    Application::quitRequested = true;
}
