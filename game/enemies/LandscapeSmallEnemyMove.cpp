#include "game/enemies/LandscapeSmallEnemyMove.h"

#include "engine/core/GameObject.h"
#include "game/core/PauseMenuController.h"

void LandscapeSmallEnemyMove::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    MoverTemplate();
}

// A fixed step per frame, not scaled by the frame time.
void LandscapeSmallEnemyMove::MoverTemplate() {
    Vector3 p = transform().position();
    transform().setPosition({p.x + speed, spawnValuesY, p.z});
}
