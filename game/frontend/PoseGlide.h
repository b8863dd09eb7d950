// The front-end rooms move their camera and their door by easing toward a pose a little every frame.
#pragma once

#include "engine/core/Math.h"

class GameObject;
class Transform;

namespace poseglide {
inline constexpr float kCameraArrival = 1.0f; // world units: near enough counts as there
inline constexpr float kDoorArrival = 3.0f;
inline constexpr float kDoorCloseFactor = 0.072f; // the door closes much slower than it opens

// Position lerped and rotation nlerped toward the pose by `factor` of the way.
void pull(Transform& t, Vector3 destino, Quaternion giro, float factor);

// One frame of a door gliding toward `pose`: false, without moving it, once it is within kDoorArrival or when
// either object is gone.
bool doorStep(GameObject* door, GameObject* pose, float factor);
} // namespace poseglide
