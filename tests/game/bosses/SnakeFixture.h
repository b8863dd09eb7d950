// A landscape test world with both space snakes, their shared life, a stand-in ship and pooled shots and dust.
#pragma once

#include "content/templates/SnakeAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/presentation/Renderer.h"
#include "game/bosses/FinalBossSnakeController.h"
#include "game/bosses/FinalBossSnakeLifeController.h"
#include "game/bosses/FinalBossSnakeSOUNDController.h"
#include "game/bosses/LandsapeGameController.h"
#include "game/bosses/SnakeBodyArc.h"
#include "game/bosses/SnakeShootMovement.h"
#include "game/bosses/SpaceSnakeBodyCollisionController.h"
#include "game/bosses/SpaceSnakeHeadCollisionController.h"
#include "game/core/FPPoolID.h"
#include "game/enemies/DestroyByTime.h"
#include "game/spawning/Orv_TextureOffset.h"
#include "tests/game/core/LandscapeStageFixture.h"

#include <string>
#include <vector>

// It carries no DestroyByTime, unlike the dust below, so no timer set here ends a shot.
inline const Template kPoisonShot{"TestPoisonShot", [](GameObject& r) {
                                      r.tag = "EnemyShoot";
                                      r.addComponent<FPPoolID>();
                                      auto& c = r.addComponent<SphereCollider>();
                                      c.isTrigger = true;
                                      c.radius = 0.3f;
                                      r.addComponent<SnakeShootMovement>();
                                  }};
inline const Template kSnakeDust{"TestSnakeDust", [](GameObject& r) {
                                     r.addComponent<FPPoolID>();
                                     auto& t = r.addComponent<DestroyByTime>();
                                     t.lifetime = t.originalLifeTime = 1.0f;
                                 }};

// The snake, life, animator and speaker are on the root object, while the look is on the head, a
// child. Nothing here is owned; the scene holds it all.
struct SnakeParts {
    FinalBossSnakeController* snake = nullptr;
    FinalBossSnakeLifeController* life = nullptr;
    Animator* anim = nullptr;
    AudioSource* speaker = nullptr;
    GameObject* head = nullptr;
    Renderer* look = nullptr;
};

// Only the head has a renderer, so this is the head's colour and the place to look for a change of
// tint.
inline constexpr Color kSnakeSkin{0.3f, 0.7f, 0.3f, 1};

// A snake as the stage lays it out: the anchor beyond its edge, the head and three body segments as children.
inline SnakeParts buildSnake(Scene& s, int id, std::vector<Ref<Orv_TextureOffset>> layers = {}) {
    // Mirrors the layout through the centre of the field by flipping x and z together: the main
    // snake stands at (11.5, 0, -6), the second at (-11.5, 0, 6).
    const float side = id == 2 ? -1.0f : 1.0f;
    GameObject& root = s.create(id == 2 ? "SnakeSecond" : "SnakeMain");
    root.transform().setPosition({11.5f * side, 0, -6.0f * side});
    // A separate object in the scene, not a child, so it stays put when the snake's root moves. It
    // lies 3 further out in z than the root.
    GameObject& home = s.create(id == 2 ? "HomeSecond" : "HomeMain");
    home.transform().setPosition({11.5f * side, 0, -9.0f * side});
    GameObject& hole = root.createChild("HoleMarker");
    // A child of the unturned root, so the main snake's hole is at (8.5, 0, -5.6) in the world and
    // the second's at (-8.5, 0, 5.6).
    hole.transform().setLocalPosition({-3 * side, 0, 0.4f * side});

    SnakeParts p;
    GameObject& head = root.createChild("Head");
    head.tag = "EnemyFinalBossSnake";
    auto& headBox = head.addComponent<BoxCollider>();
    headBox.isTrigger = true;
    headBox.size = {1.2f, 1.4f, 1.2f};
    head.addComponent<SpaceSnakeHeadCollisionController>();
    p.look = &head.addComponent<Renderer>();
    // Writes into the first material without adding one, so a new Renderer must already come with
    // it.
    p.look->materials[0].color = kSnakeSkin;
    GameObject& mouth = head.createChild("Mouth");
    // A child of the head, so the point shots leave from follows it. At 0.8 towards the centre it
    // is 0.2 outside the head's box, which reaches 0.6.
    mouth.transform().setLocalPosition({-0.8f * side, 0, 0});
    p.head = &head;

    auto& arc = root.addComponent<SnakeBodyArc>();
    arc.cabeza = &head;
    arc.puntoBase = {-3 * side, 0, -3 * side};
    Collider* first = nullptr;
    for (int i = 1; i <= 3; ++i) {
        GameObject& body = root.createChild("Body" + std::to_string(i));
        body.tag = "EnemyFinalBossSnake";
        auto& box = body.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {1, 1.4f, 1};
        // Remembers the first body segment's box, not the head's, to serve as the snake's main
        // collider.
        if (!first) first = &box;
        body.addComponent<SpaceSnakeBodyCollisionController>();
        arc.segmentos.push_back(&body);
    }

    p.anim = &root.addComponent<Animator>();
    // Each snake gets the controller for its own id, so the two may differ in their states.
    p.anim->controller = &snakeAnimator(id);
    p.speaker = &root.addComponent<AudioSource>();
    p.snake = &root.addComponent<FinalBossSnakeController>();
    p.snake->idSerpiente = id;
    p.snake->regresoSerpiente = &home;
    p.snake->colliderPrincipal = first;
    p.snake->SnakeHitParticles = &kSnakeDust;
    p.snake->posicionAgujeroSuelo = &hole;
    // `layers` is this function's own copy, so moving it leaves the caller's list whole and load()
    // can pass one list to both snakes.
    p.snake->scriptsFondoPantalla = std::move(layers);
    p.snake->templateDisparoVeneno = &kPoisonShot;
    p.snake->posicionSalidaDisparoVeneno = &mouth;
    p.life = &root.addComponent<FinalBossSnakeLifeController>();
    auto& voice = root.addComponent<FinalBossSnakeSOUNDController>();
    // Every clip has its own name, so the speaker's clip is enough to tell which sound was chosen.
    voice.clipbreathSnake = "breath";
    voice.clipsalidaSerpiente = "roar";
    voice.mordiscoSerpiente = "bite";
    voice.lanzaVeneno = "spit";
    voice.danyoSerpiente = "hurt";
    voice.muerteSerpiente = "death";
    voice.SnakeAnimatorController = p.anim;
    voice.altavozSerpiente = p.speaker;
    return p;
}

