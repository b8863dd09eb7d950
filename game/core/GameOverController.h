// The final game over: shows the final score and, after a short wait, plays one wingman's farewell.
#pragma once

#include "engine/core/Component.h"

class DialogController;
class Text;

class GameOverController : public Component {
public:
    float contadorGameOver = 3;
    Ref<DialogController> CatDialogoGameOver;
    Ref<DialogController> HawkDialogoGameOver;
    Ref<DialogController> RizoDialogoGameOver;
    float randomDialogoGameOver = 0;
    Ref<Text> puntuacionFinalJugador;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // The farewell that the roll picks: below 33 CAT, up to 66 HAWK, else RIZO.
    DialogController* dialogoElegido() const;
};
