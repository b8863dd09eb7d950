/*
 * Moves a fragment a fixed amount per physics step, after drawing its sideways speed on the first
 * step of each life. The draw waits until then because the spawner writes the lane only after it
 * has the object.
 */
#include "game/enemies/MoverFragmentoMeteoro.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/PauseMenuController.h"

void MoverFragmentoMeteoro::onStart() { noColisionCompisTemporal = true; }

void MoverFragmentoMeteoro::onHandOut() {
    noColisionCompisTemporal = true;
    posicionComprobada = false;
    // eligeVelocidad overwrites speedX with its draw; without this reset each life would draw from
    // the last one's result.
    speedX = originalSpeedX;
}

void MoverFragmentoMeteoro::onReturn() {
    onHandOut();
    // A fragment that has flown once keeps a full second of grace from then on.
    tiempoNoColisionCompis = 1;
    contadorParado = 0;
}

void MoverFragmentoMeteoro::eligeVelocidad() {
    const float s = speedX;
    // With s = 0.3, lane 1 draws from 0.2 to 0.3, lane 2 from -0.3 to -0.2, and the centre from
    // -0.1 to 0.1.
    if (posSalidaMeteoro == 1) speedX = Random::range(s / 1.5f, s);
    else if (posSalidaMeteoro == 2) speedX = Random::range(-s, -s / 1.5f);
    else speedX = Random::range(-s / 3.0f, s / 3.0f);
    posicionComprobada = true;
}

void MoverFragmentoMeteoro::onPhysicsStep() {
    if (PauseMenuController::pauseMenuEnabled) return;
    if (!posicionComprobada) eligeVelocidad();
    if (noColisionCompisTemporal) {
        contadorParado += Time::deltaTime();
        if (contadorParado > tiempoNoColisionCompis) {
            noColisionCompisTemporal = false;
            gameObject().tag = "Enemy";
        }
    }
    Vector3 p = transform().position();
    transform().setPosition({p.x + speedX, p.y, p.z + speedZ});
}
