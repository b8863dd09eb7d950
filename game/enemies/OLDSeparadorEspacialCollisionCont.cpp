/*
 * Sorts what enters the separator's trigger by tag. The player and enemies take danyoColision, and
 * the player and enemy ships are also pushed sideways through their own movers. A player's shot
 * does no more than make the separator flash.
 */
#include "game/enemies/OLDSeparadorEspacialCollisionCont.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/enemies/MoverNaveEnemiga.h"
#include "game/player/PlayerLifeController.h"
#include "game/player/PortraitPlayerController.h"

namespace {
// Sets a target instead of moving the object: MoverNaveEnemiga glides to it while colisionMuro is
// set. From x = 3 with dx = 2, XChange becomes 5 and z is held at its value on contact.
template <class Mov>
void empujaX(Mov& mov, Vector3 desde, float dx) {
    mov.XChange = desde.x + dx;
    mov.ZChange = desde.z;
    mov.colisionMuro = true;
    // Restarts the glide, so a contact during an earlier push gets its full time.
    mov.collisionCurrentTime = 0;
}
} // namespace

void OLDSeparadorEspacialCollisionCont::onTriggerEnter(Collider& other) {
    GameObject& otro = other.gameObject();
    if (otro.compareTag("limiteEscenario")) return;
    // The separator's life may sit on a parent: the bar's collider is often a child of its body.
    EnemyLifeController* separador = getComponentInParent<EnemyLifeController>();
    auto destello = [separador] {
        if (separador) separador->GetDamage(0, false);
    };
    if (otro.compareTag("Player")) {
        destello();
        if (auto* vida = otro.getComponent<PlayerLifeController>()) vida->GetDamage(danyoColision);
        if (auto* mov = otro.getComponent<PortraitPlayerController>())
            empujaX(*mov, otro.transform().position(), desplazamientoColisionX);
    } else if (otro.compareTag("DisparoJugador")) {
        destello();
    } else if (otro.tagContains("Enemy")) {
        destello();
        if (auto* vida = otro.getComponent<EnemyLifeController>()) vida->GetDamage(danyoColision, false);
        // Asteroids carry an "Enemy" tag too, so they are hurt above but leave before the push.
        if (otro.compareTag("EnemyAsteroid")) return;
        if (auto* mov = otro.getComponent<MoverNaveEnemiga>())
            empujaX(*mov, otro.transform().position(), -desplazamientoColisionX);
    }
}
