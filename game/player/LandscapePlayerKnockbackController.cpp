#include "game/player/LandscapePlayerKnockbackController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/player/KnockbackSide.h"
#include "game/player/LandscapePlayerController.h"
#include "game/player/LandscapePlayerLifeController.h"

// A step that needs the push target, the invulnerability timer or the beaten-boss flag runs only when the
// landscape ship's movement or life class carries that field; otherwise it is skipped.
namespace {
template <class M>
void iniciaEmpuje(M& mov, float x, float z) {
    if constexpr (requires { mov.XChange; mov.ZChange; mov.colisionMuro; mov.collisionCurrentTime; }) {
        mov.XChange = x;
        mov.ZChange = z;
        mov.colisionMuro = true;
        mov.collisionCurrentTime = 0;
    } else {
        (void)mov, (void)x, (void)z;
    }
}
template <class L>
bool temporizadorCorriendo(const L& vida) {
    if constexpr (requires { vida.tempInvencible; }) return vida.tempInvencible > 0;
    else return false;
}
template <class M>
bool jefeFinalEliminado(const M& mov) {
    if constexpr (requires { mov.JefeFinalEliminado; }) return mov.JefeFinalEliminado;
    else return false;
}
} // namespace

void LandscapePlayerKnockbackController::buscaComponentes() {
    scriptVidaJugador = getComponent<LandscapePlayerLifeController>();
    scriptMovJugador = getComponent<LandscapePlayerController>();
}

void LandscapePlayerKnockbackController::onStart() { buscaComponentes(); }
void LandscapePlayerKnockbackController::onHandOut() { buscaComponentes(); }
void LandscapePlayerKnockbackController::onReturn() {}

void LandscapePlayerKnockbackController::empuja(Collider& other, float factorX, float factorZ, float distancia) {
    LandscapePlayerController* mov = scriptMovJugador.get();
    if (!scriptVidaJugador || !mov) return;
    const Transform& o = other.gameObject().transform();
    Vector3 p = transform().position(), op = o.position(), s = o.localScale();
    KnockbackSide lado = clasificaLado(p.x, p.z, op.x, op.z, s.x, s.z);
    iniciaEmpuje(*mov, p.x + factorX * lado.hx * distancia, p.z + factorZ * lado.hz * distancia);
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
    const bool jefeVencido = mov && jefeFinalEliminado(*mov);

    if (otro.tagContains("Limite")) {
        // Walls shove the ship even right after another hit. Their own collision damage joins with the
        // landscape stage's walls; once the boss is beaten they only scratch.
        if (vida && jefeVencido) vida->GetDamage(0.001f);
        SpaceshipKnockBackSystemZ(other, 2 * desplazamientoColision);
    } else if (otro.tagContains("Snake")) {
        if (!vida || temporizadorCorriendo(*vida)) return;
        // The snake's body and head damage join with the snake boss.
        if (jefeVencido) vida->GetDamage(0.001f);
        SpaceshipKnockBackSystem(other, desplazamientoColision);
    }
}
