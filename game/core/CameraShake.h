// On the main camera: shakes it around its rest position for a while, with a looping rumble.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class AudioSource;

class CameraShake : public Component {
public:
    Vector3 axisShakeMin;
    Vector3 axisShakeMax;
    float timeOfShake = 1.5f;
    float timeOfShakeStore = 0;
    bool shake = false;
    Vector3 startPos;
    Ref<AudioSource> audiosourceTerremoto;

    void onStart() override;
    void onPhysicsStep() override;

    // A shake of `shakeTime` seconds; 0 or less means the default time.
    void ShakeCamera(float shakeTime);
};
