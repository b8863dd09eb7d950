// The front-end rooms, laid out along the world's height and seen by a perspective camera looking straight down, so
// height is depth: the door in its bulkhead nearest (y 48), a corridor, and the room itself at the far end. Layers
// are drawn from the lowest up, which is from far to near.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

class AudioSource;
class GameObject;
class Renderer;
class Scene;

inline constexpr float kRoomDoorDepth = 48.0f;

// The perspective camera cannot draw what lies behind it: a layer is switched off once the camera reaches it.
class RoomDepthCulling : public Component {
public:
    struct Layer {
        Ref<Renderer> renderer;
        float top; // the layer's highest point
    };
    std::vector<Layer> layers;
    void onLateFrame() override;
};

struct Room {
    Scene& scene;
    RoomDepthCulling& culling;

    // A flat piece of the room, culled once the camera passes `top` (its own height when `top` is negative).
    Renderer& layer(const char* name, const char* art, Vector3 pos, Vector3 euler = {}, Vector3 scale = {1, 1, 1},
                    float top = -1, Color tint = {1, 1, 1, 1});
    // Walls, floor and ceiling between two depths, in segments so each can be switched off as the camera passes;
    // the far segments are darker, down to `farthest` of `hue` at y0.
    void tube(const char* name, float hx, float hz, float y0, float y1, float farthest = 0.45f,
              Color hue = {1, 1, 1, 1});
};

// The camera at the door, with the sound of its moves and the room's culling.
struct RoomCamera {
    GameObject& camera;
    AudioSource& moveSound;
    RoomDepthCulling& culling;
};
RoomCamera buildRoomCamera(Scene& scene, const char* moveClip, float moveVolume = 1);

// A place the camera flies to, looking down.
GameObject& roomSpot(Scene& scene, const char* name, Vector3 pos);

// The door slides aside into the bulkhead, which is drawn over it; the poses are where it stands open and closed.
struct RoomDoor {
    GameObject& door;
    AudioSource& sound;
    GameObject& open;
    GameObject& closed;
};
RoomDoor buildRoomDoor(Room& room);
