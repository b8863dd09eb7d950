/*
 * Checks that the destination exists, loads it in the background and hands over in one of two
 * ways, depending on loadSceneMode. onStart sets the look and starts the coroutine, which
 * publishes the load in the shared operation; onFrame reads that to move the bar.
 */
#include "game/frontend/LoadingScreenManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"

namespace {
constexpr const char* kWhiteDestination = "QelPIntroScene2-FP";
}

bool LoadingScreenManager::escenaDisponible(const std::string& escena) {
    if (SceneManager::exists(escena)) return true;
    Log::warningOnce({"Scene change: '", escena, "' is not in this build; the run ends here"});
    Application::quitRequested = true;
    return false;
}

void LoadingScreenManager::onStart() {
    if (nombreFaseDestino == kWhiteDestination) {
        if (GameObject* black = blackFade.get()) black->setActive(false);
        if (GameObject* white = whiteFade.get()) white->setActive(true);
    }
    Time::setTimeScale(1);
    if (Scene* own = gameObject().scene()) currentScene = own->name();
    startRoutine(cargaDestino(nombreFaseDestino), "cargaDestino");
}

void LoadingScreenManager::onFrame() {
    // operation stays null until the coroutine has passed its first frame and the existence check.
    if (Slider* bar = barraProgreso.get(); bar && operation) bar->setValue(operation->progress());
}

Routine LoadingScreenManager::cargaDestino(std::string destino) {
    co_await nextFrame();
    if (!escenaDisponible(destino)) co_return;
    SceneManager::backgroundLoadingPriority = loadThreadPriority;
    operation = SceneManager::loadSceneAsync(destino, loadSceneMode);
    const bool single = loadSceneMode == LoadSceneMode::Single;
    // With activation held the load stops short of done, so the loop below tests progress against
    // 0.9 here and uses isDone for the other mode.
    if (single) operation->allowSceneActivation = false;
    for (;;) {
        if (!single && operation->isDone()) {
            // The destination is already loaded beside this scene, so this scene's listener goes
            // off before the scene unloads itself.
            if (AudioListener* ears = audioListener.get()) ears->setEnabled(false);
            SceneManager::unloadScene(gameObject().scene());
            co_return;
        }
        if (single && operation->progress() >= 0.9f) {
            operation->allowSceneActivation = true;
            co_return;
        }
        co_await nextFrame();
    }
}
