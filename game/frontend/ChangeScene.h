// Starts the changes of scene with the bookkeeping that belongs to each: a new mission, the next stage (also as the
// end-of-stage gate, on the ship's contact), a continued saved game, or simply a named scene.
#pragma once

#include "engine/core/Component.h"

#include <string>

class AudioSource;
class FadeScene;
class SaveScript;

class ChangeScene : public Component {
public:
    Ref<AudioSource> audioEmpezarMision;
    std::string nombreESCENANueva;
    Ref<FadeScene> scriptFadeFinal;
    Ref<SaveScript> scriptDeGuardado;

    void onStart() override;
    void onHandOut() override;
    void onTriggerEnter(Collider& other) override;

    // A new mission at the chosen difficulty, saved, then on to `escenaDeDestino`; ignored once a fade-out runs.
    void StartMissionFunction(const std::string& escenaDeDestino);
    // A named scene, with a fast fade; ignored once a fade-out runs.
    void ChangeSceneGLOBAL(const std::string& escenaDeDestino);
    // Goes to nombreESCENANueva and forgets the checkpoint.
    void activaFinDelJuego();
    // Finishes the stage and goes to nombreESCENANueva; ignored while the player is dead and once under way.
    void cambioDeNivelJuego();
    // Continues the saved game in its stage.
    void cargaPartidaGuardada();

    // The stage that follows `escena` in the mission; any other name starts it over.
    static std::string siguienteFase(const std::string& escena);
    // The new-mission values for a difficulty ("Original", or anything else for "Normal").
    static void escribeNuevaMision(const std::string& dificultad);

private:
    void buscaReferencias();
    bool fadeEnCurso() const;
    void suenaInicio();
    void fundidoA(const std::string& destino);
    bool cambioPedido_ = false; // a second contact before the scene changes is ignored
};
