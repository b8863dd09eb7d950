// Scrolls one background layer with the game clock; it cannot be stopped.
#pragma once

#include "engine/core/Component.h"

struct Material;
class Renderer;

class Orv_TextureOffsetOriginal : public Component {
public:
    Ref<GameObject> thisGameObj;
    Ref<Renderer> textureMaterial; // the renderer whose first material scrolls

private:
    float offset = 0;

public:
    float scrollSpeed = 0.2f;
    bool isHorizontalScroll = false;
    bool isVerticalScroll = false;
    bool leftToRight = true;
    bool topToBottom = true;
    float scaleWidth = 0;
    float scaleHeight = 0;

    void onCreate() override;
    void onFrame() override;

    float currentOffset() const { return offset; }
    Material* material() const;
};
