/*
 * Finds the widgets on its own object once and then polls the shared difficulty, so a change needs
 * no notice to reach the screen.
 */
#include "game/core/HUDChangeColorByDifficulty.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/frontend/QelNewGameMenuController.h"

void HUDChangeColorByDifficulty::onStart() {
    imagenModificar = getComponent<Image>();
    barraModificar = getComponent<Slider>();
    cambiaColorBarra();
}

void HUDChangeColorByDifficulty::onFrame() { cambiaColorBarra(); }

void HUDChangeColorByDifficulty::cambiaColorBarra() {
    const Color& c =
        QelNewGameMenuController::dificultadActual == "Original" ? colorOriginalMode : colorNormalMode;
    // Either widget may be absent; when both are present, both take the colour.
    if (Image* image = imagenModificar.get()) image->color = c;
    if (Slider* bar = barraModificar.get()) bar->fill = c;
}
