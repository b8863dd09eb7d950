#include "game/enemies/EnemyKnockbackCollisionController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/enemies/AsteroidCollisionController.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/enemies/MoverNaveEnemiga.h"
#include "game/player/KnockbackSide.h"

void EnemyKnockbackCollisionController::buscaComponentes() {
    scriptVidaEnemigo = getComponent<EnemyLifeController>();
    scriptMovEnemigo = getComponent<MoverNaveEnemiga>();
}

void EnemyKnockbackCollisionController::onStart() { buscaComponentes(); }

void EnemyKnockbackCollisionController::onHandOut() {
    if (getComponent<EnemyLifeController>()) buscaComponentes();
}

void EnemyKnockbackCollisionController::golpea(Collider& other, float desplazamiento, bool soloX) {
    MoverNaveEnemiga* mov = scriptMovEnemigo.get();
    if (!mov || !scriptVidaEnemigo) return;
    const Transform& o = other.gameObject().transform();
    Vector3 p = transform().position(), op = o.position(), s = o.localScale();
    KnockbackSide lado = clasificaLado(p.x, p.z, op.x, op.z, s.x, s.z);
    if (soloX) mov->amplitude = -mov->amplitude;
    mov->XChange = p.x + lado.hx * desplazamiento;
    mov->ZChange = soloX ? p.z : p.z + lado.hz * desplazamiento;
    mov->colisionMuro = true;
    mov->collisionCurrentTime = 0;
}

void EnemyKnockbackCollisionController::SpaceshipKnockBackSystem(Collider& other, float desplazamiento) {
    golpea(other, desplazamiento, false);
}

void EnemyKnockbackCollisionController::SpaceshipKnockBackSystemX(Collider& other, float desplazamiento) {
    golpea(other, desplazamiento, true);
}

void EnemyKnockbackCollisionController::onTriggerEnter(Collider& other) {
    GameObject& otro = other.gameObject();
    EnemyLifeController* vida = scriptVidaEnemigo.get();
    if (otro.compareTag("EnemySeparator")) {
        // A separator hurts by what health it has left; one worn below zero hurts nothing (taken as it stands,
        // its negative health would heal the ship, and a few passes made enemies that could not be shot down).
        if (auto* separador = otro.getComponent<EnemyLifeController>()) {
            separador->GetDamage(0, false);
            if (vida && separador->enemyHealth > 0) vida->GetDamage(separador->enemyHealth, false);
        }
        SpaceshipKnockBackSystemX(other, 2 * desplazamientoColision);
    } else if (otro.compareTag("EnemyAsteroid")) {
        // A kill by an asteroid counts as the player's: it scores and may drop.
        if (auto* asteroide = otro.getComponent<AsteroidCollisionController>()) {
            const float embestida = asteroide->danyoColision; // read before the asteroid's own hit may end it
            if (auto* suVida = otro.getComponent<EnemyLifeController>()) suVida->GetDamage(0, false);
            if (vida) vida->GetDamage(embestida, true);
        }
        SpaceshipKnockBackSystem(other, desplazamientoColision);
    }
}
