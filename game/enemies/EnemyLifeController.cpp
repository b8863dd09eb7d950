#include "game/enemies/EnemyLifeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/presentation/Renderer.h"
#include "engine/scene/Pool.h"
#include "engine/core/Time.h"
#include "game/core/FPPoolID.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PickUpDrops.h"
#include "game/core/PoolHelpers.h"
#include "game/enemies/DestroyByTime.h"
#include "game/enemies/EnemyWeaponController.h"
#include "game/enemies/MeteorSpawnFragments.h"
#include "game/frontend/QelNewGameMenuController.h"

#include <string_view>

namespace {
constexpr std::string_view kBlend = "_Blend";

bool esOriginal() { return QelNewGameMenuController::dificultadActual == "Original"; }
} // namespace

void EnemyLifeController::onBuilt() {
    // Room for the look's materials, so that the first hand-out does not allocate.
    size_t n = 4;
    if (Renderer* r = gameObject().getComponentInChildren<Renderer>(true)) n = std::max(n, r->materials.size());
    materials.reserve(n);
    originalColors.reserve(n);
}

void EnemyLifeController::onStart() { preparaEnemigo(); }

void EnemyLifeController::onHandOut() {
    DestroyByTime::releaseAttachedEffects(gameObject());
    preparaEnemigo();
}

void EnemyLifeController::onReturn() {
    DestroyByTime::releaseAttachedEffects(gameObject());
    restauraColores();
}

void EnemyLifeController::preparaEnemigo() {
    valorCambioText = 1;
    enemyHealth = originalEnemyHealth;
    objectConTexturaEspecial = false;
    materials.clear();
    originalColors.clear();
    // Inactive too: a fixed scene enemy is prepared again right after it is switched off.
    Renderer* r = gameObject().getComponentInChildren<Renderer>(true);
    rendererMateriales_ = r;
    if (r) {
        for (Material& m : r->materials) {
            materials.push_back(&m);
            if (m.shaderName.find("Blend") != std::string::npos) {
                objectConTexturaEspecial = true;
                m.setFloat(kBlend, valorCambioText);
            }
            originalColors.push_back(m.color);
        }
    }
    pickUpDropeado = false;
    noLuckThisTime = false;
}

bool EnemyLifeController::materialesVivos() const {
    return rendererMateriales_ && materials.size() == rendererMateriales_->materials.size();
}

void EnemyLifeController::restauraColores() {
    if (!materialesVivos()) return;
    for (size_t i = 0; i < materials.size() && i < originalColors.size(); ++i) materials[i]->color = originalColors[i];
}

void EnemyLifeController::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    if (objectConTexturaEspecial) cambiaColorTEXTURANaveDanyada();
    else cambiaColorNaveDanyada();
}

void EnemyLifeController::cambiaColorNaveDanyada() {
    if (!materialesVivos() || materials.empty() || originalColors.empty()) return;
    if (Color::approximately(materials[0]->color, originalColors[0])) return;
    float t = velocidadDanyo * Time::deltaTime();
    for (size_t i = 0; i < materials.size() && i < originalColors.size(); ++i)
        materials[i]->color = Color::lerp(materials[i]->color, originalColors[i], t);
}

void EnemyLifeController::cambiaColorTEXTURANaveDanyada() {
    if (valorCambioText == 1.0f || !materialesVivos()) return;
    // One step per material: several materials fade back faster, each taking the value reached at its turn.
    for (Material* m : materials) {
        valorCambioText = Mathf::lerp(valorCambioText, 1.0f, velocidadDanyo * Time::deltaTime());
        m->setFloat(kBlend, valorCambioText);
    }
}

void EnemyLifeController::GetDamage(float damage, bool golpeadoPorDisparo) {
    // A second shot of the same step may still report a hit on an enemy already gone.
    if (!gameObject().activeInHierarchy()) return;
    enemyHealth -= damage;
    const GameObject& g = gameObject();
    if (enemyHealth <= 0) {
        if (!g.tagContains("Separator")) {
            Destruction(golpeadoPorDisparo);
            return;
        }
        muestraHitEffect();
        return;
    }
    if (g.tagContains("Asteroid")) {
        muestraHitEffect();
        if (damage > 0) iniciaTinte();
    } else if (damage > 0) {
        muestraHitEffect();
        iniciaTinte();
    }
}

void EnemyLifeController::muestraHitEffect() {
    if (!hitEffect) return;
    spawnFromPool(*hitEffect, transform().position(), Quaternion::identity(), &transform());
}

void EnemyLifeController::iniciaTinte() {
    if (objectConTexturaEspecial) {
        valorCambioText = 0;
        return;
    }
    if (!materialesVivos()) return;
    for (Material* m : materials) m->color = Color::red();
}

void EnemyLifeController::Destruction(bool golpeadoPorDisparo) {
    const bool conPool = Pool::present();
    if (destructionVFX) {
        if (conPool) {
            Vector3 donde = hitEffectPosition ? hitEffectPosition->transform().position() : transform().position();
            spawnFromPool(*destructionVFX, donde, Quaternion::identity());
        } else {
            destructionVFX->instantiate(transform().position(), Quaternion::identity());
        }
    }
    if (golpeadoPorDisparo) {
        GameController::puntuacionJugador = Mathf::addSaturated(
            GameController::puntuacionJugador, esOriginal() ? 2 * puntosPorDestruir : puntosPorDestruir);
        PickUpDropper();
        if (auto* meteoro = getComponent<MeteorSpawnFragments>()) meteoro->spawnMeteorFragments();
    }
    if (conPool && especialEnemyFP) {
        gameObject().forEachComponent<EnemyWeaponController>([](EnemyWeaponController& w) { w.CancelFire(); });
        gameObject().setActive(false);
        onReturn();
        preparaEnemigo();
        return;
    }
    returnToPool(gameObject());
}

void EnemyLifeController::PickUpDropper() {
    dropPickUps(transform().position(), multiplicadorAparicion, pickUpDropeado, noLuckThisTime);
}
