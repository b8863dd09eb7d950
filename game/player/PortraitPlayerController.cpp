/*
 * Moves the portrait ship once per physics step in one of three modes: the entry flight, the exit
 * flight, or play under finger and keyboard. In play the order matters: a knockback push moves the
 * ship first, then the finger is judged, then touch steering and the keyboard act, both held off
 * while colisionMuro is set. Outside code starts a push by filling XChange, ZChange and
 * colisionMuro and zeroing collisionCurrentTime. Roll and flame size are blended a little each
 * step, and the flame size reaches the emitters at the start of the next step.
 */
#include "game/player/PortraitPlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/core/Time.h"
#include "game/core/PSBoundariesOrthographic.h"
#include "game/core/PauseMenuController.h"
#include "game/player/ControlPuntoDeMira.h"
#include "game/player/PlayerLifeController.h"
#include "game/player/PlayerShooting.h"

namespace {
constexpr float kRayLength = 500.0f;
// Degrees of bank to either side when the ship moves sideways at full tilt.
constexpr float kMaxRoll = 65.0f;
} // namespace

void PortraitPlayerController::onStart() { prepara(); }
void PortraitPlayerController::onHandOut() { prepara(); }

void PortraitPlayerController::prepara() {
    originaltempRestauraPos = tempRestauraPos;
    scriptControlaLimitesPantalla = getComponent<PSBoundariesOrthographic>();
    if (PSBoundariesOrthographic* limits = scriptControlaLimitesPantalla.get()) {
        // Before the first step the rectangle is all zeros, so a fresh ship counts as outside.
        Vector3 p = transform().position();
        limits->permitirFueraPantalla = p.x >= xMax || p.x <= xMin || p.z >= zMax || p.z <= zMin;
    } else {
        Log::warningOnce({"PortraitPlayerController: '", gameObject().name, "' has no PSBoundariesOrthographic"});
    }
    transform().setEulerAngles({0, 180, 0});
    emisionPropulsor.system = propulsorNave;
    emisionPropulsor2.system = propulsorNave2;
    tamanyoInicialParticulas = 5;
    colisionMuro = false;
    dedoSobreNave = false;
    dedoTrasEmpuje_.release();
    // Every start or hand-out begins with the entry flight; vueloEntrada clears this when the ship
    // is in place.
    inicioDelJuego = true;
}

void PortraitPlayerController::onPhysicsStep() {
    if (PauseMenuController::pauseMenuEnabled) return;

    emisionPropulsor.setRateOverTime(tamanyoActualParticulas);
    emisionPropulsor2.setRateOverTime(tamanyoActualParticulas);

    // Read before the flights and the steering, which all work from these copies; without the
    // component the old values stay.
    if (PSBoundariesOrthographic* limits = scriptControlaLimitesPantalla.get()) {
        xMin = limits->limiteIzq;
        xMax = limits->limiteDer;
        zMin = limits->limiteInf;
        zMax = limits->limiteSup;
    }

    if (inicioDelJuego) {
        vueloEntrada();
    } else if (FinalDelJuego) {
        vueloSalida();
    } else if (!bloquearMovimientoJugador) {
        CompruebaColisionLimitesFINAL();
        CompruebaPosicionTactil();
        controlTactilNave();
        if (!colisionMuro) movimientoTeclado();
    }
}

// The flights call this on every step, so a weapon switched on during one is off again at the next
// step.
void PortraitPlayerController::apagaArma() {
    if (PlayerShooting* gun = PlayerShooting::instance.get()) gun->shootingIsActive = false;
}

void PortraitPlayerController::vueloEntrada() {
    float dt = Time::deltaTime();
    apagaArma();
    dedoSobreNave = false;
    PlayerLifeController* life = getComponent<PlayerLifeController>();
    // Repeated on each step because PlayerLifeController::onFrame clears the flag whenever its
    // timer is at zero.
    if (life) life->invencible = true;

    // The growing factor applies to the distance still left, so the approach starts gently and
    // gathers pace.
    inicioFinCurrentTime += dt * 0.025f;
    Vector3 p = transform().position();
    p.z = Mathf::lerp(p.z, zMin + 2.0f, inicioFinCurrentTime);
    transform().setPosition(p);

    tamanyoActualParticulas = Mathf::lerp(tamanyoActualParticulas, tamanyoInicialParticulas + 10.0f, dt * 10.0f);

    // The blend only closes in on its goal, so arrival counts half a unit early: with zMin = -10
    // it aims at -8 and ends above -8.5.
    if (p.z > zMin + 1.5f) {
        if (life) life->invencible = false;
        if (PSBoundariesOrthographic* limits = scriptControlaLimitesPantalla.get()) limits->permitirFueraPantalla = false;
        if (ControlPuntoDeMira* hint = muestraTap.get()) hint->enfocado = true;
        inicioDelJuego = false;
    }
}

