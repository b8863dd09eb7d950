// On an asteroid: a player shot halts its drift and tumble for a moment; asteroids that collide hurt each other.
#pragma once

#include "engine/core/Component.h"

class Mover;
class RotadorAsteroides;

class AsteroidCollisionController : public Component {
public:
    Ref<Mover> scriptMover;
    Ref<RotadorAsteroides> scriptRotadorAsteroides;
    float tiempoParado = 0.1f;
    float danyoColision = 1;
    float desplazamientoColisionX = 0;

    void onStart() override;
    void onHandOut() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

    float tiempoDetenido() const { return contadorParado; }

private:
    float contadorParado = 0.1f;

    void prepara();
    void activaMovimiento(bool on);
};
