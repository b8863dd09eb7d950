/*
 * Turns trigger contacts of the landscape ship into damage and a shove. onTriggerEnter chooses the
 * damage from the touched object's tag and components and passes it to the life component, then
 * asks empuja for a push. The push is not carried out here: empuja leaves a target position, a
 * raised flag and a zeroed timer in the movement component. Both components are looked up at start
 * and again at hand-out, and if either is missing no push is set up.
 */
#include "game/player/LandscapePlayerKnockbackController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/bosses/SpaceSnakeBodyCollisionController.h"
#include "game/bosses/SpaceSnakeHeadCollisionController.h"
#include "game/player/KnockbackSide.h"
#include "game/player/LandscapeCollisionLimites.h"
#include "game/player/LandscapePlayerController.h"
#include "game/player/LandscapePlayerLifeController.h"

namespace {
// Once the stage's boss is beaten, touching anything only scratches the ship.
constexpr float kDanyoSimbolico = 0.001f;
} // namespace

void LandscapePlayerKnockbackController::buscaComponentes() {
    scriptVidaJugador = getComponent<LandscapePlayerLifeController>();
    scriptMovJugador = getComponent<LandscapePlayerController>();
}

void LandscapePlayerKnockbackController::onStart() { buscaComponentes(); }
void LandscapePlayerKnockbackController::onHandOut() { buscaComponentes(); }
void LandscapePlayerKnockbackController::onReturn() {}

// clasificaLado supplies hx and hz from the two positions and the other object's scale, and the
// factors weight the axes. A factor of 0 makes the target equal the present coordinate, so no push
// is asked for on that axis.
void LandscapePlayerKnockbackController::empuja(Collider& other, float factorX, float factorZ, float distancia) {
    LandscapePlayerController* mov = scriptMovJugador.get();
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

void LandscapePlayerKnockbackController::SpaceshipKnockBackSystem(Collider& other, float distancia) {
    empuja(other, 1.0f, 1.0f, distancia);
}
void LandscapePlayerKnockbackController::SpaceshipKnockBackSystemZ(Collider& other, float distancia) {
    empuja(other, 0.0f, 0.5f, distancia);
}

void LandscapePlayerKnockbackController::onTriggerEnter(Collider& other) {
    GameObject& otro = other.gameObject();
    LandscapePlayerLifeController* vida = scriptVidaJugador.get();
    LandscapePlayerController* mov = scriptMovJugador.get();
    const bool jefeVencido = mov && mov->JefeFinalEliminado;

    if (otro.tagContains("Limite")) {
        // Walls shove the ship even right after another hit; the life component filters the damage.
        if (vida) {
            if (jefeVencido) vida->GetDamage(kDanyoSimbolico);
            else if (auto* muro = otro.getComponent<LandscapeCollisionLimites>()) vida->GetDamage(muro->danyoColision);
            else Log::missingReference(otro.name, "LandscapeCollisionLimites");
        }
        // With the default displacement of 2 this passes 4, which the Z factor of 0.5 turns into 2
        // units times hz.
        SpaceshipKnockBackSystemZ(other, 2 * desplazamientoColision);
    } else if (otro.tagContains("Snake")) {
        // The timer is read before GetDamage starts it, so the hit that opens the invulnerable
        // spell still shoves the ship; contacts during the spell neither hurt nor push.
        if (!vida || vida->tempInvencible > 0) return;
        if (jefeVencido) {
            vida->GetDamage(kDanyoSimbolico);
        } else {
            // If an object carries both components, a first hit the ship survives sets invencible,
            // and the second call is refused.
            if (auto* cuerpo = otro.getComponent<SpaceSnakeBodyCollisionController>()) vida->GetDamage(cuerpo->danyoColision);
            if (auto* cabeza = otro.getComponent<SpaceSnakeHeadCollisionController>()) vida->GetDamage(cabeza->danyoColision);
        }
        SpaceshipKnockBackSystem(other, desplazamientoColision);
    }
}
