#include "content/templates/CinematicTemplates.h"

#include "content/PhysicsLayers.h"
#include "content/art/AllyArt.h"
#include "content/art/CinematicArt.h"
#include "content/art/PlayerArt.h"
#include "content/art/RipperArt.h"
#include "content/sounds/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/Renderer.h"
#include "game/core/FPPoolID.h"
#include "game/enemies/DestroyByTime.h"
#include "game/story/CinematicGameOverAllyMovement.h"
#include "game/story/CinematicPortraitHeroesMovement.h"

namespace {
struct Look {
    const char* art;
    float flameX, flameZ; // the engines, behind the ship (local +z)
};
constexpr Look kDog{kPlayerShipArt, 0.22f, 0.92f};
constexpr Look kCat{kAllyCatArt, 0.24f, 0.85f};
constexpr Look kHawk{kAllyHawkArt, 0.18f, 0.85f};
constexpr Look kRizo{kAllyRizoArt, 0.16f, 0.58f};

ParticleSystem& addFlame(GameObject& parent, const char* name, float x, float z) {
    GameObject& g = parent.createChild(name);
    g.transform().setLocalPosition({x, -0.05f, z});
    auto& ps = g.addComponent<ParticleSystem>();
    ps.emission.rateOverTime = 5;
    ps.direction = {0, 0, 1};
    ps.spreadDegrees = 7;
    ps.startSpeed = 3.5f;
    ps.speedJitter = 0.2f;
    ps.startLifetime = 0.4f;
    ps.lifetimeJitter = 0.25f;
    ps.startSize = 0.42f;
    ps.endSize = 0.05f;
    ps.startColor = {1.0f, 0.86f, 0.5f, 0.9f};
    ps.endColor = {1.0f, 0.3f, 0.05f, 0.0f};
    ps.worldSpace = true;
    ps.additive = true;
    ps.maxParticles = 48;
    return ps;
}

// Blinks while it shows; the cutscene shows and hides the whole object.
const AnimatorController& warningBlink() {
    static const AnimatorController anim = AnimatorBuilder("CineWarning")
                                               .state("Blink", 0.6f)
                                               .loop()
                                               .track(AnimationTrack::Property::Alpha)
                                               .key(0, 1.0f)
                                               .key(0.3f, 0.25f)
                                               .key(0.6f, 1.0f)
                                               .track(AnimationTrack::Property::LocalScale)
                                               .key(0, Vector3{1, 1, 1})
                                               .key(0.3f, Vector3{1.2f, 1, 1.2f})
                                               .key(0.6f, Vector3{1, 1, 1})
                                               .build();
    return anim;
}

// The sign sits above the ship on screen (world +z) and upright, whatever the frame of `parent`.
GameObject& addWarning(GameObject& parent, Vector3 localAt, Vector3 localEuler) {
    GameObject& w = parent.createChild("WarningSign");
    w.transform().setLocalPosition(localAt);
    w.transform().setLocalEulerAngles(localEuler);
    auto& r = w.addComponent<Renderer>();
    r.art = kCineWarningArt;
    r.sortingOrder = 20;
    w.addComponent<Animator>().controller = &warningBlink();
    return w;
}

void body(GameObject& root, const char* tag) {
    if (tag) root.tag = tag;
    root.layer = PhysicsLayers::Ally;
    root.addComponent<FPPoolID>();
    auto& box = root.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {1.6f, 1.2f, 1.6f};
    // The engines roar as the ship is sent off.
    root.addComponent<AudioSource>().clip = sounds::kShipFlyOff;
}

// Portrait ships are turned to yaw 180 by their movement: the look sits on the root, noses up the screen.
void buildPortrait(GameObject& root, const Look& look, const char* tag, float restX, float restZ) {
    body(root, tag);
    root.addComponent<Renderer>().art = look.art;
    auto& mov = root.addComponent<CinematicPortraitHeroesMovement>();
    mov.propulsorNave = &addFlame(root, "FlameL", look.flameX, look.flameZ);
    mov.propulsorNave2 = &addFlame(root, "FlameR", -look.flameX, look.flameZ);
    mov.speed = 0.015f;
    mov.spawnValuesY = 5;
    mov.posicionXReposo = restX;
    mov.posicionZReposo = restZ;
    // Ahead of the nose is above the ship on screen; turned back so that the sign reads upright.
    mov.canvasWarning = &addWarning(root, {0, 0.5f, -1.7f}, {0, 180, 0});
}

// Landscape ships are rolled to 270 in level flight and turned to face their side; the look lives on a child
// rolled back by 90 so that it lies flat in the play plane, nose toward the side the ship faces.
GameObject& buildLandscape(GameObject& root, const Look& look, const char* tag, bool right, float restX,
                           float restZ) {
    body(root, tag);
    GameObject& shape = root.createChild("Look");
    shape.transform().setLocalEulerAngles({0, 0, 90});
    shape.addComponent<Renderer>().art = look.art;
    auto& mov = root.addComponent<CinematicGameOverAllyMovement>();
    mov.propulsorNave = &addFlame(shape, "FlameL", look.flameX, look.flameZ);
    mov.propulsorNave2 = &addFlame(shape, "FlameR", -look.flameX, look.flameZ);
    mov.miraAderecha = right;
    mov.speed = 0.015f;
    mov.spawnValuesY = 5;
    mov.posicionXReposo = restX;
    mov.posicionZReposo = restZ;
    return shape;
}

void part(GameObject& root, const char* name, const char* art, Vector3 at) {
    GameObject& g = root.createChild(name);
    g.transform().setLocalPosition(at);
    g.addComponent<Renderer>().art = art;
}

// The ship faces down the screen once its movement turns it to yaw 180: its bow (local +z) leads the descent.
void buildRipperCine(GameObject& root) {
    root.addComponent<FPPoolID>();
    root.transform().setPosition({0, 4.5f, 0});
    part(root, "Hull", kRipperBossHullArt, {0, 0, 0});
    // The wings' looks are drawn in place beside the hull.
    part(root, "WingRight", kRipperWingRightArt, {0, 0, 0});
    part(root, "WingLeft", kRipperWingLeftArt, {0, 0, 0});
    const Vector3 turrets[] = {{-4.0f, 0.1f, 0.1f}, {-2.5f, 0.1f, 1.2f}, {-1.0f, 0.1f, 2.2f},
                               {1.0f, 0.1f, 2.2f},  {2.5f, 0.1f, 1.2f},  {4.0f, 0.1f, 0.1f}};
    for (const Vector3& at : turrets) part(root, "Turret", kRipperTurretArt, at);
    root.addComponent<AudioSource>().clip = sounds::kRumble;
    auto& mov = root.addComponent<CinematicPortraitHeroesMovement>();
    // Engines along the stern, toward local -z.
    ParticleSystem& a = addFlame(root, "EngineL", 1.2f, -3.4f);
    ParticleSystem& b = addFlame(root, "EngineR", -1.2f, -3.4f);
    for (ParticleSystem* ps : {&a, &b}) {
        ps->direction = {0, 0, -1};
        ps->startSize = 1.1f;
        ps->startColor = {1.0f, 0.45f, 0.75f, 0.9f};
        ps->endColor = {0.6f, 0.1f, 0.5f, 0.0f};
    }
    mov.propulsorNave = &a;
    mov.propulsorNave2 = &b;
    mov.speed = 0.006f;
    mov.spawnValuesY = 4.5f;
    mov.posicionXReposo = -0.5f;
    mov.posicionZReposo = 5;
}

void buildDogL(GameObject& root) {
    GameObject& shape = buildLandscape(root, kDog, "Player", true, -3, 0);
    // The look faces +x (yaw 270): its local +x is world +z, above the ship; yaw 90 turns the sign upright.
    addWarning(shape, {1.8f, 0.5f, 0}, {0, 90, 0});
}

// The flight home has nothing to warn about: the same hero without the sign, which would blink over it throughout.
void buildDogLHome(GameObject& root) { buildLandscape(root, kDog, "Player", true, -3, 0); }
} // namespace

