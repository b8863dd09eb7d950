// Ends an effect or projectile after a fixed time, following the owner it is attached to.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class EnemyLifeController;
class PlayerLifeController;
class LandscapePlayerLifeController;
class FinalBossSnakeController;

class DestroyByTime : public Component {
public:
    float lifetime = 0;
    float originalLifeTime = 0;

    void onStart() override;
    void onHandOut() override;
    void onReturn() override;
    void onFrame() override;

    // Life components call this at hand-out and return: every DestroyByTime on `owner` or below is detached
    // and expires on its next frame, so attached effects never ride into the pool with their owner.
    static void releaseAttachedEffects(GameObject& owner);

private:
    bool entregado_ = false; // handed out by the pool at least once
    // The owners found above the object, looked up again only when it is attached somewhere else.
    Ref<GameObject> buscadoBajo_;
    Ref<EnemyLifeController> enemigo_;
    Ref<PlayerLifeController> jugador_;
    Ref<LandscapePlayerLifeController> jugadorLateral_;
    Ref<FinalBossSnakeController> serpiente_;
};
