// The loading scene: shows its black look (white before the second stage's cutscene), loads the destination in
// the background and lets it take over once it is ready.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SharedValue.h"

#include <memory>
#include <string>

class AudioListener;
class Slider;

#define QEL_SHARED_LoadingScreenManager(X) \
    X(LoadingScreenManager, std::string, nombreFaseDestino, "")

class LoadingScreenManager : public Component {
public:
    QEL_SHARED_LoadingScreenManager(QEL_DECLARE_SHARED)

    Ref<GameObject> blackFade;
    Ref<GameObject> whiteFade;
    LoadSceneMode loadSceneMode = LoadSceneMode::Single;
    int loadThreadPriority = 0; // low
    Ref<AudioListener> audioListener;
    std::shared_ptr<AsyncOperation> operation;
    std::string currentScene;
    // Follows the destination's load (may be empty).
    Ref<Slider> barraProgreso;

    void onStart() override;
    void onFrame() override;

    // The destination a change may go to: true when this build holds it. Otherwise the game goes no further:
    // the destination is logged once and the run ends.
    static bool escenaDisponible(const std::string& escena);

private:
    Routine cargaDestino(std::string destino);
};
