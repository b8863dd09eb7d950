/*
 * Breaks a meteor up by picking one fragment template at random and placing it two or three times
 * at the same point, each copy with its own lane number. The collider switched off for the burst
 * comes back on at the next hand-out.
 */
#include "game/enemies/MeteorSpawnFragments.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/core/PoolHelpers.h"
#include "game/enemies/MoverFragmentoMeteoro.h"

void MeteorSpawnFragments::onHandOut() {
    if (auto* c = getComponent<Collider>()) c->setEnabled(true);
}

void MeteorSpawnFragments::spawnMeteorFragments() {
    Vector3 centro = posSpawnFrag ? posSpawnFrag->transform().position() : transform().position();
    spawnPosition = {centro.x, spawnValuesY, centro.z};
    // The shell is gone: nothing more may touch it before it leaves play.
    if (auto* c = getComponent<Collider>()) c->setEnabled(false);

    // The third fragment comes about half the time: a draw of 2.7 gives two, 3.2 gives three.
    const float c = Random::range(2.5f, 3.5f);
    if (fragmentosDeMeteoro.empty()) return;
    const int i = Random::range(0, static_cast<int>(fragmentosDeMeteoro.size()));
    const Template* t = fragmentosDeMeteoro[static_cast<size_t>(i)];
    if (!t) return;
    colocaFragmento(*t, 0);
    colocaFragmento(*t, 1);
    if (c >= 3) colocaFragmento(*t, 2);
}

void MeteorSpawnFragments::colocaFragmento(const Template& t, int carril) {
    GameObject* g = spawnFromPool(t, spawnPosition, Quaternion::identity());
    if (!g) return;
    if (auto* mov = g->getComponent<MoverFragmentoMeteoro>()) mov->posSalidaMeteoro = carril;
}
