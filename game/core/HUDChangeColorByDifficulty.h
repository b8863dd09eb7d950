// Tints a HUD widget by the difficulty of the mission, on first activation and in every frame. On an image it
// tints the image; on a slider, which draws its own fill, it tints the fill.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Image;
class Slider;

class HUDChangeColorByDifficulty : public Component {
public:
    Ref<Image> imagenModificar;
    Ref<Slider> barraModificar;
    Color colorOriginalMode{1, 1, 1, 1};
    Color colorNormalMode{1, 1, 1, 1};

    void onStart() override;
    void onFrame() override;

    // colorOriginalMode for "Original", colorNormalMode for any other difficulty.
    void cambiaColorBarra();
};
