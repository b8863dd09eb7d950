#include "game/player/PlayerShooting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GameController.h"
#include "game/core/PSBoundariesOrthographic.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"
#include "game/player/PortraitPlayerController.h"

void PlayerShooting::preparaArma() {
    if (!instance) instance = this;
    // The entry and exit flights hold the weapon off; the stage switches it on afterwards.
    if (auto* mov = getComponent<PortraitPlayerController>(); mov && (mov->inicioDelJuego || mov->FinalDelJuego))
        shootingIsActive = false;
}

void PlayerShooting::onStart() {
    preparaArma();
    weaponPower = GameController::currentWeaponPower;
}

void PlayerShooting::onHandOut() { preparaArma(); }

void PlayerShooting::onFrame() {
    if (PauseMenuController::pauseMenuEnabled || !shootingIsActive) return;
    // Silent while the ship is outside the screen rectangle (entry and exit flights).
    if (auto* limites = getComponent<PSBoundariesOrthographic>(); limites && limites->permitirFueraPantalla) return;
    if (Time::time() > nextFire && cadenciaValida()) {
        MakeAShot();
        nextFire = Time::time() + 1.0f / fireRate;
    }
}

void PlayerShooting::disparaDesde(const Ref<GameObject>& gun, const Template* projectile) {
    GameObject* g = gun.get();
    if (!g) return;
    Vector3 p = g->transform().position();
    CreateLazerShot(projectile, {p.x, spawnValuesY, p.z});
}

void PlayerShooting::MakeAShot() {
    switch (weaponPower) {
    case 1:
        disparaDesde(centralGun, projectileObject);
        break;
    case 2:
        disparaDesde(rightGun, projectileObjectLV2);
        disparaDesde(leftGun, projectileObjectLV2);
        break;
    case 3:
        disparaDesde(centralGun, projectileObjectLV2);
        disparaDesde(rightGun, projectileObjectLV2);
        disparaDesde(leftGun, projectileObjectLV2);
        break;
    default:
        break;
    }
}

GameObject* PlayerShooting::CreateLazerShot(const Template* projectile, Vector3 position) {
    if (!projectile) return nullptr;
    return spawnFromPool(*projectile, position, Quaternion::identity());
}

// Without a positive rate the clock would jump to infinity after one volley; hold fire and say why.
bool PlayerShooting::cadenciaValida() {
    if (fireRate > 0) return true;
    Log::warningOnce({"PlayerShooting on '", gameObject().name, "' has no fire rate; it does not fire"});
    return false;
}
