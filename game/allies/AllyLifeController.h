// A wingman's energy: hits flash it red and make it wobble, invulnerable and silent for a moment; at no energy
// it turns for home. Mirrors its energy into the shared state every frame while the player lives.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "game/core/HitTint.h"

#include <vector>

class AllyMovementController;
class AllyWeaponController;
class DialogController;

class AllyLifeController : public Component {
public:
    float MAXAllyHealth = 4;
    float AllyHealth = 4;
    bool especialAllyFP = false;
    const Template* destructionVFX = nullptr;
    const Template* hitEffectVFX = nullptr;
    const Template* powerUpEffectVFX = nullptr;
    float tempInvencible = 0.3f;
    float originalTempInvencible = 0.3f;
    bool invencible = false;
    Ref<AllyMovementController> scriptMovimientoaliado;
    Ref<AllyWeaponController> scriptDisparoAliado;
    bool paraDeDisparar = false;
    Ref<DialogController> dialogoDeRetirada;
    HitTint hitTint;
    float velocidadDanyo = 3;

    void onBuilt() override;
    void onStart() override;
    void onHandOut() override;
    void onReturn() override;
    void onFrame() override;

    // Called by enemy shots and enemy contacts.
    void GetDamage(float damage);
    // What a hit of `danyo` costs this wingman: on "Original", once its entry flight is over, all its energy.
    float danyoSegunDificultad(float danyo) const;
    // Starts the retreat: the hit look, a moment of invulnerability, and the movement's exit.
    void AllyRetires();
    // Called by pickups (with 0 by the weapon power-up, which only shows the effect).
    void HealthShip(float health);

private:
    void preparaAliado();
    void registraColores();
    void muestraGolpe();
    void reflejaEnergia() const;

};
