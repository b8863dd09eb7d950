/*
 * Builds the stage's two snakes from one recipe and hands back their controllers. addStage2Snakes
 * calls buildSnake twice with a different SnakeSide, whose sign multiplies the x and z of the
 * placed points, so the second snake stands half a turn about the field's centre from the first.
 * buildSnake makes the fixed points, then the head, then the body behind it, and last the
 * controllers, which are wired to the parts already made. Both snakes share the background layers
 * passed in and a single reticle animation.
 */
#include "content/scenes/Stage2Snakes.h"
#include "content/PhysicsLayers.h"

#include "content/art/SnakeArt.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/SnakeAnimator.h"
#include "content/templates/SnakeTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AnimatorBuilder.h"
#include "engine/presentation/Renderer.h"
#include "engine/ui/Widgets.h"
#include "game/bosses/FinalBossSnakeController.h"
#include "game/bosses/FinalBossSnakeLifeController.h"
#include "game/bosses/FinalBossSnakeSOUNDController.h"
#include "game/bosses/SnakeBodyArc.h"
#include "game/bosses/SpaceSnakeBodyCollisionController.h"
#include "game/bosses/SpaceSnakeHeadCollisionController.h"
#include "game/player/ControlPuntoDeMira.h"

#include <string>

namespace {
// Parts behind the head: eight plates and a tail. With the head they take 10 of the 16 children
// reserved on the root. The taper in buildSnake would reach zero at segment 20 (1 - 0.05 * 20).
constexpr int kSegments = 9;

struct SnakeSide {
    const char* name;
    // Picks the animator and is also stored in the controller, so both must mean the same snake by
    // it.
    int id;
    float side;           // +1 the main snake (right, lower wall), -1 the second one (mirrored)
    const char* headArt;
    const char* bodyArt;
    const char* tailArt;
};

// The reticle that marks the head at the roar: it pulses while "apuntando" holds.
const AnimatorController& reticleAnimation() {
    // Static because the Animators are given its address: it has to outlive the snakes, and both
    // use the same one.
    static const AnimatorController anim = AnimatorBuilder("SnakeReticle")
                                               .boolParam("apuntando")
                                               .state("Hidden", 0.2f)
                                               .track(AnimationTrack::Property::Alpha)
                                               .key(0, 0.0f)
                                               .state("Aiming", 0.6f)
                                               .loop()
                                               .track(AnimationTrack::Property::Alpha)
                                               .key(0, 1.0f)
                                               .track(AnimationTrack::Property::LocalScale)
                                               .key(0, Vector3{1, 1, 1})
                                               .key(0.3f, Vector3{1.3f, 1.3f, 1.3f})
                                               .key(0.6f, Vector3{1, 1, 1})
                                               .toggle("Hidden", "Aiming", "apuntando")
                                               .build();
    return anim;
}

// Hangs the reticle on the head, so it follows it. The canvas is sized in world units: 260 pixels
// at 0.01 make 2.6 across, or 3.38 at the peak of the pulse. The group starts at alpha 0, as in
// the Hidden state, so nothing shows before "apuntando" is set.
ControlPuntoDeMira& addReticle(GameObject& head) {
    GameObject& g = head.createChild("PuntoDeMira");
    g.transform().setLocalPosition({0, 0.6f, 0});
    auto& canvas = g.addComponent<Canvas>();
    canvas.worldSpace = true;
    canvas.worldUnitsPerPixel = 0.01f;
    g.addComponent<RectTransform>().sizeDelta = {260, 260};
    g.addComponent<CanvasGroup>().alpha = 0;
    auto& image = g.addComponent<Image>();
    image.art = kSnakeReticleArt;
    auto& anim = g.addComponent<Animator>();
    anim.controller = &reticleAnimation();
    auto& aim = g.addComponent<ControlPuntoDeMira>();
    aim.imagenPuntoDeMira = &image;
    aim.animadorMirilla = &anim;
    return aim;
}

// Worked through for the main snake (side 1): the root stands at (11.5, 0, -4.5) and the head at
// (8.5, 0, -7.5), behind the lower wall at z -6.2. With side -1 the head starts at (-8.5, 0, 7.5),
// behind the upper one.
FinalBossSnakeController& buildSnake(Scene& scene, const SnakeSide& s, const std::vector<Ref<Orv_TextureOffset>>& layers) {
    // Fixed points of the field: the hole under the surfacing head, and home below the snake's own wall.
    GameObject& hole = scene.create(std::string(s.name) + "_Agujero");
    // A scene object like the home point below, not a child of the root, so it stays put when the
    // snake moves. At z -5.6 it lies just inside the wall's inner face at -5.9.
    hole.transform().setPosition({7.5f * s.side, 0, -5.6f * s.side});
    GameObject& home = scene.create(std::string(s.name) + "_Casa");
    home.transform().setPosition({11 * s.side, 0, -9 * s.side});

    GameObject& root = scene.create(s.name);
    root.layer = PhysicsLayers::Enemy;
    root.transform().setPosition({11.5f * s.side, 0, -4.5f * s.side});
    root.transform().reserveChildren(16);

    // The head comes first: its renderer is the first of the snake, the one a hit tints.
    GameObject& head = root.createChild("Head");
    head.tag = "EnemyFinalBossSnake";
    head.layer = PhysicsLayers::Enemy;
    head.transform().setLocalPosition({-3 * s.side, 0, -3 * s.side});
    auto& headBox = head.addComponent<BoxCollider>();
    headBox.isTrigger = true;
    headBox.size = {1.8f, 1.2f, 2.4f};
    // The art has a child of its own so that turning it leaves the head's box, mouth and reticle
    // unturned.
    GameObject& headLook = head.createChild("Look");
    // Heads are drawn nose along +z; the main one looks up the field toward the ship, the second one down.
    headLook.transform().setLocalEulerAngles({0, s.side > 0 ? -35.0f : 145.0f, 0});
    auto& headArt = headLook.addComponent<Renderer>();
    headArt.art = s.headArt;
    headArt.sortingOrder = 3; // over its body, and over the crater it leaves
    head.addComponent<SpaceSnakeHeadCollisionController>();
    GameObject& mouth = head.createChild("Mouth");
    // On the line of the drawn nose: 0.9 / 1.3 is about the tangent of 35 degrees, the angle the
    // art is turned by. Change one and the venom no longer leaves from the mouth.
    mouth.transform().setLocalPosition({-0.9f * s.side, 0, 1.3f * s.side});
    ControlPuntoDeMira& aim = addReticle(head);

    auto& arc = root.addComponent<SnakeBodyArc>();
    arc.cabeza = &head;
    arc.puntoBase = {-2.5f * s.side, 0, -7.0f * s.side};
    arc.curvatura = 0.3f * s.side;
    Ref<Collider> principal;
    for (int i = 1; i <= kSegments; ++i) {
        GameObject& seg = root.createChild("Body" + std::to_string(i));
        seg.tag = "EnemyFinalBossSnake";
        seg.layer = PhysicsLayers::Enemy;
        // Segments start in a straight line behind the head, 1.1 apart: local z -4.1 for the first
        // and -12.9 for the ninth on the main snake.
        seg.transform().setLocalPosition({-3 * s.side, 0, (-3.0f - 1.1f * static_cast<float>(i)) * s.side});
        // From 0.95 at the neck down to 0.55 at the tail; the height keeps its full scale.
        const float taper = 1.0f - 0.05f * static_cast<float>(i);
        seg.transform().setLocalScale({taper, 1, taper});
        auto& box = seg.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {1.0f, 1.2f, 1.0f};
        // The main collider is the neck's box, not the head's. The reference is empty until this
        // first pass, so kSegments must be at least 1.
        if (i == 1) principal = &box;
        seg.addComponent<SpaceSnakeBodyCollisionController>();
        auto& plate = seg.addComponent<Renderer>();
        plate.art = i == kSegments ? s.tailArt : s.bodyArt;
        plate.sortingOrder = 2;
        // Pushed from neck to tail, so the list's order is the order along the body.
        arc.segmentos.push_back(&seg);
    }

    auto& voice = root.addComponent<AudioSource>();
    auto& anim = root.addComponent<Animator>();
    anim.controller = &snakeAnimator(s.id);

    auto& snake = root.addComponent<FinalBossSnakeController>();
    snake.idSerpiente = s.id;
    snake.scriptPuntoDeMira = &aim;
    // A bite costs a third of the hull: a ship that never moves out of its way does not outlast the snake.
    snake.danyoSerpiente = 2;
    snake.regresoSerpiente = &home;
    snake.colliderPrincipal = principal;
    snake.SnakeHitParticles = &FxSnakeHole;
    snake.posicionAgujeroSuelo = &hole;
    snake.scriptsFondoPantalla = layers;
    snake.templateDisparoVeneno = &ShotPoison;
    snake.posicionSalidaDisparoVeneno = &mouth;

    // No score is set for the kill, and no life either: the fight's total of 30 is set on
    // LandsapeGameController when the stage core is built.
    root.addComponent<FinalBossSnakeLifeController>().puntosPorDestruir = 0;
    auto& sound = root.addComponent<FinalBossSnakeSOUNDController>();
    sound.clipbreathSnake = sounds::kSnakeBreath;
    sound.clipsalidaSerpiente = sounds::kSnakeSurface;
    sound.mordiscoSerpiente = sounds::kSnakeBite;
    sound.lanzaVeneno = sounds::kSnakeSpit;
    // A clip, unlike the field of the same name on the snake's controller, which holds the damage
    // of a bite.
    sound.danyoSerpiente = sounds::kSnakeHurt;
    sound.muerteSerpiente = sounds::kSnakeDeath;
    sound.SnakeAnimatorController = &anim;
    sound.altavozSerpiente = &voice;
    return snake;
}
} // namespace

Stage2Snakes addStage2Snakes(Scene& scene, const std::vector<Ref<Orv_TextureOffset>>& layers) {
    Stage2Snakes snakes;
    snakes.main = &buildSnake(scene, {"SnakeMain", 1, 1, kSnakeMainHeadArt, kSnakeMainBodyArt, kSnakeMainTailArt},
                              layers);
    snakes.second = &buildSnake(
        scene, {"SnakeSecond", 2, -1, kSnakeSecondHeadArt, kSnakeSecondBodyArt, kSnakeSecondTailArt}, layers);
    return snakes;
}
