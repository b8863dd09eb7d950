/*
 * Drives the menu room as a state machine of flags, timers and named coroutines. A tap opens the
 * door, whose coroutine sets activaTransicion; from then on the camera is sent from spot to spot,
 * and the main panels show once it has rested at the last one. Clearing activaTransicion walks the
 * same spots backwards and closes the door. The story and settings modes suspend that path, send
 * the camera to a spot of their own, and enable their script after a countdown. The camera moves
 * share one camera, so a new one has to stop the others first.
 */
#include "game/frontend/QelIntroMainMenuController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/frontend/PoseGlide.h"
#include "game/frontend/QelSettingsMenuController.h"

namespace {
// Seconds the main panels wait once the camera is at the last spot, and also the fully-out value
// the two mode timers climb back to.
constexpr float kPanelDelay = 0.5f;
// Routines are stopped by these names, so a start and its stop must use the same constant.
constexpr const char* kPositive = "MoveToPositionPositive";
constexpr const char* kNegative = "MoveToPositionNegative";
constexpr const char* kSpecific = "MoveToSpecificPosition";
constexpr const char* kOpenDoor = "MoveDoorToPosition";
constexpr const char* kCloseDoor = "CloseDoor";

void setActive(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->setActive(on);
}

template <class T>
void enable(const Ref<T>& c, bool on) {
    if (T* comp = c.get()) comp->setEnabled(on);
}

// One pull of `t` toward a pose; the rotation follows with the same factor.
using poseglide::kCameraArrival;
using poseglide::kDoorCloseFactor;
using poseglide::pull;
} // namespace

void QelIntroMainMenuController::onStart() {
    setActive(canvasSettings, true);
    setActive(canvasPartidaGuarda, true);
    setActive(tapToStartText, true);
    enable(scriptControlMissionNewGame, false);
    enable(scriptSettings, false);
    if (!positions.empty()) {
        _currentPosition = 0;
        // With a single spot nextPosition keeps its value, as there is nowhere to go.
        if (positions.size() > 1) nextPosition = 1;
    }
}

void QelIntroMainMenuController::onFrame() {
    // An active mode keeps the path step from running, since that step would restart its own
    // camera move every frame and cancel the mode's.
    if (modoHistoriaActivado || modoSettingsActivado) {
        pasoModoHistoria();
        pasoModoSettings();
    } else {
        pasoPuertaYCamino();
    }
    if (QelSettingsMenuController* s = scriptSettings.get()) s->tempSettings = tempSettingsMenu;
    QelSettingsMenuController::muestraPaneles(animMostrarMenuMainMenu, temporizadormostrarMenu <= 0);
}

void QelIntroMainMenuController::pasoPuertaYCamino() {
    // Opening: a tap anywhere at the closed door.
    if (_currentPosition == 0 && Input::getMouseButtonDown(0) && !activaTransicion && cerrarPuerta &&
        !bloqueaPulsacion && !puertaAbierta) {
        // bloqueaPulsacion stays set from this tap until CloseDoor arrives, so further taps are
        // ignored through the whole visit to the room.
        cerrarPuerta = false;
        setActive(tapToStartText, false);
        stopRoutine(kCloseDoor);
        startRoutine(MoveDoorToPosition(), kOpenDoor);
        bloqueaPulsacion = true;
    }

    if (activaTransicion) {
        // Restarting the move every frame loses nothing, because it eases from wherever the camera
        // is. With three spots the index goes 0, 1, 2; at 2 there is no index 3, so the panel
        // timer runs down from 0.5 instead.
        if (validIndex(nextPosition)) SetPositionPositive(nextPosition);
        if (validIndex(_currentPosition + 1)) nextPosition = _currentPosition + 1;
        else if (temporizadormostrarMenu > 0) temporizadormostrarMenu -= Time::deltaTime();
        return;
    }

    // Closing: every frame adds one more closing move until the first of them arrives.
    if (cerrarPuerta && bloqueaPulsacion && puertaAbierta) {
        stopRoutine(kOpenDoor);
        // kCloseDoor is not stopped first, which is what lets the moves add up. Ten of them
        // together pull at about 10 x 0.072 = 0.72 of the opening rate, so the door gathers speed.
        startRoutine(CloseDoor(), kCloseDoor);
    }

    if (_currentPosition != 0) {
        // Back at its full value, the timer hides the main panels as soon as the camera turns
        // round.
        temporizadormostrarMenu = kPanelDelay;
        // Leaving a mode may have put its return spot in the last entry; the way out uses the
        // original one again.
        if (!positions.empty()) positions.back() = posOriginalMainMenu;
        if (nextPosition >= 0) SetPositionNegative(nextPosition);
        // The index was not 0 on entry, so reaching 0 here means the move started just above
        // arrived at once and lowered it. That is the moment to bring back the prompt and let the
        // door close.
        if (_currentPosition - 1 < 0) {
            setActive(tapToStartText, true);
            cerrarPuerta = true;
        } else {
            nextPosition = _currentPosition - 1;
        }
    }
}

