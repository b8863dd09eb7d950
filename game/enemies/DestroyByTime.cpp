#include "game/enemies/DestroyByTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Pool.h"
#include "engine/core/Time.h"
#include "game/bosses/FinalBossSnakeController.h"
#include "game/bosses/FinalBossLaserCollisionController.h"
#include "game/bosses/FinalBossSpecialShootMovement.h"
#include "game/core/PoolHelpers.h"
#include "game/enemies/EnemyLifeController.h"
#include "game/player/LandscapePlayerLifeController.h"
#include "game/player/PlayerLifeController.h"

void DestroyByTime::onStart() {
    if (!Pool::present()) {
        destroy(gameObject(), lifetime);
        return;
    }
    // A copy fresh from the pool got its lifetime at hand-out; an owner may already have released it since.
    if (!entregado_) lifetime = originalLifeTime;
}

namespace {
// A boss shot's parts on a child of the pooled root: the pool ran only the root's own hooks.
template <class T>
void entregaHijo(GameObject& raiz) {
    T* c = raiz.getComponentInChildren<T>(true);
    if (!c || &c->gameObject() == &raiz) return;
    c->transform().setPosition(raiz.transform().position());
    c->onHandOut();
}
} // namespace

void DestroyByTime::onHandOut() {
    entregado_ = true;
    lifetime = originalLifeTime;
    entregaHijo<FinalBossSpecialShootMovement>(gameObject());
    entregaHijo<FinalBossLaserCollisionController>(gameObject());
}

void DestroyByTime::onReturn() {
    if (transform().parent()) transform().setParent(nullptr, true);
    lifetime = originalLifeTime;
}

void DestroyByTime::onFrame() {
    if (!Pool::present()) return;
    // Stay on the owner; a later kind of owner wins over an earlier one. An effect on its own has no owner to
    // follow (one on the owner itself is already where it is), so the search is skipped: most effects in flight.
    if (Transform* parent = transform().parent()) {
        if (buscadoBajo_.get() != &parent->gameObject()) {
            const GameObject& g = gameObject();
            buscadoBajo_ = &parent->gameObject();
            enemigo_ = g.getComponentInParent<EnemyLifeController>();
            jugador_ = g.getComponentInParent<PlayerLifeController>();
            jugadorLateral_ = g.getComponentInParent<LandscapePlayerLifeController>();
            serpiente_ = g.getComponentInParent<FinalBossSnakeController>();
        }
        if (auto* e = enemigo_.get()) transform().setPosition(e->transform().position());
        if (auto* p = jugador_.get()) transform().setPosition(p->transform().position());
        if (auto* l = jugadorLateral_.get()) transform().setPosition(l->transform().position());
        if (auto* s = serpiente_.get())
            if (GameObject* agujero = s->posicionAgujeroSuelo.get()) transform().setPosition(agujero->transform().position());
    }
    lifetime -= Time::deltaTime();
    if (lifetime <= 0) returnToPool(gameObject());
}

void DestroyByTime::releaseAttachedEffects(GameObject& owner) {
    // Each effect leaves its carrier as it is met; the walk goes on with the next.
    owner.forEachComponentInChildren<DestroyByTime>([](DestroyByTime& d) {
        Transform& t = d.transform();
        if (t.parent()) t.setParent(nullptr, true);
        d.lifetime = 0;
    });
}
