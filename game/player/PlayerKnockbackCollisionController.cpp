#include "game/player/PlayerKnockbackCollisionController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/allies/AllyLifeController.h"
#include "game/allies/AllyMovementController.h"
#include "game/bosses/RipperShipCollisionController.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/player/KnockbackSide.h"
#include "game/player/PlayerLifeController.h"
#include "game/player/PortraitPlayerController.h"

void PlayerKnockbackCollisionController::buscaComponentes() {
    scriptVidaJugador = getComponent<PlayerLifeController>();
    scriptMovJugador = getComponent<PortraitPlayerController>();
}

void PlayerKnockbackCollisionController::onStart() { buscaComponentes(); }
void PlayerKnockbackCollisionController::onHandOut() { buscaComponentes(); }
void PlayerKnockbackCollisionController::onReturn() {}

// hx and hz from clasificaLado give the direction, and the factors scale it per axis. The target
// is measured from the ship's position at the moment of contact.
void PlayerKnockbackCollisionController::empuja(Collider& other, float factorX, float factorZ, float distancia) {
    PortraitPlayerController* mov = scriptMovJugador.get();
    if (!scriptVidaJugador || !mov) return;
    const Transform& o = other.gameObject().transform();
    Vector3 p = transform().position(), op = o.position(), s = o.localScale();
    KnockbackSide lado = clasificaLado(p.x, p.z, op.x, op.z, s.x, s.z);
    // A new push replaces one under way; the limits pull the ship back inside the screen.
    mov->XChange = p.x + factorX * lado.hx * distancia;
    mov->ZChange = p.z + factorZ * lado.hz * distancia;
    mov->colisionMuro = true;
    mov->collisionCurrentTime = 0;
}

void PlayerKnockbackCollisionController::SpaceshipKnockBackSystem(Collider& other, float distancia) {
    // Sideways shoves are stronger here: a distance of 2 asks for 3 units times hx along X and 2
    // times hz along Z.
    empuja(other, 1.5f, 1.0f, distancia);
}
void PlayerKnockbackCollisionController::SpaceshipKnockBackSystemX(Collider& other, float distancia) {
    empuja(other, 1.0f, 0.0f, distancia);
}
void PlayerKnockbackCollisionController::SpaceshipKnockBackSystemZ(Collider& other, float distancia) {
    empuja(other, 0.0f, 2.0f, distancia);
}

void PlayerKnockbackCollisionController::tocaAliado(AllyLifeController& aliado) {
    // A wingman at rest or without a flight of its own only flashes; a flying one is spared on "Normal", and on
    // "Original" a ram costs it half a point, or everything once its entry is over. The ship pays 0.5 each time.
    AllyMovementController* vuelo = aliado.scriptMovimientoaliado.get();
    if (!vuelo || vuelo->reposoNave) aliado.GetDamage(0.001f);
    else if (QelNewGameMenuController::dificultadActual == "Original")
        aliado.GetDamage(vuelo->finIntroEscena ? aliado.MAXAllyHealth : 0.5f);
    if (PlayerLifeController* vida = scriptVidaJugador.get()) vida->GetDamage(0.5f);
}

void PlayerKnockbackCollisionController::onTriggerEnter(Collider& other) {
    GameObject& otro = other.gameObject();
    PlayerLifeController* vida = scriptVidaJugador.get();
    // The invulnerability timer shields the ship from these contacts entirely, push included.
    const bool vulnerable = vida && vida->tempInvencible <= 0;

    if (otro.compareTag("Ally")) {
        if (auto* aliado = otro.getComponent<AllyLifeController>()) tocaAliado(*aliado);
        SpaceshipKnockBackSystem(other, desplazamientoColision);
    } else if (otro.compareTag("EnemySeparator")) {
        // A separator hurts by what health it has left; one worn below zero hurts nothing, as it hurts no enemy
        // (its negative health would heal the ship).
        if (auto* enemigo = otro.getComponent<EnemyLifeController>()) {
            enemigo->GetDamage(0, false);
            if (vida && enemigo->enemyHealth > 0) vida->GetDamage(enemigo->enemyHealth);
        }
        SpaceshipKnockBackSystemX(other, 2 * desplazamientoColision);
    } else if (otro.compareTag("SpecialEnemy")) {
        if (!vulnerable) return;
        if (auto* enemigo = otro.getComponent<EnemyLifeController>()) {
            enemigo->GetDamage(0, false);
            vida->GetDamage(0.5f * enemigo->enemyHealth);
        }
        SpaceshipKnockBackSystem(other, 2 * desplazamientoColision);
    } else if (otro.compareTag("EnemyAsteroid")) {
        if (!vulnerable) return;
        if (auto* enemigo = otro.getComponent<EnemyLifeController>()) {
            enemigo->GetDamage(0, false);
            vida->GetDamage(enemigo->enemyHealth);
        }
        SpaceshipKnockBackSystem(other, desplazamientoColision);
    } else if (otro.compareTag("EnemyRipperFinalBoss")) {
        if (!vulnerable) return;
        if (auto* casco = otro.getComponent<RipperShipCollisionController>()) vida->GetDamage(casco->danyoColision);
        SpaceshipKnockBackSystemZ(other, desplazamientoColision);
    }
}
