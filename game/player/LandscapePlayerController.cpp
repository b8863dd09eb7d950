/*
 * Flies the ship one physics step at a time: each step runs the entry flight, the exit flight or
 * the player's steering, in that precedence. Steering advances a push first, then decides whether
 * the finger holds the ship, then lets finger and keys move it. colisionMuro marks a push toward
 * (XChange, ZChange), and while it is set neither finger nor keys move the ship. Bank and flames
 * are eased a little in each step, so several callers can pull on them in the same step.
 */
#include "game/player/LandscapePlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/bosses/LandsapeGameController.h"
#include "game/core/PSBoundariesOrthographic.h"
#include "game/core/PauseMenuController.h"
#include "game/player/ControlPuntoDeMira.h"
#include "game/player/LandscapePlayerLifeController.h"
#include "game/player/LandscapePlayerShooting.h"
#include "game/story/MasterDialogController.h"

namespace {
constexpr float kRayLength = 500.0f;
constexpr float kBank = 30.0f;
float facing() { return LandsapeGameController::NaveGirada ? 90.0f : 270.0f; }
} // namespace

void LandscapePlayerController::onStart() { prepara(); }
void LandscapePlayerController::onHandOut() { prepara(); }

// The stage controller starts the entry flight at spawn; preparation leaves it alone.
void LandscapePlayerController::prepara() {
    originaltempRestauraPos = tempRestauraPos;
    scriptControlaLimitesPantalla = getComponent<PSBoundariesOrthographic>();
    if (PSBoundariesOrthographic* limits = scriptControlaLimitesPantalla.get()) {
        Vector3 p = transform().position();
        // A ship prepared on or beyond an edge may stay outside; the entry flight withdraws this
        // once the ship is in.
        limits->permitirFueraPantalla = p.x >= xMax || p.x <= xMin || p.z >= zMax || p.z <= zMin;
    } else {
        Log::warningOnce({"LandscapePlayerController: '", gameObject().name, "' has no PSBoundariesOrthographic"});
    }
    const float a = facing();
    transform().setEulerAngles({0, a, a});
    emisionPropulsor.system = propulsorNave;
    emisionPropulsor2.system = propulsorNave2;
    tamanyoInicialParticulas = 5;
    // A ship handed out again may still carry a push or a finger from its last use.
    colisionMuro = false;
    dedoSobreNave = false;
    dedoTrasEmpuje_.release();
}

// Set anew in each step, so the roll targets follow a turn of the ship at once.
void LandscapePlayerController::girarLaNave() { rotacionZ = facing(); }

void LandscapePlayerController::onPhysicsStep() {
    if (PauseMenuController::pauseMenuEnabled) return;
    girarLaNave();

    // The blends run later in the step, so the flames show the size reached in the step before.
    emisionPropulsor.setRateOverTime(tamanyoActualParticulas);
    emisionPropulsor2.setRateOverTime(tamanyoActualParticulas);
    if (PSBoundariesOrthographic* limits = scriptControlaLimitesPantalla.get()) {
        xMin = limits->limiteIzq;
        xMax = limits->limiteDer;
        zMin = limits->limiteInf;
        zMax = limits->limiteSup;
    }

    if (inicioDelJuego) vueloEntrada();
    else if (FinalDelJuego) vueloSalida();
    else controlJugador();
}

void LandscapePlayerController::vueloEntrada() {
    float dt = Time::deltaTime();
    LandscapePlayerLifeController* life = getComponent<LandscapePlayerLifeController>();
    if (life) life->invencible = true;

    inicioFinCurrentTime += dt * 0.07f;
    Vector3 p = transform().position();
    // The fraction grows with time and applies to the distance still left, so the ship starts
    // gently. The target 0.5 lies beyond the finish at 0, which the ship therefore crosses instead
    // of creeping up to it.
    p.x = Mathf::lerp(p.x, 0.5f, inicioFinCurrentTime);
    transform().setPosition(p);
    blendFlames(tamanyoInicialParticulas + 50.0f, 10.0f);

    if (p.x > 0) {
        if (life) life->invencible = false;
        if (PSBoundariesOrthographic* limits = scriptControlaLimitesPantalla.get()) limits->permitirFueraPantalla = false;
        if (ControlPuntoDeMira* hint = muestraTap.get()) hint->enfocado = true;
        inicioDelJuego = false;
    }
}

