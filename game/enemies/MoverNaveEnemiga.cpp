#include "game/enemies/MoverNaveEnemiga.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/PauseMenuController.h"

#include <cmath>

void MoverNaveEnemiga::onStart() {
    // A ship from the pool was prepared at hand-out; preparing again here would flip the swing twice.
    // A copy (no pool, or a copying spawner in a pooled scene) is prepared now.
    if (!entregada_) preparaRecorrido();
}

void MoverNaveEnemiga::onHandOut() {
    entregada_ = true;
    preparaRecorrido();
    colisionMuro = false;
    currenttime = 0;
}

void MoverNaveEnemiga::preparaRecorrido() {
    transform().setEulerAngles({0, 180, 0});
    Vector3 p = transform().position();
    originalPosition = p;
    currenttime = 0;
    ultimaposicionx = p.x;
    // A ship entering right of centre swings left first.
    if (p.x > 0) amplitude = -amplitude;
}

void MoverNaveEnemiga::onPhysicsStep() {
    if (PauseMenuController::pauseMenuEnabled) return;
    CompruebaColisionMuro();
    if (colisionMuro) originalPosition = transform().position();
    else MovimientoNave();
}

void MoverNaveEnemiga::CompruebaColisionMuro() {
    if (!colisionMuro) return;
    if (collisionCurrentTime <= collisionTimeToMove) {
        collisionCurrentTime += Time::deltaTime();
        float f = collisionTimeToMove > 0 ? collisionCurrentTime / collisionTimeToMove : 1.0f;
        Vector3 p = transform().position();
        transform().setPosition({Mathf::lerp(p.x, XChange, f), p.y, Mathf::lerp(p.z, ZChange, f)});
    } else {
        currenttime = 0;
        colisionMuro = false;
        amplitude = -amplitude;
    }
}

void MoverNaveEnemiga::MovimientoNave() {
    const float dt = Time::deltaTime();
    Vector3 p = transform().position();
    currenttime += dt;
    ultimaposicionx = p.x;
    float objetivoX = originalPosition.x + amplitude * std::sin(currenttime * timeMove);
    calculaMovimiento = objetivoX;
    float alabeo = ultimaposicionx > objetivoX ? -25.0f : (ultimaposicionx < objetivoX ? 25.0f : 0.0f);
    float roll = Mathf::lerpAngle(transform().eulerAngles().z, alabeo, dt * 4.0f);
    transform().setEulerAngles({0, 180, roll});
    transform().setPosition({objetivoX, spawnValuesY, p.z + speed});
}
