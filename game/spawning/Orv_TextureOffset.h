// Scrolls one background layer through its material's texture offset; can be stopped and resumed.
#pragma once

#include "engine/core/Component.h"

struct Material;
class Renderer;

class Orv_TextureOffset : public Component {
private:
    Ref<GameObject> thisGameObj;
    Ref<Renderer> textureMaterial; // the renderer whose first material scrolls

public:
    float offset = 0;
    float scrollSpeed = 0.2f;
    bool isHorizontalScroll = false;
    bool isVerticalScroll = false;
    bool leftToRight = true;
    bool topToBottom = true;
    float scaleWidth = 0;
    float scaleHeight = 0;
    float currentTime = 0;
    bool pararScroll = false;
    float stopParallaxCurrentTime = 10;
    float stopParallaxTimeToMove = 1;
    float OffsetObjetivo = 0;

    void onCreate() override;
    void onFrame() override;

    // The material being scrolled, or null when the layer has no renderer.
    Material* material() const;
};