void LandscapePlayerController::vueloSalida() {
    float dt = Time::deltaTime();
    inicioDelJuego = false;
    // The exit target lies 7 beyond the right edge, so the ship must be allowed outside.
    if (PSBoundariesOrthographic* limits = scriptControlaLimitesPantalla.get()) limits->permitirFueraPantalla = true;
    inicioFinCurrentTime += dt * 0.05f;

    Vector3 e = transform().eulerAngles();
    float newRoll = Mathf::lerpAngle(e.z, rotacionZ, dt * 4.0f);
    float newYaw = Mathf::lerpAngle(e.y, facing(), dt * 8.0f);
    transform().setEulerAngles({0, newYaw, newRoll});

    Vector3 p = transform().position();
    p.x = Mathf::lerp(p.x, xMax + 7.0f, inicioFinCurrentTime);
    transform().setPosition(p);
    blendFlames(tamanyoInicialParticulas + 50.0f, 10.0f);
}

void LandscapePlayerController::controlJugador() {
    // A stage resumed from a checkpoint fires without waiting for its opening.
    if (MasterDialogController::escenaActual == "QelPScene2-FP" && MasterDialogController::checkpointActual != 0)
        if (LandscapePlayerShooting* gun = LandscapePlayerShooting::instance.get()) gun->shootingIsActive = true;
    // The order matters: a push that ends here frees the steering in this same step, the finger
    // test sets what controlTactilNave() reads, and the keys start from the position the finger
    // left.
    CompruebaColisionLimitesFINAL();
    CompruebaPosicionTactil();
    controlTactilNave();
    controlesTeclado();
}

void LandscapePlayerController::CompruebaColisionLimitesFINAL() {
    if (!colisionMuro) return;
    // (0, 0) is what an ended push leaves, so a push there has nowhere to go: it ends at once rather than
    // holding the steering for good.
    if (XChange == 0 && ZChange == 0) {
        colisionMuro = false;
        return;
    }
    if (collisionCurrentTime <= collisionTimeToMove) {
        collisionCurrentTime += Time::deltaTime();
        // The growing fraction applies to what is left of the way, so the shove is strongest
        // early: with steps of 0.02 s and the default 0.2 s, the fractions 0.1 to 0.5 cover about
        // 85% of it in half the time.
        float t = collisionCurrentTime / collisionTimeToMove;
        Vector3 p = transform().position();
        p.x = Mathf::lerp(p.x, XChange, t);
        p.z = Mathf::lerp(p.z, ZChange, t);
        p.y = transform().localPosition().y;
        transform().setPosition(p);
    } else {
        // collisionCurrentTime is not set back here: a push that starts with it above
        // collisionTimeToMove ends in its first step.
        XChange = 0;
        ZChange = 0;
        colisionMuro = false;
    }
}

void LandscapePlayerController::CompruebaPosicionTactil() {
    if (Input::touchCount() <= 0) {
        dedoSobreNave = false;
        dedoTrasEmpuje_.release();
        return;
    }
    Touch touch = Input::getTouch(0);
    Camera* cam = Camera::main();
    // Without a camera the finger cannot be placed, so it counts as lifted.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled || !cam) {
        dedoSobreNave = false;
        dedoTrasEmpuje_.release();
        return;
    }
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

void LandscapePlayerController::tomaDedo(const Camera& cam, const Touch& touch) {
    dedoSobreNave = true;
    Vector3 ship = transform().position();
    // The ship's depth on screen is kept so that the finger's point in the world is taken at that
    // same depth.
    screenPoint = cam.worldToScreenPoint(ship);
    offset = ship - cam.screenToWorldPoint({touch.position.x, touch.position.y, screenPoint.z});
}

