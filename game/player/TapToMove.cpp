/*
 * A new press stores endPoint and raises flag; the following frames move the ship toward it,
 * banking and changing the flames, until arrival lowers flag. The limits measured once in onStart
 * bound the destination, and onLateFrame applies the same bounds to the ship after the frame's
 * move.
 */
#include "game/player/TapToMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/core/PauseMenuController.h"
#include "game/core/ScreenCorner.h"

namespace {
constexpr float kMaxRoll = 65.0f;
} // namespace

void TapToMove::onStart() {
    MainCamera = Camera::main();
    transform().setEulerAngles({0, 180, 0});
    if (Camera* cam = MainCamera.get()) {
        screenBounds = esquinaPantalla(*cam);
    } else {
        Log::warningOnce({"TapToMove: no main camera; '", gameObject().name, "' stays where it is"});
    }
    if (Collider* col = getComponent<Collider>()) {
        Vector3 half = col->bounds().extents;
        objectWidth = half.x;
        objectHeight = half.y;
    }
    // The rectangle is mirrored about 0, which presumes a view centred on the field. A corner of
    // (6, 20), half sizes of 1 and a margin of 10.5 give x from -5 to 5 and z from -8.5 to 8.5.
    limiteDer = screenBounds.x - objectWidth;
    limiteIzq = -limiteDer;
    limiteSup = screenBounds.y - objectHeight - taraBoundsY;
    limiteInf = -limiteSup;
    emisionPropulsor.system = propulsorNave;
    emisionPropulsor2.system = propulsorNave2;
}

void TapToMove::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    emisionPropulsor.setRateOverTime(tamanyoActualParticulas);
    emisionPropulsor2.setRateOverTime(tamanyoActualParticulas);
    buscaDestino();

    Vector3 p = transform().position();
    // Reached when the ship stands on its destination. Comparing only the two points' distances from the origin
    // would also stop the ship short of any destination mirrored about the centre of the field.
    const float lejos = (endPoint - p).magnitude();
    // The distance test also guards the division in the next line against zero.
    if (flag && !Mathf::approximately(lejos, 0)) {
        // Dividing by the distance makes the step constant: with duration 50 and 4 units to go the
        // fraction is 0.005, a move of 0.02, the same as from any farther point. It counts frames,
        // not time.
        transform().setPosition(Vector3::lerp(p, endPoint, 1.0f / (duration * lejos)));
        // With equal x neither branch runs, and the ship keeps the roll it has.
        if (endPoint.x > p.x) blendRoll(kMaxRoll, 4);
        else if (endPoint.x < p.x) blendRoll(-kMaxRoll, 4);
        if (endPoint.z < p.z) blendFlames(tamanyoInicialParticulas - 10, 10);
        else if (endPoint.z > p.z) blendFlames(tamanyoInicialParticulas + 10, 10);
        return;
    }
    // Idle frames come here too, which lets roll and flames go on settling after the arrival.
    flag = false;
    blendRoll(0, 4);
    blendFlames(tamanyoInicialParticulas, 2);
}

// A new touch or press picks the destination: the point of the field under it, inside the ship's rectangle.
void TapToMove::buscaDestino() {
    // Only the frame in which the first touch begins counts, so dragging the finger doesn't shift
    // the destination.
    const bool toque = Input::touchCount() > 0 && Input::getTouch(0).phase == TouchPhase::Began;
    if (!toque && !Input::getMouseButtonDown(0)) return;
    Camera* cam = MainCamera.get();
    if (!cam) return;
    Vector3 screen = Input::touchCount() > 0 ? Vector3{Input::getTouch(0).position.x, Input::getTouch(0).position.y, 0}
                                             : Input::mousePosition();
    RaycastHit hit;
    // A ray that strikes nothing leaves the earlier destination and any glide toward it untouched.
    if (!Physics::raycast(cam->screenPointToRay(screen), hit)) return;
    flag = true;
    endPoint = {Mathf::clamp(hit.point.x, limiteIzq, limiteDer), yAxis, Mathf::clamp(hit.point.z, limiteInf, limiteSup)};
}

// Kept on screen as the dragged ship is, with this mover's own margin.
void TapToMove::onLateFrame() {
    Vector3 p = transform().position();
    // These bounds work out to the limits from onStart, so a destination clamped there isn't
    // pushed back here.
    p.x = Mathf::clamp(p.x, objectWidth - screenBounds.x, screenBounds.x - objectWidth);
    p.z = Mathf::clamp(p.z, objectHeight - screenBounds.y + taraBoundsY, screenBounds.y - objectHeight - taraBoundsY);
    transform().setPosition(p);
}

void TapToMove::blendRoll(float target, float rate) {
    const float roll = transform().eulerAngles().z;
    const float yaw = transform().eulerAngles().y;
    transform().setEulerAngles({0, yaw, Mathf::lerpAngle(roll, target, Time::deltaTime() * rate)});
}

void TapToMove::blendFlames(float target, float rate) {
    tamanyoActualParticulas = Mathf::lerp(tamanyoActualParticulas, target, Time::deltaTime() * rate);
}
