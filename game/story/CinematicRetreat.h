// Sending a cinematic ship off: its engine sound starts as it turns away, once, and its movement retreats.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

// True when `ship` exists and carries the movement `M`.
template <class M>
bool mandaRetirada(GameObject* ship) {
    M* mov = ship ? ship->getComponent<M>() : nullptr;
    if (!mov) return false;
    if (auto* sound = ship->getComponent<AudioSource>(); sound && !sound->isPlaying() && !mov->retiradaNave)
        sound->play();
    mov->retiradaNave = true;
    return true;
}

// The same after setting the ship's speed first.
template <class M>
bool mandaRetirada(GameObject* ship, float speed) {
    if (M* mov = ship ? ship->getComponent<M>() : nullptr) mov->speed = speed;
    return mandaRetirada<M>(ship);
}
