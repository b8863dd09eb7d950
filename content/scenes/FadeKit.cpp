/*
 * Puts a black full-screen overlay on its own canvas, with the fade and the loader as components
 * of the same object, linked so that the fade can reach the loader.
 */
#include "content/scenes/FadeKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widgets.h"
#include "game/frontend/FadeScene.h"
#include "game/frontend/FinalSceneLoader.h"

FadeKit addFadeKit(Scene& scene) {
    GameObject& canvas = scene.create("FadeCanvas");
    canvas.addComponent<Canvas>().sortingOrder = 100; // over every panel and dialog
    GameObject& overlay = canvas.createChild("FadeOverlay");
    auto& rt = overlay.addComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    overlay.addComponent<Image>().color = {0, 0, 0, 1};
    auto& group = overlay.addComponent<CanvasGroup>();
    // Starts opaque, so the scene is covered from the outset until the fade clears it.
    group.alpha = 1;
    group.blocksRaycasts = false; // a fade never takes a tap meant for the screen below it
    auto& fade = overlay.addComponent<FadeScene>();
    fade.fadeInicial = true;
    auto& loader = overlay.addComponent<FinalSceneLoader>();
    fade.scriptCambioEscenaLoading = &loader;
    return {&fade, &loader};
}
