/*
 * On the frame button 0 goes down, a ray goes from the main camera through the pointer, and only
 * the collider it reports is considered.
 */
#include "game/frontend/QelTouchDetector.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/presentation/Animator.h"
#include "engine/render/Camera.h"

namespace {
constexpr float kRayLength = 100;
}

void QelTouchDetector::onFrame() {
    if (!Input::getMouseButtonDown(0)) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    RaycastHit hit;
    if (!Physics::raycast(cam->screenPointToRay(Input::mousePosition()), hit, kRayLength)) return;
    if (!hit.collider || !hit.collider->gameObject().compareTag("DogTrophy")) return;
    GameObject& trofeo = hit.collider->gameObject();
    Animator* anim = trofeo.getComponent<Animator>();
    // A tap during the "Animated" state is dropped before the trigger is set. A trophy without an
    // animator stays silent too, while one without a sound still animates.
    if (!anim || anim->getCurrentAnimatorStateInfo().isTag("Animated")) return;
    AudioSource* audio = trofeo.getComponent<AudioSource>();
    if (audio) audio->stop();
    anim->setTrigger("Animate");
    if (audio) audio->play();
}
