/*
 * Moves a transform by a fraction of the gap that remains, so the steps shrink near the pose. The
 * arrival distance is what ends a door's glide, and the door therefore stops short of the pose.
 */
#include "game/frontend/PoseGlide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace poseglide {
void pull(Transform& t, Vector3 destino, Quaternion giro, float factor) {
    t.setPosition(Vector3::lerp(t.position(), destino, factor));
    t.setRotation(Quaternion::nlerp(t.rotation(), giro, factor));
}

bool doorStep(GameObject* door, GameObject* pose, float factor) {
    if (!door || !pose) return false;
    const Transform& p = pose->transform();
    if (Vector3::distance(door->transform().position(), p.position()) <= kDoorArrival) return false;
    pull(door->transform(), p.position(), p.rotation(), factor);
    return true;
}
} // namespace poseglide
