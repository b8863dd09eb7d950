// On a weapon power-up or extra-life pickup: the ship or a wingman that touches it collects it.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

class PowerUpActivator : public Component {
public:
    const Template* templateParticulasPowerUp = nullptr;

    void onTriggerEnter(Collider& other) override;

private:
    template <class Life, class Weapon>
    void potenciaJugador(Life& vida, Weapon* arma);
    bool potenciaAliado(GameObject& aliado);
    void recoge();
};