class SnakeFixture : public GameFixture {
protected:
    SnakeParts main, second;
    GameObject* ship = nullptr;
    // load() appends here without clearing, so it is meant to be called once in a test.
    std::vector<Orv_TextureOffset*> layers;

    // `withShip` false leaves the field without anything tagged "Player".
    void load(bool withShip = true, Vector3 shipAt = {0, 0, 0}) {
        // The life is static and shared by both snakes, so it is set afresh before the scene is
        // built and no test inherits what another left. No frame is run here: the test steps them
        // itself.
        LandsapeGameController::vidaActualSerpiente = 30;
        // The two arguments are captured by value, so the builder keeps them even if it runs after
        // this call has returned; the rest is reached through the fixture.
        loadScene([&, withShip, shipAt](Scene& s) {
            addLandscapeCamera(s);
            s.create("PoolManager").addComponent<PoolManager>();
            std::vector<Ref<Orv_TextureOffset>> refs;
            for (int i = 0; i < 2; ++i) {
                auto& layer = s.create("Layer" + std::to_string(i)).addComponent<Orv_TextureOffset>();
                layers.push_back(&layer);
                refs.push_back(&layer);
            }
            if (withShip) {
                ship = &s.create("Ship");
                // The ship is only a tagged position, with no collider or life, so it can be aimed
                // at but shows no damage.
                ship->tag = "Player";
                ship->transform().setPosition(shipAt);
            }
            main = buildSnake(s, 1, refs);
            second = buildSnake(s, 2, refs);
        });
    }
    // Needs a scene loaded with a ship, as `ship` is null otherwise.
    void putShip(Vector3 at) { ship->transform().setPosition(at); }

    // Holds the snake in `state` from its start, as the state machine would have it.
    static void enter(const SnakeParts& p, const char* state) {
        p.anim->play(state);
    }
    // Reads layer 0 and returns a copy of the name, which stays good after the animator moves on.
    static std::string state(const SnakeParts& p) { return std::string(p.anim->getCurrentAnimatorStateInfo(0).name); }

    // Counts active objects whose name contains the template's, so copies waiting in the pool are
    // left out.
    static int live(const Template& t) {
        std::vector<GameObject*> all;
        Runtime::get().liveObjects(all);
        int n = 0;
        for (GameObject* g : all)
            if (g->activeInHierarchy() && g->nameContains(t.name())) ++n;
        return n;
    }
    // Returns the first match in the order the runtime lists its objects, which need not be the
    // oldest, or null when none is active.
    static GameObject* firstLive(const Template& t) {
        std::vector<GameObject*> all;
        Runtime::get().liveObjects(all);
        for (GameObject* g : all)
            if (g->activeInHierarchy() && g->nameContains(t.name())) return g;
        return nullptr;
    }
};