void PortraitPlayerController::vueloSalida() {
    float dt = Time::deltaTime();
    apagaArma();
    if (PSBoundariesOrthographic* limits = scriptControlaLimitesPantalla.get()) limits->permitirFueraPantalla = true;
    blendFlames(tamanyoInicialParticulas + 5.0f, 20.0f);

    Vector3 p = transform().position();
    // Leaves by the side the ship is already on; at exactly x = 0 it goes left.
    float s = p.x > 0 ? 1.0f : -1.0f;
    // The exit flight levels the yaw back to straight ahead.
    float newRoll = Mathf::lerpAngle(roll(), kMaxRoll * s, dt * 4.0f);
    transform().setEulerAngles({0, 180, newRoll});
    transform().setPosition(Vector3::moveTowards(p, {10.0f * s, yAxis, 0}, dt * 12.0f));
}

void PortraitPlayerController::CompruebaColisionLimitesFINAL() {
    if (!colisionMuro) return;
    // (0, 0) is what an ended push leaves, so a push there has nowhere to go: it ends at once rather than
    // holding the steering for good.
    if (XChange == 0 && ZChange == 0) {
        colisionMuro = false;
        return;
    }
    if (collisionCurrentTime <= collisionTimeToMove) {
        collisionCurrentTime += Time::deltaTime();
        // The blend starts from the present position, not from where the push began. With a
        // duration of 0.2 s and steps of 0.02 s, the first two steps cover 0.1 and then 0.2 of
        // what is left, 28% of the way together.
        float t = collisionCurrentTime / collisionTimeToMove;
        Vector3 p = transform().position();
        p.x = Mathf::lerp(p.x, XChange, t);
        p.z = Mathf::lerp(p.z, ZChange, t);
        p.y = transform().localPosition().y;
        transform().setPosition(p);
    } else {
        XChange = 0;
        ZChange = 0;
        // Touch steering and keyboard run later in the same step, so control is back at once.
        colisionMuro = false;
    }
}

// Decides whether the first finger steers the ship and records its offset; controlTactilNave does
// the moving. Lifting the finger or losing the camera drops all finger state, so a later touch
// starts afresh.
void PortraitPlayerController::CompruebaPosicionTactil() {
    if (Input::touchCount() <= 0) {
        dedoSobreNave = false;
        arrastreRelativo_ = false;
        dedoTrasEmpuje_.release();
        return;
    }
    Touch touch = Input::getTouch(0);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        dedoSobreNave = false;
        arrastreRelativo_ = false;
        dedoTrasEmpuje_.release();
        return;
    }
    Camera* cam = Camera::main();
    if (!cam) {
        dedoSobreNave = false;
        arrastreRelativo_ = false;
        dedoTrasEmpuje_.release();
        return;
    }
    if (Preferences::current().dragAnywhere) {
        // The offset is taken once, where the finger lands, and kept for as long as it stays down.
        if (touch.phase == TouchPhase::Began || !arrastreRelativo_) {
            tomaDedo(*cam, touch);
            arrastreRelativo_ = true;
        }
        dedoSobreNave = true;
        return;
    }
    // Makes a finger that is already down take a new offset if dragAnywhere is switched on during
    // the touch.
    arrastreRelativo_ = false;
    RaycastHit hit;
    const bool tocado =
        Physics::raycast(cam->screenPointToRay({touch.position.x, touch.position.y, 0}), hit, kRayLength);
    const bool sobreNave = tocado && hit.collider && hit.collider->gameObject().compareTag("Player");
    if (sobreNave) dedoTrasEmpuje_.release();
    // A finger held through a push steers as if it were on the ship, whatever its ray meets.
    if (sobreNave || (dedoSobreNave && dedoTrasEmpuje_.held())) {
        tomaDedo(*cam, touch);
    } else if (tocado && !dedoTrasEmpuje_.held()) {
        dedoSobreNave = false; // something else under the finger; a miss leaves the finger where it was
    }
}

void PortraitPlayerController::tomaDedo(const Camera& cam, const Touch& touch) {
    dedoSobreNave = true;
    Vector3 ship = transform().position();
    // The ship's screen depth is kept in screenPoint.z, and controlTactilNave unprojects the
    // finger at that same depth. A call must therefore come before any steering, or the offset and
    // the target would lie at different depths.
    screenPoint = cam.worldToScreenPoint(ship);
    offset = ship - cam.screenToWorldPoint({touch.position.x, touch.position.y, screenPoint.z});
}

