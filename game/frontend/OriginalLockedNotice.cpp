/*
 * Compares the plate's active state with whether "Original" is still unavailable, at start and on
 * each frame, and switches it only when they differ.
 */
#include "game/frontend/OriginalLockedNotice.h"

#include "engine/core/GameObject.h"
#include "game/frontend/QelNewGameMenuController.h"

void OriginalLockedNotice::onStart() { actualiza(); }
void OriginalLockedNotice::onFrame() { actualiza(); }

void OriginalLockedNotice::actualiza() {
    GameObject* plate = avisoBloqueado.get();
    if (!plate) return;
    const bool bloqueado = !QelNewGameMenuController::originalDisponible();
    if (plate->activeSelf() != bloqueado) plate->setActive(bloqueado);
}
