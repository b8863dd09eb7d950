// Puts a text widget in the language of the game, on first activation and in every frame, so that a change of
// language shows at once. It owns the language code of the whole game.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#include <string>

class Text;

#define QEL_SHARED_HUDTextLanguageController(X) \
    X(HUDTextLanguageController, std::string, idiomaDelJuego, "ING")

class HUDTextLanguageController : public Component {
public:
    QEL_SHARED_HUDTextLanguageController(QEL_DECLARE_SHARED)

    Ref<Text> textoModificar;
    std::string textoES;
    std::string textoING;

    void onStart() override;
    void onFrame() override;

    // "ES" shows textoES and "ING" textoING, each only when it is not empty; any other code leaves the text as
    // the scene made it.
    void preparaIdiomaJuego();
};
