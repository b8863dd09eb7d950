/*
 * On its first contact with anything but the stage limit, the meteor explodes, takes the other
 * object with it and leaves fragments where it was. Touching the player marks the player as dead;
 * touching anything else adds score.
 */
#include "game/enemies/MeteorDestroyByContact.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/core/GameController.h"
#include "game/enemies/MoverFragmentoMeteoro.h"
#include "game/frontend/QelNewGameMenuController.h"

void MeteorDestroyByContact::onTriggerEnter(Collider& other) {
    GameObject& otro = other.gameObject();
    if (otro.compareTag("limiteEscenario")) return;
    Vector3 centro = posSpawnFrag ? posSpawnFrag->transform().position() : transform().position();
    // Fragments start at the marker's x and z, or the meteor's own without one, but at the fixed
    // height spawnValuesY.
    spawnPosition = {centro.x, spawnValuesY, centro.z};
    // Switched off before anything else happens, so this meteor's collider takes no further
    // contacts while it is being removed.
    if (auto* c = getComponent<Collider>()) c->setEnabled(false);

    if (templateExplosionAsteroide)
        templateExplosionAsteroide->instantiate(transform().position(), templateExplosionAsteroide->rotation());
    if (otro.compareTag("Player")) {
        if (templateExplosionPlayer)
            templateExplosionPlayer->instantiate(otro.transform().position(), templateExplosionPlayer->rotation());
        GameController::muerteJugador = true;
    } else {
        const bool original = QelNewGameMenuController::dificultadActual == "Original";
        GameController::puntuacionJugador = Mathf::addSaturated(GameController::puntuacionJugador,
                                                                original ? 2 * puntosPorDestruir : puntosPorDestruir);
    }
    destroy(otro);
    sueltaFragmentos();
    destroy(gameObject());
}

void MeteorDestroyByContact::sueltaFragmentos() {
    if (fragmentosDeMeteoro.empty()) return;
    // The upper bound is exclusive: three templates give an index from 0 to 2. The one drawn
    // serves for the whole burst.
    const int i = Random::range(0, static_cast<int>(fragmentosDeMeteoro.size()));
    const Template* t = fragmentosDeMeteoro[static_cast<size_t>(i)];
    if (!t) return;
    auto coloca = [&](int carril) {
        GameObject* g = t->instantiate(spawnPosition, Quaternion::identity());
        if (auto* mov = g ? g->getComponent<MoverFragmentoMeteoro>() : nullptr; mov && carril >= 0)
            mov->posSalidaMeteoro = carril;
    };
    coloca(-1); // the first keeps the lane its template gives it
    coloca(1);
    // Lane 2 is filled half the time, so a burst has two or three fragments.
    if (Random::value() < 0.5f) coloca(2);
}
