#include "game/spawning/Orv_TextureOffset.h"

#include "engine/core/GameObject.h"
#include "engine/presentation/Renderer.h"
#include "engine/core/Time.h"
#include "game/core/PauseMenuController.h"

namespace {
// The wrap into [0, 1): a tiny negative product would otherwise round up to exactly 1.
float envuelve(float v) {
    float r = Mathf::repeat(v, 1.0f);
    return r >= 1.0f ? 0.0f : r;
}
} // namespace

void Orv_TextureOffset::onCreate() {
    thisGameObj = &gameObject();
    pararScroll = false;
    stopParallaxCurrentTime = 10;
    textureMaterial = getComponent<Renderer>();
}

Material* Orv_TextureOffset::material() const {
    Renderer* r = textureMaterial.get();
    return r && !r->materials.empty() ? &r->material() : nullptr;
}

void Orv_TextureOffset::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    const float dt = Time::deltaTime();
    if (!pararScroll) {
        currentTime += dt;
        offset = envuelve(currentTime * scrollSpeed);
    } else if (stopParallaxCurrentTime <= stopParallaxTimeToMove) {
        stopParallaxCurrentTime += dt;
        offset = Mathf::lerp(offset, OffsetObjetivo, stopParallaxCurrentTime);
    }
    Material* m = material();
    if (!m) return;
    if (isHorizontalScroll) m->mainTextureOffset = {leftToRight ? -offset : offset, 0};
    // With both axes set this write wins: only the vertical scroll shows.
    if (isVerticalScroll) m->mainTextureOffset = {0, topToBottom ? offset : -offset};
}
