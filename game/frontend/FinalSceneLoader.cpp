/*
 * Starts a background load of EscenaCargar that may not activate by itself; until the load is
 * done, a coroutine copies its progress into the inspection fields once a frame. ActivateScene
 * lifts the hold.
 */
#include "game/frontend/FinalSceneLoader.h"

#include "engine/scene/SceneManager.h"

void FinalSceneLoader::onStart() { startRoutine(cargaEscena(), "cargaEscena"); }

Routine FinalSceneLoader::cargaEscena() {
    async = SceneManager::loadSceneAsync(EscenaCargar, LoadSceneMode::Single);
    async->priority = 1;
    async->allowSceneActivation = false;
    while (!async->isDone()) {
        progreso = async->progress();
        listo = progreso >= 0.9f;
        co_await nextFrame();
    }
}

void FinalSceneLoader::ActivateScene() {
    // Before onStart has created the load there is nothing to release.
    if (async) async->allowSceneActivation = true;
}

bool FinalSceneLoader::cargaPendiente() const {
    return async && !async->isDone() && SceneManager::exists(async->sceneName());
}
