// On the portrait ship: contact damage with allies, enemy bodies, asteroids and the Ripper hull, and the shove away.
#pragma once

#include "engine/core/Component.h"

class AllyLifeController;
class PlayerLifeController;
class PortraitPlayerController;

class PlayerKnockbackCollisionController : public Component {
public:
    Ref<PlayerLifeController> scriptVidaJugador;
    Ref<PortraitPlayerController> scriptMovJugador;
    float desplazamientoColision = 2;

    void onStart() override;
    void onHandOut() override;
    void onReturn() override;
    void onTriggerEnter(Collider& other) override;

    void SpaceshipKnockBackSystem(Collider& other, float distancia);
    void SpaceshipKnockBackSystemX(Collider& other, float distancia);
    void SpaceshipKnockBackSystemZ(Collider& other, float distancia);

private:
    void buscaComponentes();
    void tocaAliado(AllyLifeController& aliado);
    void empuja(Collider& other, float factorX, float factorZ, float distancia);
};