void PortraitPlayerController::controlTactilNave() {
    if (colisionMuro) {
        blendRoll(0, 4.0f);
        dedoTrasEmpuje_.pushed(dedoSobreNave);
        // A relative finger takes its offset again once the push is over, so the push is not undone.
        arrastreRelativo_ = false;
        return;
    }
    if (Input::touchCount() <= 0) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    // The finger is not on the ship: unless dedoTrasEmpuje_ accepts it after a push, touch moves
    // nothing in this step.
    if (!dedoSobreNave) {
        if (!dedoTrasEmpuje_.retakes(Input::getTouch(0))) return;
        tomaDedo(*cam, Input::getTouch(0));
    }

    Touch touch = Input::getTouch(0);
    Vector3 target = cam->screenToWorldPoint({touch.position.x, touch.position.y, screenPoint.z});
    if (arrastreRelativo_) {
        target = target + offset;
    } else {
        // Only two thirds of the offset is kept, drawing the ship towards the finger: with the
        // finger at x = 1 and the ship at 1.6, the offset 0.6 gives a target of 1.4. The extra 0.5
        // in z puts the target further up the field.
        target = target + offset / 1.5f;
        target.z += 0.5f;
    }

    Vector3 p = transform().position();
    // A target at or beyond a side limit levels the ship instead of banking it against the edge.
    // Inside the limits, a gap of 0.02 or less counts as no movement, which keeps the roll from
    // flickering.
    if (target.x >= xMax || target.x <= xMin) {
        blendRoll(0, 2.0f);
    } else if (p.x < target.x - 0.02f) {
        // movimientoTeclado runs next and levels the roll once this timer is spent, so it is
        // rewound to protect the bank.
        tempRestauraPos = originaltempRestauraPos;
        blendRoll(kMaxRoll, 4.0f);
    } else if (p.x > target.x + 0.02f) {
        tempRestauraPos = originaltempRestauraPos;
        blendRoll(-kMaxRoll, 4.0f);
    } else {
        blendRoll(0, 4.0f);
    }

    // Compared before the clamp below, so a finger held beyond the upper or lower limit still
    // changes the flames.
    if (target.z < p.z) blendFlames(tamanyoInicialParticulas - 10.0f, 10.0f);
    else if (target.z > p.z) blendFlames(tamanyoInicialParticulas + 5.0f, 20.0f);

    target.x = Mathf::clamp(target.x, xMin, xMax);
    target.z = Mathf::clamp(target.z, zMin, zMax);
    target.y = yAxis;

    // Early in the app's life the ship trails the finger; after half a second it takes the target at once.
    float f = Mathf::clamp01(2.0f * Time::time());
    transform().setPosition({Mathf::lerp(p.x, target.x, f), yAxis, Mathf::lerp(p.z, target.z, f)});
}

// Only the sign of each axis counts: velocidad is a fixed distance per physics step, not scaled by
// time.
void PortraitPlayerController::movimientoTeclado() {
    float h = Input::getAxis("Horizontal");
    float v = Input::getAxis("Vertical");
    Vector3 p = transform().position();

    if (p.x >= xMax || p.x <= xMin) blendRoll(0, 1.0f);

    // The limit is tested before the move, so a step can end past it by less than velocidad; from
    // there only the way back is open.
    if (h > 0 && p.x < xMax) {
        p.x += velocidad;
        blendRoll(kMaxRoll, 4.0f);
    } else if (h < 0 && p.x > xMin) {
        p.x -= velocidad;
        blendRoll(-kMaxRoll, 4.0f);
    } else {
        // With no sideways key the bank is held until the timer runs out, then levelled.
        tempRestauraPos -= Time::deltaTime();
        if (tempRestauraPos <= 0) blendRoll(0, 4.0f);
    }

    if (v > 0 && p.z < zMax) {
        p.z += velocidad;
        blendFlames(tamanyoInicialParticulas + 5.0f, 5.0f);
    } else if (v < 0 && p.z > zMin) {
        p.z -= velocidad;
        blendFlames(tamanyoInicialParticulas - 5.0f, 5.0f);
    } else {
        blendFlames(tamanyoInicialParticulas, 4.0f);
    }
    transform().setPosition(p);
}

float PortraitPlayerController::roll() const { return transform().eulerAngles().z; }

// Only the roll changes: the yaw belongs to the hit wobble.
void PortraitPlayerController::setRoll(float newRoll) {
    float yaw = transform().eulerAngles().y;
    transform().setEulerAngles({0, yaw, newRoll});
}

void PortraitPlayerController::blendRoll(float target, float rate) {
    // lerpAngle takes the short way round, so a roll read back as 295 still counts as -65. With a
    // step of 0.02 s and rate 4, each call covers 8% of the remaining angle: from 0 towards 65 the
    // first gives 5.2.
    setRoll(Mathf::lerpAngle(roll(), target, Time::deltaTime() * rate));
}

void PortraitPlayerController::blendFlames(float target, float rate) {
    // Closes a share of the gap in the same way: from 5 towards 10 at rate 20, a step of 0.02 s
    // gives 7.
    tamanyoActualParticulas = Mathf::lerp(tamanyoActualParticulas, target, Time::deltaTime() * rate);
}
