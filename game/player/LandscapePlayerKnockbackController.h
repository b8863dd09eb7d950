// On the landscape ship: contact damage with the stage's walls and the snakes, and the shove away.
#pragma once

#include "engine/core/Component.h"

class LandscapePlayerLifeController;
class LandscapePlayerController;

class LandscapePlayerKnockbackController : public Component {
public:
    Ref<LandscapePlayerLifeController> scriptVidaJugador;
    Ref<LandscapePlayerController> scriptMovJugador;
    float desplazamientoColision = 2;

    void onStart() override;
    void onHandOut() override;
    void onReturn() override;
    void onTriggerEnter(Collider& other) override;

    void SpaceshipKnockBackSystem(Collider& other, float distancia);
    void SpaceshipKnockBackSystemZ(Collider& other, float distancia);

private:
    void buscaComponentes();
    void empuja(Collider& other, float factorX, float factorZ, float distancia);
};