const Template CineDogP{"Cine_DOG", [](GameObject& r) { buildPortrait(r, kDog, "Player", 0, -5); }};
const Template CineCatP{"Cine_CAT", [](GameObject& r) { buildPortrait(r, kCat, nullptr, 3, -3); }};
const Template CineHawkP{"Cine_HAWK", [](GameObject& r) { buildPortrait(r, kHawk, nullptr, -3, -3); }};
const Template CineRizoP{"Cine_RIZO", [](GameObject& r) { buildPortrait(r, kRizo, nullptr, 0, -1); }};

const Template RipperCine{"Ripper_Cine", &buildRipperCine};

const Template CineDogL{"Cine_DOG_L", &buildDogL};
const Template CineDogLHome{"Cine_DOG_L_Home", &buildDogLHome};
const Template CineCatL{"Cine_CAT_L", [](GameObject& r) { buildLandscape(r, kCat, nullptr, true, -1, 3); }};
const Template CineHawkL{"Cine_HAWK_L", [](GameObject& r) { buildLandscape(r, kHawk, nullptr, true, -6.5f, 0); }};
const Template CineRizoL{"Cine_RIZO_L", [](GameObject& r) { buildLandscape(r, kRizo, nullptr, true, -1, -3); }};

// Above the farewell's box, which covers the bottom of the turned screen.
const Template CineCatGO{"Cine_CAT_GO", [](GameObject& r) { buildLandscape(r, kCat, nullptr, false, -3, 3); }};
const Template CineHawkGO{"Cine_HAWK_GO", [](GameObject& r) { buildLandscape(r, kHawk, nullptr, false, -4, 1); }};
const Template CineRizoGO{"Cine_RIZO_GO", [](GameObject& r) { buildLandscape(r, kRizo, nullptr, false, -2, -0.5f); }};
