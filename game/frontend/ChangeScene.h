// Ends a stage: on the ship's contact (or a scene event) it stores the stage's progress, saves, and goes on to
// the next scene. A destination this build does not hold ends the run instead.
#pragma once

#include "engine/core/Component.h"

#include <string>

class AudioSource;
class SaveScript;

class ChangeScene : public Component {
public:
    Ref<AudioSource> audioEmpezarMision;
    std::string nombreESCENANueva;
    Ref<SaveScript> scriptDeGuardado;

    void onStart() override;
    void onHandOut() override;
    void onTriggerEnter(Collider& other) override;

    // Finishes the stage and goes to nombreESCENANueva; ignored while the player is dead and once under way.
    void cambioDeNivelJuego();
    // The stage that follows `escena` in the mission; any other name starts it over.
    static std::string siguienteFase(const std::string& escena);

private:
    void buscaGuardado();
    void vaAEscena(const std::string& destino);
    bool cambioPedido_ = false; // a second contact before the scene changes is ignored
};
