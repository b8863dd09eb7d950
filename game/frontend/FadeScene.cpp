/*
 * Drives a full-screen CanvasGroup between opaque and clear in per-frame steps. onFrame fades in
 * until finDelJuego is set, then fades out and finally activates the loading scene that is already
 * waiting. The member alpha decides which step comes next, but onGUI also shifts it between
 * frames, so each step recomputes it from the overlay's own value. The pause menu is disabled
 * while either fade is running.
 */
#include "game/frontend/FadeScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Widgets.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/frontend/FinalSceneLoader.h"
#include "game/frontend/LoadingScreenManager.h"

#include <algorithm>

CanvasGroup* FadeScene::overlay() const { return getComponent<CanvasGroup>(); }

void FadeScene::setPauseEnabled(bool on) {
    if (PauseMenuController* pause = scriptMenuPause.get()) pause->setEnabled(on);
}

void FadeScene::onCreate() {
    if (!fadeInicial) return;
    if (CanvasGroup* cg = overlay()) cg->alpha = 1;
    setPauseEnabled(false);
}

void FadeScene::FinDeLJuegoActivado() { finDelJuego = true; }

void FadeScene::ChangeSceneFunction(const std::string& escenaDeDestino) {
    if (LoadingScreenManager::escenaDisponible(escenaDeDestino)) SceneManager::loadScene(escenaDeDestino);
}

float FadeScene::BeginFade(int direction) {
    // Steers only the drift of alpha in onGUI; the overlay's steps don't read fadeDir.
    fadeDir = direction;
    return fadeSpeed;
}

void FadeScene::onFrame() {
    CanvasGroup* cg = overlay();
    if (!cg) {
        Log::missingReference(gameObject().name, "the fade's canvas group");
        return;
    }
    // fadeSpeed has to stay above zero for the fade-in to run, even though the overlay's step
    // doesn't depend on it.
    if (!finDelJuego && fadeSpeed > 0)
        fadeIn(*cg);
    else
        fadeOut(*cg);
}

// Steps are per frame: at 60 frames a second the fade-in takes about 0.83 s.
void FadeScene::fadeIn(CanvasGroup& cg) {
    if (alpha > 0) {
        cg.alpha = std::max(0.0f, cg.alpha - 0.02f);
        alpha = cg.alpha;
        setPauseEnabled(false);
        return;
    }
    // The GUI pass may end the fade a step early: the overlay's last trace goes too, so it counts as off screen.
    cg.alpha = 0;
    // Reached on every frame after the fade-in, not just once.
    if (fadeInicial) setPauseEnabled(true);
    alpha = -1;
}

void FadeScene::fadeOut(CanvasGroup& cg) {
    setPauseEnabled(false);
    if (alpha <= 0.9f) {
        cg.alpha = std::min(1.0f, cg.alpha + (doblevelocidad ? 0.04f : 0.02f));
        alpha = cg.alpha;
        return;
    }
    alNegro();
}

// Repeats every frame until the loading scene has replaced this one; the lives decide at this very moment.
void FadeScene::alNegro() {
    alpha = 1;
    // With lives left the scene goes to escenaAlMorir, with none to escenaMuerteDefinitiva. The
    // name is stored before ActivateScene so that it is in place when the loading scene takes
    // over.
    LoadingScreenManager::nombreFaseDestino =
        GameController::vidasActualesJugador > 0 ? escenaAlMorir : escenaMuerteDefinitiva;
    if (!LoadingScreenManager::escenaDisponible(LoadingScreenManager::nombreFaseDestino)) return;
    FinalSceneLoader* loader = scriptCambioEscenaLoading.get();
    if (!loader || !loader->cargaPendiente()) {
        Log::errorOnce({gameObject().name, ": no loading scene is waiting, so the screen stays black"});
        return;
    }
    loader->ActivateScene();
}

void FadeScene::onGUI() {
    // With the default speed 0.8 and direction -1, a frame of 1/60 s takes about 0.013 off alpha.
    // The clamp also turns the -1 left by a finished fade-in into 0.
    alpha = Mathf::clamp(alpha + fadeSpeed * static_cast<float>(fadeDir) * Time::deltaTime(), 0.0f, 1.0f);
    if (fadeOutTexture.a <= 0) return;
    const Color before = ImmediateGui::color;
    const int depthBefore = ImmediateGui::depth;
    ImmediateGui::color.a = alpha;
    ImmediateGui::depth = drawDepth;
    ImmediateGui::drawTexture({0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                              fadeOutTexture);
    // Colour and depth are shared by all immediate-mode drawing, so they are put back for whatever
    // draws next.
    ImmediateGui::color = before;
    ImmediateGui::depth = depthBefore;
}
