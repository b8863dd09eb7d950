#include "game/enemies/EnemyCollisionController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/allies/AllyLifeController.h"
#include "game/enemies/EnemyKnockbackCollisionController.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/player/LandscapePlayerLifeController.h"
#include "game/player/PlayerLifeController.h"

void EnemyCollisionController::tomaDanyoDeVida() {
    if (auto* vida = getComponent<EnemyLifeController>()) danyoColision = vida->originalEnemyHealth;
}

void EnemyCollisionController::onStart() { tomaDanyoDeVida(); }
void EnemyCollisionController::onHandOut() { tomaDanyoDeVida(); }

void EnemyCollisionController::onTriggerEnter(Collider& other) {
    GameObject& otro = other.gameObject();
    // New fragments of a burst, shots and the field's volume are no bodies to collide with.
    if (otro.compareTag("limiteEscenario") || otro.compareTag("EnemyFragment") || otro.compareTag("EnemyShoot") ||
        otro.compareTag("DisparoAliado"))
        return;
    if (otro.tagContains("Enemy")) chocaConEnemigo(otro);
    else if (otro.compareTag("Player")) chocaConJugador(otro);
    else if (otro.compareTag("Ally")) chocaConAliado(otro);
}

void EnemyCollisionController::chocaConEnemigo(GameObject& otro) {
    if (otro.compareTag("EnemyAsteroid")) {
        // Ships that can be knocked leave asteroids to their knockback; the rest break on them, for no score.
        if (getComponent<EnemyKnockbackCollisionController>()) return;
        if (auto* vida = getComponent<EnemyLifeController>()) vida->GetDamage(vida->enemyHealth, false);
        return;
    }
    if (auto* suVida = otro.getComponent<EnemyLifeController>()) suVida->GetDamage(danyoColision, false);
}

void EnemyCollisionController::mitadSiEsNave() {
    // A ship's ram spends itself: it deals half of its strength from now until its next hand-out.
    if (gameObject().nameContains("EnemyShip")) danyoColision *= 0.5f;
}

void EnemyCollisionController::chocaConJugador(GameObject& jugador) {
    if (auto* vida = getComponent<EnemyLifeController>())
        vida->GetDamage(gameObject().compareTag("SpecialEnemy") ? danyoColision * 0.5f : danyoColision, false);
    mitadSiEsNave();
    if (auto* p = jugador.getComponent<PlayerLifeController>()) p->GetDamage(danyoColision);
    if (auto* l = jugador.getComponent<LandscapePlayerLifeController>()) l->GetDamage(danyoColision);
}

void EnemyCollisionController::chocaConAliado(GameObject& aliado) {
    if (auto* vida = getComponent<EnemyLifeController>()) vida->GetDamage(danyoColision, false);
    mitadSiEsNave();
    if (auto* vida = aliado.getComponent<AllyLifeController>()) vida->GetDamage(vida->danyoSegunDificultad(danyoColision));
}
