/*
 * Fires the landscape ship's weapon at a steady rate and silences it while the ship turns round.
 * Each unpaused frame first runs girandoNaveNoDisaprar, which may switch shootingIsActive, and
 * then tests that flag, the clock and the rate before MakeAShot. The facing comes from the shared
 * NaveGirada, which also sets the direction of the shots.
 */
#include "game/player/LandscapePlayerShooting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/bosses/LandsapeGameController.h"
#include "game/core/GameController.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"
#include "game/player/LandscapePlayerController.h"
#include "game/player/PlayerLaserShootMovLandscape.h"

void LandscapePlayerShooting::preparaArma() {
    if (!instance) instance = this;
    if (auto* mov = getComponent<LandscapePlayerController>(); mov && (mov->inicioDelJuego || mov->FinalDelJuego))
        shootingIsActive = false;
    // Adopts the current facing, so that a ship starting out already turned is not taken to be in
    // mid-turn.
    girandoNave = LandsapeGameController::NaveGirada;
}

void LandscapePlayerShooting::onStart() {
    preparaArma();
    weaponPower = GameController::currentWeaponPower;
}

void LandscapePlayerShooting::onHandOut() { preparaArma(); }

void LandscapePlayerShooting::girandoNaveNoDisaprar() {
    // girandoNave is the facing last settled on, so a difference means a turn is under way. Once
    // the timer passes giroTimeToMove the new facing is adopted, and the next frame finds them
    // equal and resets the timer for another turn.
    if (LandsapeGameController::NaveGirada != girandoNave) {
        if (giroCurrentTime <= giroTimeToMove) {
            shootingIsActive = false;
            giroCurrentTime += Time::deltaTime();
        } else {
            // The turn is over: fire again, even if the weapon was off before it.
            shootingIsActive = true;
            girandoNave = LandsapeGameController::NaveGirada;
        }
    } else {
        giroCurrentTime = 0;
    }
}

void LandscapePlayerShooting::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    girandoNaveNoDisaprar();
    // Unlike the portrait weapon this one fires outside the screen rectangle too.
    if (shootingIsActive && Time::time() > nextFire && cadenciaValida()) {
        MakeAShot();
        // fireRate is in shots per second: 4 gives a wait of 0.25 s. Counting from the present
        // time means shots missed during a cease-fire are not made up.
        nextFire = Time::time() + 1.0f / fireRate;
    }
}

void LandscapePlayerShooting::MakeAShot() {
    const Template* projectile = nullptr;
    // A level other than 1 or 2 leaves the projectile null, and no shot is made.
    if (weaponPower == 1) projectile = projectileObjectLevel1;
    else if (weaponPower == 2) projectile = projectileObjectLevel2;
    GameObject* muzzle = rocketSpawnPoint.get();
    if (!projectile || !muzzle) return;
    CreateLazerShot(projectile, muzzle->transform().position());
}

GameObject* LandscapePlayerShooting::CreateLazerShot(const Template* projectile, Vector3 position) {
    if (!projectile) return nullptr;
    Vector3 e = projectile->eulerAngles();
    bool izquierda = LandsapeGameController::NaveGirada;
    Quaternion rot = Quaternion::euler(e.x, e.y, izquierda ? 90.0f : 270.0f);
    GameObject* shot = spawnFromPool(*projectile, position, rot);
    if (!shot) return nullptr;
    // Written for both directions, because a shot reused from the pool may still hold the one from
    // its last flight.
    if (auto* mov = shot->getComponent<PlayerLaserShootMovLandscape>()) mov->cohetehacialaizquierda = izquierda;
    return shot;
}

// Without a positive rate the clock would jump to infinity after one volley; hold fire and say why.
bool LandscapePlayerShooting::cadenciaValida() {
    if (fireRate > 0) return true;
    Log::warningOnce({"LandscapePlayerShooting on '", gameObject().name, "' has no fire rate; it does not fire"});
    return false;
}
