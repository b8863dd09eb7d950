// Shows the hero's portrait in the look chosen in the settings, on first activation and in every frame.
#pragma once

#include "engine/core/Component.h"

#include <string>

class Image;

class HUDClassicDogImageController : public Component {
public:
    Ref<Image> imagenModificar;
    std::string imagenNewDog;     // art names; empty means not provided
    std::string imagenClassicDog;

    void onStart() override;
    void onFrame() override;

    // The classic portrait when that look is chosen and provided, else the normal one when provided.
    void cambiaSkinDog();
};
