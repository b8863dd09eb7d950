// On an enemy body: the contact damage it deals to and takes from what it touches, by the other's tag.
#pragma once

#include "engine/core/Component.h"

class EnemyCollisionController : public Component {
public:
    void onStart() override;
    void onHandOut() override;
    void onTriggerEnter(Collider& other) override;

    float danyoColisionActual() const { return danyoColision; }

private:
    float danyoColision = 1;

    void tomaDanyoDeVida();
    void chocaConEnemigo(GameObject& otro);
    void chocaConJugador(GameObject& jugador);
    void chocaConAliado(GameObject& aliado);
    void mitadSiEsNave();
};
