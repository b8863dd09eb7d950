/*
 * Shapes a beam once, on start, from a ray cast straight ahead, and removes its collider early
 * when it collides with the player. The box collider is reached through a Ref and tested at each
 * use, since it is destroyed before the beam object is.
 */
#include "game/enemies/EnemyLaserController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

void EnemyLaserController::onStart() {
    // The beam's reach is only ever a flash.
    if (BoxCollider* box = boxCollider.get()) Runtime::get().destroy(*box, 0.08f);
    if (muzzleEffect) muzzleEffect->instantiate(transform().position(), transform().rotation());

    RaycastHit hit;
    Ray ray{transform().position(), transform().forward()};
    // With nothing ahead there is no length to give the box, so it goes at once and no impact
    // effect appears.
    if (!Physics::raycast(ray, hit)) {
        if (BoxCollider* box = boxCollider.get()) Runtime::get().destroy(*box);
        return;
    }
    if (BoxCollider* box = boxCollider.get()) {
        box->size = {box->size.x, box->size.y, hit.distance};
        // A box extends both ways from its centre, so half the length keeps its near end at the
        // beam's origin: a hit at 10 gives size 10 and centre 5.
        tempBoxColliderYCenter += hit.distance * 0.5f;
        box->center = {box->center.x, box->center.y, tempBoxColliderYCenter};
    }
    if (impactEffect && hit.collider)
        impactEffect->instantiate(hit.point, hit.collider->gameObject().transform().rotation());
}

void EnemyLaserController::onCollisionEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (BoxCollider* box = boxCollider.get()) Runtime::get().destroy(*box);
}
