/*
 * Moves the game between scenes through the scene's fade. Starting a mission, passing a level
 * gate, ending the game and loading a save each prepare the shared static state they need, and
 * then hand a destination to fundidoA. State has to be written before SaveData is called, and
 * loaded before the destination is read from it.
 */
#include "game/frontend/ChangeScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/frontend/FadeScene.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/story/FinalBossHistoryDeployer.h"
#include "game/persistence/SaveScript.h"
#include "game/story/MasterDialogController.h"

// A gate placed from a template cannot carry references into the scene: it finds the scene's fade and save script.
void ChangeScene::buscaReferencias() {
    // References already set are kept; the scene is searched only for missing ones.
    if (!scriptDeGuardado) scriptDeGuardado = Runtime::get().findObjectOfType<SaveScript>();
    if (!scriptFadeFinal) scriptFadeFinal = Runtime::get().findObjectOfType<FadeScene>();
}

void ChangeScene::onStart() { buscaReferencias(); }

void ChangeScene::onHandOut() {
    // A gate handed out again must be able to ask for a change once more.
    cambioPedido_ = false;
    buscaReferencias();
}

void ChangeScene::onTriggerEnter(Collider& other) {
    if (other.gameObject().tagContains("Player")) cambioDeNivelJuego();
}

// Phases run 1, 2, 3 and back to 1; an unknown name also gives phase 1.
std::string ChangeScene::siguienteFase(const std::string& escena) {
    if (escena == "QelPScene1-FP") return "QelPScene2-FP";
    if (escena == "QelPScene2-FP") return "QelPScene3-FP";
    return "QelPScene1-FP";
}

void ChangeScene::escribeNuevaMision(const std::string& dificultad) {
    const bool original = dificultad == "Original";
    GameController::vidasActualesJugador = original ? 5 : 3;
    // "Original" trades health for lives: 0.001 health with 5 lives, against 6 health with 3 lives
    // on other difficulties.
    GameController::MAXMainPlayerHealth = GameController::MainPlayerHealth = original ? 0.001f : 6.0f;
    for (float* energia : {&GameController::MAXenergiaActualRIZO, &GameController::MAXenergiaActualCAT,
                           &GameController::MAXenergiaActualHAWK, &GameController::energiaActualRIZO,
                           &GameController::energiaActualCAT, &GameController::energiaActualHAWK})
        *energia = 4;
    GameController::currentWeaponPower = 1;
    FinalBossHistoryDeployer::aperturaVista = false;
    MasterDialogController::puntosAlmacenados = 0;
    MasterDialogController::checkpointActual = 0;
    MasterDialogController::escenaActual = "QelPScene1-FP";
    GameController::vidaPuntuacion1Obtenida = false;
    GameController::vidaPuntuacion2Obtenida = false;
    GameController::vidaPuntuacion3Obtenida = false;
}

// Without a fade script this reports false, so callers go on and fundidoA logs the missing
// reference.
bool ChangeScene::fadeEnCurso() const {
    const FadeScene* fade = scriptFadeFinal.get();
    return fade && fade->finDelJuego;
}

void ChangeScene::suenaInicio() {
    if (AudioSource* audio = audioEmpezarMision.get(); audio && !audio->isPlaying()) audio->play();
}

void ChangeScene::fundidoA(const std::string& destino) {
    FadeScene* fade = scriptFadeFinal.get();
    if (!fade) {
        Log::missingReference(gameObject().name, "scriptFadeFinal");
        return;
    }
    // Both destinations get the same scene, so the fade leads there whichever of the two it uses.
    // They are set before the fade is started.
    fade->escenaAlMorir = destino;
    fade->escenaMuerteDefinitiva = destino;
    fade->FinDeLJuegoActivado();
}

void ChangeScene::StartMissionFunction(const std::string& escenaDeDestino) {
    if (fadeEnCurso()) return;
    // Lifted before the start sound is played, as a paused listener would hold it back.
    AudioListener::pause = false;
    PauseMenuController::pauseMenuEnabled = false;
    suenaInicio();
    // The menu's provisional choices become the current ones here. This comes before
    // escribeNuevaMision, which picks lives and health by difficulty, and before SaveData, so that
    // the save follows the new mission's values.
    QelNewGameMenuController::missionActual = QelNewGameMenuController::tempMissionActual;
    QelNewGameMenuController::dificultadActual = QelNewGameMenuController::tempDificultadActual;
    escribeNuevaMision(QelNewGameMenuController::dificultadActual);
    if (SaveScript* save = scriptDeGuardado.get()) save->SaveData();
    fundidoA(escenaDeDestino);
}

void ChangeScene::ChangeSceneGLOBAL(const std::string& escenaDeDestino) {
    if (fadeEnCurso()) return;
    suenaInicio();
    if (FadeScene* fade = scriptFadeFinal.get()) {
        fade->doblevelocidad = true;
        fade->fadeSpeed = 0.2f;
    }
    fundidoA(escenaDeDestino);
}

void ChangeScene::activaFinDelJuego() {
    suenaInicio();
    // Only the checkpoint is reset; unlike a level change, this path does not call SaveData.
    MasterDialogController::checkpointActual = 0;
    fundidoA(nombreESCENANueva);
}

void ChangeScene::cambioDeNivelJuego() {
    // A dead player cannot pass the gate, and one request is accepted per hand-out. Without the
    // flag, a second contact would advance the phase twice, from QelPScene1-FP straight to
    // QelPScene3-FP, and save that.
    if (GameController::muerteJugador || cambioPedido_) return;
    cambioPedido_ = true;
    MasterDialogController::puntosAlmacenados = GameController::puntuacionJugador;
    MasterDialogController::checkpointActual = 0;
    GameController::currentWeaponPower = 1;
    // This sets the scene a later cargaPartidaGuardada continues from, while the fade below goes
    // to nombreESCENANueva. The two are set separately, so keep them in step when changing the
    // phase order.
    MasterDialogController::escenaActual = siguienteFase(MasterDialogController::escenaActual);
    if (SaveScript* save = scriptDeGuardado.get()) save->SaveData();
    suenaInicio();
    fundidoA(nombreESCENANueva);
}

void ChangeScene::cargaPartidaGuardada() {
    suenaInicio();
    // Loading comes first because escenaActual is read right after it. Without a save script, the
    // fade goes to the value already held.
    if (SaveScript* save = scriptDeGuardado.get()) save->LoadData();
    fundidoA(MasterDialogController::escenaActual);
}
