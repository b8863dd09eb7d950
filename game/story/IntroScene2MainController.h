// Runs the cutscene before the snake stage: on a scene event the ground opens under a warning, the snake bursts out
// and glides across, its music starts and the hero shifts out of its way; the snake dives when it roars or leaves
// the screen; at the end the hero flies off and the scene changes.
#pragma once

#include "engine/core/Component.h"

#include <string>

class AudioSource;
class ChangeScene;
class CinematicGameOverAllyMovement;
class FinalBossSnakeController;
class LandscapeSmallEnemyMove;

class IntroScene2MainController : public Component {
public:
    std::string saleSerpienteMusicClip;
    Ref<AudioSource> altavozMusica;
    Ref<GameObject> instanciaNaveDog;
    Ref<CinematicGameOverAllyMovement> scriptMovimientoNave;
    Ref<GameObject> WarningNave;
    Ref<FinalBossSnakeController> scriptControlFinalBoss;
    Ref<LandscapeSmallEnemyMove> scriptMoverSerpiente;
    float contApareceSerpiente = 1.5f;
    bool saleSerpiente = false;
    Ref<GameObject> agujeroSueloInstaciado;
    float contFinIntro = 1;
    bool empiezaFinIntro = false;
    Ref<ChangeScene> scriptCambioEscena;

    void onCreate() override;
    void onFrame() override;

    // For scene events: the snake's appearance starts; the end of the cutscene begins.
    void activarSaleSerpiente();
    void activaFinIntro();

private:
    void buscaNave();
    void apareceSerpiente(float dt);
    void vigilaSerpiente();
    void pasoFinal(float dt);
    void empujaNave(float dx, float dz);
    void muestraAviso(bool on);

    bool naveEncontrada_ = false;
};
