// On an enemy ship: separators and asteroids hurt it and knock it aside on its mover.
#pragma once

#include "engine/core/Component.h"

class EnemyLifeController;
class MoverNaveEnemiga;

class EnemyKnockbackCollisionController : public Component {
public:
    Ref<EnemyLifeController> scriptVidaEnemigo;
    Ref<MoverNaveEnemiga> scriptMovEnemigo;
    float desplazamientoColision = 2;

    void onStart() override;
    void onHandOut() override;
    void onTriggerEnter(Collider& other) override;

    // Knock in x and z; the mover reverses its swing when the knock ends.
    void SpaceshipKnockBackSystem(Collider& other, float desplazamiento);
    // Knock in x only; the swing is flipped first, so it ends up as it was.
    void SpaceshipKnockBackSystemX(Collider& other, float desplazamiento);

private:
    void buscaComponentes();
    void golpea(Collider& other, float desplazamiento, bool soloX);
};
