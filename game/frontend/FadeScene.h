// The scene's full-screen fade: in from black when the scene starts, out to black on request, and at black the
// destination is chosen and the preloaded loading scene takes over.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

class CanvasGroup;
class FinalSceneLoader;
class PauseMenuController;

class FadeScene : public Component {
public:
    Ref<PauseMenuController> scriptMenuPause;
    // Drawn over the whole screen by the immediate-mode pass beside the overlay; alpha 0 draws nothing.
    Color fadeOutTexture{0, 0, 0, 0};
    float fadeSpeed = 0.8f;
    int drawDepth = -1000;
    float alpha = 1;
    int fadeDir = -1;
    bool finDelJuego = false;
    std::string escenaAlMorir;
    std::string escenaMuerteDefinitiva;
    bool fadeInicial = true;
    bool doblevelocidad = false;
    Ref<FinalSceneLoader> scriptCambioEscenaLoading;

    void onCreate() override;
    void onFrame() override;
    void onGUI() override;

    // The one entry point of every scene change: from the next frame the scene fades out, then changes.
    void FinDeLJuegoActivado();
    // Loads a scene at once, bypassing the fade and the loading scene.
    void ChangeSceneFunction(const std::string& escenaDeDestino);
    float BeginFade(int direction);

private:
    CanvasGroup* overlay() const;
    void fadeIn(CanvasGroup& cg);
    void fadeOut(CanvasGroup& cg);
    void alNegro();
    void setPauseEnabled(bool on);
};
