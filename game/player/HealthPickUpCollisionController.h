// On a repair pickup: heals the ship or a wingman that touches it, fully when its name says "Full".
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

class HealthPickUpCollisionController : public Component {
public:
    float cantidadCuracion = 1;
    const Template* templateExplosionPowerUp = nullptr;

    void onTriggerEnter(Collider& other) override;

private:
    template <class Life>
    void reparaJugador(Life& vida);
    void reparaAliado(GameObject& aliado);
    void recoge();
};
