// One dialog box of a scene: who speaks, what, and when.
#pragma once

#include "engine/core/Component.h"

#include <string>

class DialogController : public Component {
public:
    enum DialogoPersonaje { Dog = 1, Cat = 2, Hawk = 3, Rizo = 4, Ripper = 5 };

    std::string EsDialogo;
    std::string EsDialogoAUX;
    std::string IngDialogo;
    std::string IngDialogoAUX;
    bool dialogoActivado = false;
    DialogoPersonaje stringDialogoHeroes = Dog;
    std::string dialogoDelPersonaje;
    std::string dialogoDelPersonajeAUX;
    float cuandoApareceElDialogo = 0;

    // Advances the dialog by one frame; called each frame by whoever drives a caller-driven dialog.
    void muestraDialogo();

private:
    bool reportedEmpty_ = false;
};