void LandscapePlayerController::controlTactilNave() {
    if (colisionMuro) {
        blendRoll(rotacionZ, 4.0f);
        // Repeated in each step of the push, since the finger test sets dedoSobreNave again
        // whenever the ray meets the ship.
        dedoTrasEmpuje_.pushed(dedoSobreNave);
        return;
    }
    if (Input::touchCount() <= 0) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    if (!dedoSobreNave) {
        if (!dedoTrasEmpuje_.retakes(Input::getTouch(0))) return;
        // The offset is measured anew from where the push left the ship; the old one would make it
        // jump.
        tomaDedo(*cam, Input::getTouch(0));
    }

    const bool izquierda = LandsapeGameController::NaveGirada;
    Touch touch = Input::getTouch(0);
    // While the ship is held its offset is renewed each step, so a third of the gap closes each
    // time. Facing right, 3 ahead of a still finger gives 3 / 1.5 + 0.5 = 2.5, then about 2.17,
    // settling at 1.5, where 1.5 / 1.5 + 0.5 is 1.5 again. Once the finger slides off onto
    // nothing, the last offset stays.
    Vector3 target = cam->screenToWorldPoint({touch.position.x, touch.position.y, screenPoint.z}) + offset / 1.5f;
    // The ship rests 1.5 ahead of the finger in the way it flies.
    target.x += izquierda ? -0.5f : 0.5f;

    Vector3 p = transform().position();
    // Climbing banks the ship one way whichever way it faces, so the bank's sign flips with the facing.
    const float banco = izquierda ? -kBank : kBank;
    // Facing right the resting roll is 270, so descending leans to 300 and climbing to 240; facing
    // left it is 90, with 60 and 120. The band of 0.02 keeps a trembling finger from rocking the
    // ship.
    if (p.z > target.z + 0.02f) {
        // Refilled so that controlesTeclado(), which runs next, does not level the ship against
        // this bank.
        tempRestauraPos = originaltempRestauraPos;
        blendRoll(rotacionZ + banco, 4.0f);
    } else if (p.z < target.z - 0.02f) {
        tempRestauraPos = originaltempRestauraPos;
        blendRoll(rotacionZ - banco, 4.0f);
    } else if (izquierda) {
        // Facing right, levelling is left to controlesTeclado() once its timer runs out.
        blendRoll(rotacionZ, 2.0f);
    }
    // Flying forward opens the flames, backing off closes them.
    const bool adelante = izquierda ? target.x < p.x : target.x > p.x;
    const bool atras = izquierda ? target.x > p.x : target.x < p.x;
    if (adelante) blendFlames(tamanyoInicialParticulas + 50.0f, 10.0f);
    else if (atras) blendFlames(tamanyoInicialParticulas - 10.0f, 10.0f);

    // Clamped after bank and flames are chosen, so a finger beyond an edge still leans the ship
    // toward it.
    target.x = Mathf::clamp(target.x, xMin, xMax);
    target.z = Mathf::clamp(target.z, zMin, zMax);
    target.y = yAxis;
    // Eases the ship in while Time::time() is below 0.5 (at 0.25 it goes half the way); after that
    // it lands on the target at once.
    float f = Mathf::clamp01(2.0f * Time::time());
    transform().setPosition({Mathf::lerp(p.x, target.x, f), yAxis, Mathf::lerp(p.z, target.z, f)});
}

// Runs during a push too; it only refuses to move the ship then.
void LandscapePlayerController::controlesTeclado() {
    float h = Input::getAxis("Horizontal");
    float v = Input::getAxis("Vertical");
    Vector3 p = transform().position();

    if (h > 0 && p.x < xMax && !colisionMuro) {
        // velocidad is a distance per physics step, not per second, so another step rate changes
        // the speed.
        p.x += velocidad;
        blendFlames(tamanyoInicialParticulas - 5.0f, 5.0f);
    } else if (h < 0 && p.x > xMin && !colisionMuro) {
        p.x -= velocidad;
        blendFlames(tamanyoInicialParticulas + 5.0f, 5.0f);
    } else {
        // This also runs while a finger steers, but its pull toward 5 at rate 2 is outweighed by
        // the finger's pull toward 55 at rate 10.
        blendFlames(tamanyoInicialParticulas, 2.0f);
    }

    if (v > 0 && p.z < zMax && !colisionMuro) {
        p.z += velocidad;
        blendRoll(rotacionZ + kBank, 4.0f);
    } else if (v < 0 && p.z > zMin && !colisionMuro) {
        p.z -= velocidad;
        blendRoll(rotacionZ - kBank, 4.0f);
    } else {
        // Counts down while no key banks the ship; levelling waits until it runs out.
        tempRestauraPos -= Time::deltaTime();
        if (tempRestauraPos <= 0) blendRoll(rotacionZ, 4.0f);
    }
    transform().setPosition(p);
}

float LandscapePlayerController::roll() const { return transform().eulerAngles().z; }

// Only the roll changes: the yaw belongs to the life component's wobble and turn.
void LandscapePlayerController::setRoll(float newRoll) {
    float yaw = transform().eulerAngles().y;
    transform().setEulerAngles({0, yaw, newRoll});
}

void LandscapePlayerController::blendRoll(float target, float rate) {
    // Covers a share of the angle left: at rate 4 and a step of 0.02 s that is 8%, so 270 toward
    // 300 gives 272.4.
    setRoll(Mathf::lerpAngle(roll(), target, Time::deltaTime() * rate));
}

void LandscapePlayerController::blendFlames(float target, float rate) {
    tamanyoActualParticulas = Mathf::lerp(tamanyoActualParticulas, target, Time::deltaTime() * rate);
}
