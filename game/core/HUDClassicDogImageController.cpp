/*
 * Caches the Image on its own object and polls the shared setting, so a new choice shows without
 * any notice.
 */
#include "game/core/HUDClassicDogImageController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/frontend/QelSettingsMenuController.h"

void HUDClassicDogImageController::onStart() {
    imagenModificar = getComponent<Image>();
    cambiaSkinDog();
}

void HUDClassicDogImageController::onFrame() { cambiaSkinDog(); }

void HUDClassicDogImageController::cambiaSkinDog() {
    Image* image = imagenModificar.get();
    if (!image) return;
    const std::string* wanted = nullptr;
    // With the classic look chosen but no classic art named, the normal art is used instead.
    if (QelSettingsMenuController::ClassicDogSelected && !imagenClassicDog.empty()) wanted = &imagenClassicDog;
    else if (!imagenNewDog.empty()) wanted = &imagenNewDog;
    // Compared first, so frames without a change copy no string.
    if (wanted && image->art != *wanted) image->art = *wanted;
}
