// Preloads the loading scene from the scene's first frame and holds it at 0.9 until the fade lets it take over.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#include <memory>

class AsyncOperation;

#define QEL_SHARED_FinalSceneLoader(X) \
    X(FinalSceneLoader, std::string, EscenaCargar, "QelLoadingScreen")

class FinalSceneLoader : public Component {
public:
    QEL_SHARED_FinalSceneLoader(QEL_DECLARE_SHARED)

    std::shared_ptr<AsyncOperation> async;
    // For inspection only: the load's progress, and whether it has reached its hold.
    float progreso = 0;
    bool listo = false;

    void onStart() override;
    // Lets the preloaded loading scene take over.
    void ActivateScene();
    // A load of a scene this build holds is under way and has not taken over yet.
    bool cargaPendiente() const;

private:
    Routine cargaEscena();
};
