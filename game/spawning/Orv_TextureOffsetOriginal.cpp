/*
 * Derives the texture offset from the clock on each unpaused frame instead of accumulating it, so
 * layers with equal speed stay in step whenever they were created.
 */
#include "game/spawning/Orv_TextureOffsetOriginal.h"

#include "engine/core/GameObject.h"
#include "engine/presentation/Renderer.h"
#include "engine/core/Time.h"
#include "game/core/PauseMenuController.h"

void Orv_TextureOffsetOriginal::onCreate() {
    thisGameObj = &gameObject();
    textureMaterial = getComponent<Renderer>();
}

Material* Orv_TextureOffsetOriginal::material() const {
    Renderer* r = textureMaterial.get();
    return r && !r->materials.empty() ? &r->material() : nullptr;
}

void Orv_TextureOffsetOriginal::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    // A tiny negative product can round up to exactly 1, which the next line turns into 0 to keep
    // the offset in [0, 1).
    float r = Mathf::repeat(static_cast<float>(Time::timePrecise() * scrollSpeed), 1.0f);
    offset = r >= 1.0f ? 0.0f : r;
    Material* m = material();
    if (!m) return;
    if (isHorizontalScroll) m->mainTextureOffset = {leftToRight ? -offset : offset, 0};
    if (isVerticalScroll) m->mainTextureOffset = {0, topToBottom ? offset : -offset};
}