void QelIntroMainMenuController::pasoModoHistoria() {
    if (modoHistoriaActivado) {
        // Holding the timer full hides the main panels during the mode and makes them wait half a
        // second after it.
        temporizadormostrarMenu = kPanelDelay;
        // Set by MoveToSpecificPosition on arrival, so the countdown to the new-game script begins
        // when the camera is there.
        if (activaMenuNewGame) {
            if (tempNewGameMenu > 0) tempNewGameMenu -= Time::deltaTime();
            if (tempNewGameMenu <= 0) enable(scriptControlMissionNewGame, true);
        }
    }
    if (desactivadoModoHistoria) {
        // Clearing this stops the countdown above from working against the count back up. Leaving
        // with the timer at 0.2 takes another 0.3 seconds.
        activaMenuNewGame = false;
        if (tempNewGameMenu < kPanelDelay) tempNewGameMenu += Time::deltaTime();
        if (tempNewGameMenu >= kPanelDelay) {
            enable(scriptControlMissionNewGame, false);
            // With the mode over, the path step runs again and glides the camera to the last
            // entry, which is now the return spot.
            if (!positions.empty()) positions.back() = movAuxReturnMenu;
            modoHistoriaActivado = false;
            desactivadoModoHistoria = false;
        }
    }
}

void QelIntroMainMenuController::pasoModoSettings() {
    if (modoSettingsActivado) {
        temporizadormostrarMenu = kPanelDelay;
        tiraHaciaAjustes();
        if (activaMenuSettings) {
            // A second pull in the same frame once the camera has arrived. With smoothing 7 at 60
            // frames a second one pull covers 0.175 of the gap and two cover about 0.32.
            tiraHaciaAjustes();
            if (tempSettingsMenu > 0) tempSettingsMenu -= Time::deltaTime();
            if (tempSettingsMenu <= 0) enable(scriptSettings, true);
        }
    }
    if (desactivadoModoSettings) {
        activaMenuSettings = false;
        if (tempSettingsMenu < kPanelDelay) tempSettingsMenu += Time::deltaTime();
        if (tempSettingsMenu >= kPanelDelay) {
            enable(scriptSettings, false);
            if (!positions.empty()) positions.back() = movAuxReturnMenu;
            modoSettingsActivado = false;
            desactivadoModoSettings = false;
        }
    }
}

void QelIntroMainMenuController::tiraHaciaAjustes() {
    GameObject* cam = tweenableCamera.get();
    GameObject* exacta = exactPosSettingsMenu.get();
    if (!cam || !exacta) return;
    Transform& t = cam->transform();
    // Moves the position alone and has no arrival distance, so it also closes the last unit that
    // MoveToSpecificPosition leaves.
    t.setPosition(Vector3::lerp(t.position(), exacta->transform().position(), smoothing * 1.5f * Time::deltaTime()));
}

// ---------------------------------------------------------------- buttons

void QelIntroMainMenuController::activaModoHistoria() {
    // The flag takes the path step out of the next frames; without it that step would stop the
    // move started here.
    modoHistoriaActivado = true;
    SetPositionHistoryMode();
}

// Raises a request; pasoModoHistoria winds the timer back and ends the mode when it is full.
void QelIntroMainMenuController::desactivaModoHistoria() { desactivadoModoHistoria = true; }

void QelIntroMainMenuController::activaModoSettings() {
    modoSettingsActivado = true;
    SetPositionSettingsMode();
}

void QelIntroMainMenuController::desactivaModoSettings() { desactivadoModoSettings = true; }

// From the next path step on, the camera retraces its spots toward the door.
void QelIntroMainMenuController::desactivaTransicionInicial() { activaTransicion = false; }

// ---------------------------------------------------------------- camera moves

void QelIntroMainMenuController::stopCameraMoves() {
    stopRoutine(kSpecific);
    stopRoutine(kNegative);
    stopRoutine(kPositive);
}

void QelIntroMainMenuController::SetPositionPositive(int positionID) {
    stopCameraMoves();
    startRoutine(MoveToPositionPositive(positionID), kPositive);
}

