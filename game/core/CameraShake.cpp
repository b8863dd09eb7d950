/*
 * Jitters the camera around the position stored at start. ShakeCamera only sets the timer and the
 * flag; onPhysicsStep then places the camera, counts down and starts or stops the rumble, and does
 * none of this while the pause menu is open.
 */
#include "game/core/CameraShake.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/PauseMenuController.h"

void CameraShake::onStart() {
    shake = false;
    startPos = transform().position();
    timeOfShakeStore = timeOfShake;
    audiosourceTerremoto = getComponent<AudioSource>();
}

void CameraShake::onPhysicsStep() {
    if (PauseMenuController::pauseMenuEnabled) return;
    AudioSource* rumble = audiosourceTerremoto.get();
    if (shake) {
        if (rumble && !rumble->isPlaying()) rumble->play();
        Vector3 offset{Random::range(axisShakeMin.x, axisShakeMax.x), Random::range(axisShakeMin.y, axisShakeMax.y),
                       Random::range(axisShakeMin.z, axisShakeMax.z)};
        // With shaking off the offsets are still drawn, so the run's random numbers stay the same either way.
        transform().setPosition(Preferences::current().screenShake ? startPos + offset : startPos);
        timeOfShake -= Time::deltaTime();
        if (timeOfShake <= 0) {
            shake = false;
            // Without this the camera would stay at its last random offset.
            transform().setPosition(startPos);
        }
    } else if (rumble && rumble->isPlaying()) {
        rumble->stop();
    }
}

void CameraShake::ShakeCamera(float shakeTime) {
    // A call during a shake replaces the time left instead of adding to it.
    timeOfShake = shakeTime > 0 ? shakeTime : timeOfShakeStore;
    shake = true;
}
