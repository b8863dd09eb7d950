#include "content/templates/PlayerTemplates.h"
#include "content/PhysicsLayers.h"

#include "content/art/HudArt.h"
#include "content/art/PlayerArt.h"
#include "content/templates/PlayerShotTemplates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/Renderer.h"
#include "engine/ui/Widgets.h"
#include "game/core/FPPoolID.h"
#include "game/core/PSBoundariesOrthographic.h"
#include "content/templates/EffectTemplates.h"
#include "game/player/ControlPuntoDeMira.h"
#include "game/player/LandscapePlayerController.h"
#include "game/player/LandscapePlayerKnockbackController.h"
#include "game/player/LandscapePlayerLifeController.h"
#include "game/player/LandscapePlayerShooting.h"
#include "game/player/PlayerLifeController.h"
#include "game/player/PlayerShooting.h"
#include "game/player/PortraitPlayerController.h"

namespace {
// One engine flame behind the ship (local +z is behind: the root is turned to yaw 180).
ParticleSystem& addFlame(GameObject& root, const char* name, Vector3 at) {
    GameObject& g = root.createChild(name);
    g.transform().setLocalPosition(at);
    auto& ps = g.addComponent<ParticleSystem>();
    ps.emission.rateOverTime = 5;
    ps.direction = {0, 0, 1};
    ps.spreadDegrees = 6;
    ps.startSpeed = 3.5f;
    ps.speedJitter = 0.2f;
    ps.startLifetime = 0.45f;
    ps.lifetimeJitter = 0.25f;
    ps.startSize = 0.45f;
    ps.endSize = 0.06f;
    ps.startColor = {1.0f, 0.86f, 0.50f, 0.9f};
    ps.endColor = {1.0f, 0.30f, 0.05f, 0.0f};
    ps.shapeRadius = 0.05f;
    ps.worldSpace = true;
    ps.additive = true;
    ps.maxParticles = 48;
    return ps;
}

// Pulses while it shows; ControlPuntoDeMira fades it in at the end of the entry flight and away after two seconds.
const AnimatorController kTouchHintAnimator = AnimatorBuilder("TouchHint")
                                                  .boolParam("apuntando")
                                                  .state("Waiting", 1.0f)
                                                  .to("Pulsing").when("apuntando")
                                                  .state("Pulsing", 0.8f).loop()
                                                  .track(AnimationTrack::Property::LocalScale)
                                                  .key(0.0f, Vector3{1, 1, 1})
                                                  .key(0.4f, Vector3{1.25f, 1.25f, 1.25f})
                                                  .key(0.8f, Vector3{1, 1, 1})
                                                  .build();

// The "put your finger here" marker: a small panel in the play field over the spot behind the ship.
ControlPuntoDeMira& addTouchHint(GameObject& root, Vector3 at) {
    GameObject& hint = root.createChild("TouchHint");
    hint.transform().setLocalPosition(at);
    auto& canvas = hint.addComponent<Canvas>();
    canvas.worldSpace = true;
    canvas.worldUnitsPerPixel = 0.01f;
    hint.addComponent<RectTransform>().sizeDelta = {280, 280};
    auto& image = hint.addComponent<Image>();
    image.art = kTouchHintArt;
    image.color = {1, 1, 1, 0};
    hint.addComponent<Animator>().controller = &kTouchHintAnimator;
    return hint.addComponent<ControlPuntoDeMira>();
}

// The hero carries its effects as children: its own seven parts, at most two hit flashes (0.5 s each, hits 0.3 s
// apart or more) and one 1.5 s glow for each pickup collected in the last 1.5 s. Room for 32 keeps their hand-outs
// in play from growing the list.
constexpr size_t kShipChildren = 32;

void buildPlayerShipP(GameObject& root) {
    root.tag = "Player";
    root.layer = PhysicsLayers::Ship;
    root.transform().reserveChildren(kShipChildren);

    root.addComponent<FPPoolID>();
    // The hull: the one contact collider, as wide as the wings so that the ship stays whole on screen at the
    // edges, and thin in y because its height lowers the ship's top limit.
    auto& hull = root.addComponent<BoxCollider>();
    hull.isTrigger = true;
    hull.size = {1.8f, 0.4f, 1.6f};

    auto& look = root.addComponent<Renderer>();
    look.art = kPlayerShipArt;

    ParticleSystem& flameL = addFlame(root, "FlameL", {0.22f, -0.05f, 0.92f});
    ParticleSystem& flameR = addFlame(root, "FlameR", {-0.22f, -0.05f, 0.92f});

    // The finger pad: wide, and reaching well behind the ship, because the ship rests 1.5 above the finger.
    // Tall in y so that it is the first thing a camera ray meets over the ship.
    GameObject& pad = root.createChild("TouchPad");
    pad.tag = "Player";
    pad.layer = PhysicsLayers::ShipTouch;
    auto& padBox = pad.addComponent<BoxCollider>();
    padBox.isTrigger = true;
    padBox.size = {2.4f, 4.0f, 4.4f};
    padBox.center = {0, 0, 1.0f};

    root.addComponent<PSBoundariesOrthographic>();
    auto& mover = root.addComponent<PortraitPlayerController>();
    mover.velocidad = 0.25f;
    mover.yAxis = 5;
    mover.propulsorNave = &flameL;
    mover.propulsorNave2 = &flameR;

    // Toward where the finger goes: the ship rests 1.5 above it.
    mover.muestraTap = &addTouchHint(root, {0, 0.8f, 1.0f});

    root.addComponent<PlayerLifeController>();
    root.addComponent<PlayerShooting>();

    // ---- Weapons, life effects and knockback (PlayerShotTemplates) ----
    equipPlayerShipWeapons(root);
}
// The landscape ship flies turned (0, 270, 270) facing right and (0, 90, 90) facing left: its local z lies along
// world x (its nose, local -z, ahead), local y along world z and local x down toward the field. The look sits on
// a child rolled back a quarter, so the ship is seen from above and squashes as it banks.
void buildPlayerShipL(GameObject& root) {
    root.tag = "Player";
    root.layer = PhysicsLayers::Ship;
    root.transform().reserveChildren(kShipChildren);
    root.addComponent<FPPoolID>();
    // The one contact collider: thin toward the camera (local x), as its height lowers the ship's top limit.
    auto& hull = root.addComponent<BoxCollider>();
    hull.isTrigger = true;
    hull.size = {0.4f, 1.4f, 1.6f};

    GameObject& mesh = root.createChild("mesh");
    mesh.transform().setLocalEulerAngles({0, 0, 90});
    mesh.addComponent<Renderer>().art = kPlayerShipArt;

    ParticleSystem& flameL = addFlame(root, "FlameL", {0, 0.22f, 0.92f});
    ParticleSystem& flameR = addFlame(root, "FlameR", {0, -0.22f, 0.92f});

    // The finger pad: 4 along the flight and 2.5 across, centred on the ship, which rests 1.5 ahead of the finger
    // in either facing. Tall toward the camera, so a camera ray meets it first.
    GameObject& pad = root.createChild("TouchPad");
    pad.tag = "Player";
    pad.layer = PhysicsLayers::ShipTouch;
    auto& padBox = pad.addComponent<BoxCollider>();
    padBox.isTrigger = true;
    padBox.size = {4.0f, 2.5f, 4.0f};

    GameObject& muzzle = root.createChild("RocketSpawnPoint");
    muzzle.transform().setLocalPosition({0, 0, -0.8f});

    root.addComponent<PSBoundariesOrthographic>();
    auto& mover = root.addComponent<LandscapePlayerController>();
    mover.velocidad = 0.12f;
    mover.yAxis = 0;
    mover.propulsorNave = &flameL;
    mover.propulsorNave2 = &flameR;
    mover.muestraTap = &addTouchHint(root, {-0.8f, 0, 1.5f});

    auto& life = root.addComponent<LandscapePlayerLifeController>();
    life.destructionVFX = &ShipExplosionFX;
    life.hitEffectVFX = &ShipHitFX;
    life.powerUpEffectVFX = &PowerUpFX;
    life.tempInvencible = 0.3f;
    life.originalTempInvencible = 0.3f;

    auto& gun = root.addComponent<LandscapePlayerShooting>();
    gun.rocketSpawnPoint = &muzzle;
    gun.spawnValuesY = 0;
    gun.fireRate = 5;
    gun.projectileObjectLevel1 = &PlayerShotLandscapeLV1;
    gun.projectileObjectLevel2 = &PlayerShotLandscapeLV2;
    gun.maxweaponPower = 2;

    root.addComponent<LandscapePlayerKnockbackController>().desplazamientoColision = 2;
}
} // namespace

const Template PlayerShipP{"PlayerShipDOG", &buildPlayerShipP};
const Template PlayerShipL{"PlayerShipDOGL", &buildPlayerShipL};