void QelIntroMainMenuController::SetPositionNegative(int positionID) {
    stopCameraMoves();
    startRoutine(MoveToPositionNegative(positionID), kNegative);
}

void QelIntroMainMenuController::SetPositionHistoryMode() {
    stopCameraMoves();
    startRoutine(MoveToSpecificPosition(movModoHistoria), kSpecific);
}

void QelIntroMainMenuController::SetPositionSettingsMode() {
    stopCameraMoves();
    startRoutine(MoveToSpecificPosition(movSettingsMenu), kSpecific);
}

bool QelIntroMainMenuController::tiraCamara(Vector3 destino, Quaternion giro) {
    GameObject* cam = tweenableCamera.get();
    // A missing camera counts as arrived, so a loop waiting on this ends.
    if (!cam) return true;
    Transform& t = cam->transform();
    if (Vector3::distance(t.position(), destino) <= kCameraArrival) return true;
    pull(t, destino, giro, smoothing * Time::deltaTime());
    return false;
}

Routine QelIntroMainMenuController::MoveToPositionPositive(int positionID) {
    GameObject* target = validIndex(positionID) ? positions[static_cast<size_t>(positionID)].get() : nullptr;
    if (!target || !tweenableCamera) co_return;
    // The pose is copied before the first wait, so swapping the last entry of positions does not
    // redirect a move under way.
    const Vector3 destino = target->transform().position();
    const Quaternion giro = target->transform().rotation();
    while (true) {
        // Fetched again after each wait, as the camera may have gone in the meantime.
        GameObject* cam = tweenableCamera.get();
        if (!cam) co_return;
        if (Vector3::distance(cam->transform().position(), destino) <= kCameraArrival) break;
        if (AudioSource* a = audioMovement.get(); a && !a->isPlaying()) a->play();
        tiraCamara(destino, giro);
        co_await nextFrame();
    }
    // The comparison keeps a restarted move toward a spot already reached from counting it twice.
    if (_currentPosition < nextPosition) ++_currentPosition;
    co_await nextFrame();
}

Routine QelIntroMainMenuController::MoveToPositionNegative(int positionID) {
    GameObject* target = validIndex(positionID) ? positions[static_cast<size_t>(positionID)].get() : nullptr;
    if (!target || !tweenableCamera) co_return;
    const Vector3 destino = target->transform().position();
    const Quaternion giro = target->transform().rotation();
    while (true) {
        GameObject* cam = tweenableCamera.get();
        if (!cam) co_return;
        if (Vector3::distance(cam->transform().position(), destino) <= kCameraArrival) break;
        if (AudioSource* a = audioMovement.get(); a && !a->isPlaying()) a->play();
        tiraCamara(destino, giro);
        co_await nextFrame();
    }
    if (_currentPosition > nextPosition) --_currentPosition;
    co_await nextFrame();
}

Routine QelIntroMainMenuController::MoveToSpecificPosition(Ref<GameObject> movEspecifico) {
    GameObject* target = movEspecifico.get();
    if (!target || !tweenableCamera) co_return;
    const Vector3 destino = target->transform().position();
    const Quaternion giro = target->transform().rotation();
    if (AudioSource* a = audioMovement.get()) a->play();
    temporizadormostrarMenu = kPanelDelay;
    while (!tiraCamara(destino, giro)) co_await nextFrame();
    // The spot tells the modes apart: anything but the settings spot counts as the story mode.
    if (movEspecifico == movSettingsMenu) activaMenuSettings = true;
    else activaMenuNewGame = true;
    co_await nextFrame();
}

// ---------------------------------------------------------------- door

Routine QelIntroMainMenuController::MoveDoorToPosition() {
    QelSettingsMenuController::reinicia(audioAbrirCerrarPuerta.get());
    while (poseglide::doorStep(abrirPuerta.get(), nextPositionDoor.get(), doorSmothing * Time::deltaTime()))
        co_await nextFrame();
    // doorStep also ends the loop when the door or its pose is missing, so the camera path starts
    // even then.
    puertaAbierta = true;
    activaTransicion = true;
}

Routine QelIntroMainMenuController::CloseDoor() {
    // Several closing moves may run at once; the check keeps them from restarting the sound.
    if (AudioSource* a = audioAbrirCerrarPuerta.get(); a && !a->isPlaying()) a->play();
    while (poseglide::doorStep(abrirPuerta.get(), closePositionDoor.get(),
                               doorSmothing * kDoorCloseFactor * Time::deltaTime()))
        co_await nextFrame();
    // The first move to arrive clears this, which stops new ones being added; the others find the
    // door within range and end too.
    puertaAbierta = false;
    bloqueaPulsacion = false;
}
