/*
 * Ends both the hazard and what it touched in a single contact, reporting the result through
 * GameController's shared values.
 */
#include "game/enemies/DestroyByContact.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/core/GameController.h"
#include "game/frontend/QelNewGameMenuController.h"

void DestroyByContact::onTriggerEnter(Collider& other) {
    GameObject& otro = other.gameObject();
    // Without this return, touching either kind would destroy both objects and add points.
    if (otro.compareTag("limiteEscenario") || otro.compareTag("EnemyFragment")) return;
    if (templateExplosionAsteroide)
        templateExplosionAsteroide->instantiate(transform().position(), templateExplosionAsteroide->rotation());
    if (otro.compareTag("Player")) {
        if (templateExplosionPlayer)
            templateExplosionPlayer->instantiate(otro.transform().position(), templateExplosionPlayer->rotation());
        // Only the flag is raised; lives are not counted here.
        GameController::muerteJugador = true;
    } else {
        // With puntosPorDestruir at 50, "Original" adds 100 and any other difficulty 50.
        bool original = QelNewGameMenuController::dificultadActual == "Original";
        GameController::puntuacionJugador = Mathf::addSaturated(GameController::puntuacionJugador,
                                                                original ? 2 * puntosPorDestruir : puntosPorDestruir);
    }
    // Destruction comes last because the explosions take their positions from both objects.
    destroy(otro);
    destroy(gameObject());
}
