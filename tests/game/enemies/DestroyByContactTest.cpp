// Contact hazards: what a rock's touch does by the other party's tag.
#include "tests/game/enemies/EnemyFixture.h"

#include "engine/physics/Collider.h"
#include "game/core/GameController.h"
#include "game/enemies/DestroyByContact.h"
#include "game/frontend/QelNewGameMenuController.h"

#include <string>

namespace {
// Lets a rock touch one other object per tag and checks who is left, the score, the player's death
// and the number of explosions. Score and death flag are statics, so each case resets them before
// it builds its scene. Both explosion fields use the same template, so one count covers them.
const Template boomT{"ContactBoom", [](GameObject&) {}};
const Template rockT{"ContactRock", [](GameObject& r) {
                         auto& c = r.addComponent<SphereCollider>();
                         c.isTrigger = true;
                         c.radius = 0.5f;
                         auto& d = r.addComponent<DestroyByContact>();
                         d.templateExplosionAsteroide = &boomT;
                         d.templateExplosionPlayer = &boomT;
                         d.puntosPorDestruir = 30;
                     }};
GameObject& tagged(Scene& s, const char* tag, Vector3 at) {
    GameObject& g = s.create(std::string("Other_") + tag);
    g.tag = tag;
    g.transform().setPosition(at);
    auto& c = g.addComponent<SphereCollider>();
    c.isTrigger = true;
    c.radius = 0.5f;
    return g;
}
} // namespace

class DestroyByContactTest : public EnemyFixture {};

TEST_F(DestroyByContactTest, ContactHazardTableByTag) {
    struct Case {
        const char* tag;
        bool destroysBoth;
        // Under "Original" a shot earns 60, twice the rock's 30 points, while a rock that hits the
        // player earns nothing.
        int points;
        bool playerDead;
    } cases[] = {{"limiteEscenario", false, 0, false},
                 {"EnemyFragment", false, 0, false},
                 {"Player", true, 0, true},
                 {"DisparoJugador", true, 60, false}};
    QelNewGameMenuController::dificultadActual = "Original";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        GameController::puntuacionJugador = 0;
        GameController::muerteJugador = false;
        Scene& s = stage(false);
        GameObject& other = tagged(s, c.tag, {0, 5, 0});
        // References that turn empty once their object is destroyed; a plain pointer could not be
        // tested after that.
        Ref<GameObject> otherRef = &other;
        // The centres are 0.3 apart and the radii add up to 1.0, so the two overlap from the
        // start.
        Ref<GameObject> rock = rockT.instantiate({0, 5, 0.3f}, Quaternion::identity());
        frames(3);
        EXPECT_EQ(!otherRef && !rock, c.destroysBoth);
        EXPECT_EQ(GameController::puntuacionJugador, c.points);
        EXPECT_EQ(GameController::muerteJugador, c.playerDead);
        // The player's death leaves two explosions, a shot rock leaves one, and the ignored tags
        // leave none.
        EXPECT_EQ(countLive("ContactBoom"), c.destroysBoth ? (c.playerDead ? 2 : 1) : 0);
    }
}
