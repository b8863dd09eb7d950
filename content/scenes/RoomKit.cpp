/*
 * Builds the shared pieces of a room: the camera, the spots it flies to, the walls and the door.
 * The camera comes first, because a Room needs the culling component made with it. Each drawn
 * piece then registers its renderer and top height there, and the culling compares those heights
 * with the camera's own as it moves.
 */
#include "content/scenes/RoomKit.h"

#include "content/art/MainMenuArt.h"
#include "content/sounds/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/presentation/Renderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"

namespace {
constexpr float kCullMargin = 0.4f; // layers closer than this to the camera's plane are not drawn
}

// A layer at 48 is drawn while the camera is above 48.4 and comes back if the camera rises again.
// Renderers that are gone are skipped, and the switch is set only when it changes.
void RoomDepthCulling::onLateFrame() {
    const float cam = transform().position().y - kCullMargin;
    for (const Layer& l : layers)
        if (Renderer* r = l.renderer.get(); r && r->enabled() != (l.top < cam)) r->setEnabled(l.top < cam);
}

// A tilted piece reaches above its position, so it must pass its own `top`; the fallback to
// `pos.y` suits flat ones.
Renderer& Room::layer(const char* name, const char* art, Vector3 pos, Vector3 euler, Vector3 scale, float top,
                      Color tint) {
    GameObject& g = scene.create(name);
    g.transform().setPosition(pos);
    g.transform().setEulerAngles(euler);
    g.transform().setLocalScale(scale);
    auto& r = g.addComponent<Renderer>();
    r.art = art;
    r.material().color = tint;
    culling.layers.push_back({&r, top < 0 ? pos.y : top});
    return r;
}

void Room::tube(const char* name, float hx, float hz, float y0, float y1, float farthest, Color hue) {
    const float sx = hx / kHangarHalfX, sz = hz / kHangarHalfZ;
    // Segments are whole, so the last may reach past y1; the 0.01 keeps float rounding from adding
    // an extra one.
    for (float y = y0; y < y1 - 0.01f; y += kMenuSegment) {
        const float mid = y + kMenuSegment * 0.5f, top = y + kMenuSegment;
        // With `farthest` 0.45, a segment centred halfway up gets 0.45 + 0.275 = 0.725 of the hue.
        const float k = farthest + 0.55f * (mid - y0) / (y1 - y0);
        const Color tint{k * hue.r, k * hue.g, k * hue.b, 1};
        layer(name, kMenuSideWallArt, {-hx, mid, 0}, {0, 0, 90}, {1, 1, sz}, top, tint);
        layer(name, kMenuSideWallArt, {hx, mid, 0}, {0, 0, 90}, {1, 1, sz}, top, tint);
        layer(name, kMenuFloorArt, {0, mid, -hz}, {90, 0, 0}, {sx, 1, 1}, top, tint);
        layer(name, kMenuCeilingArt, {0, mid, hz}, {90, 0, 0}, {sx, 1, 1}, top, tint);
    }
}

RoomCamera buildRoomCamera(Scene& scene, const char* moveClip, float moveVolume) {
    GameObject& cam = scene.create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().setPosition({0, 62, 0});
    cam.transform().setEulerAngles({90, 0, 0});
    auto& camera = cam.addComponent<Camera>();
    camera.orthographic = false;
    camera.fieldOfView = 80;
    camera.backgroundColor = {0.01f, 0.01f, 0.03f, 1};
    camera.sceneryOnly = true;
    auto& moveSound = cam.addComponent<AudioSource>();
    moveSound.clip = moveClip;
    moveSound.volume = moveVolume;
    return {cam, moveSound, cam.addComponent<RoomDepthCulling>()};
}

GameObject& roomSpot(Scene& scene, const char* name, Vector3 pos) {
    GameObject& g = scene.create(name);
    g.transform().setPosition(pos);
    g.transform().setEulerAngles({90, 0, 0});
    return g;
}

RoomDoor buildRoomDoor(Room& room) {
    GameObject& door = room.scene.create("Door");
    door.transform().setPosition({0, kRoomDoorDepth, 0});
    auto& r = door.addComponent<Renderer>();
    r.art = kMenuDoorArt;
    // Made without `layer`, so the door must register itself to be culled.
    room.culling.layers.push_back({&r, kRoomDoorDepth});
    auto& sound = door.addComponent<AudioSource>();
    sound.clip = sounds::kRumble;
    GameObject& open = room.scene.create("DoorOpenPose");
    open.transform().setPosition({11.5f, kRoomDoorDepth, 0});
    GameObject& closed = room.scene.create("DoorClosedPose");
    closed.transform().setPosition({0, kRoomDoorDepth, 0});
    // Being 0.3 higher puts the bulkhead nearer the camera, so it covers the door as it slides
    // 11.5 aside.
    room.layer("DoorWall", kMenuDoorWallArt, {0, kRoomDoorDepth + 0.3f, 0});
    return {door, sound, open, closed};
}
