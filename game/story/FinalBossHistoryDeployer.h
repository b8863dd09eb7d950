// The story script of the final fight: places the right version of the boss, holds each step of the fight until its
// dialog lets it go on, changes the music, stores the phase-change checkpoint and ends the mission when the boss is gone.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

#include <string>
#include <vector>

class AudioSource;
class ChangeScene;
class DialogController;
class FinalBossLASERFINALController;
class FinalBossRipperController;
class MasterDialogController;
class SaveScript;

// Whether the fight's opening (the descent and its two lines) has been played once in this mission: a retry of the
// first phase then starts nearer the fight.
#define QEL_SHARED_FinalBossHistoryDeployer(X) X(FinalBossHistoryDeployer, bool, aperturaVista, false)

class FinalBossHistoryDeployer : public Component {
public:
    QEL_SHARED_FinalBossHistoryDeployer(QEL_DECLARE_SHARED)

    Ref<AudioSource> altavozMusicaNivel;
    std::string musicaFase2;
    float volumenOriginalMusica = 1;
    Ref<FinalBossRipperController> scriptControlFinalBoss;
    Ref<GameObject> scriptTorretasFinalBoss1;
    Ref<GameObject> scriptTorretasFinalBoss2;
    Ref<GameObject> scriptTorretasFinalBoss3;
    Ref<GameObject> scriptTorretasFinalBoss4;
    Ref<GameObject> scriptTorretasFinalBoss5;
    Ref<GameObject> scriptTorretasFinalBoss6;
    bool torreta1Destruida = false;
    bool torreta2Destruida = false;
    bool torreta3Destruida = false;
    bool torreta4Destruida = false;
    bool torreta5Destruida = false;
    bool torreta6Destruida = false;
    int numeroTorretasRotas = 0;
    std::vector<Ref<DialogController>> scriptsDialogosTorretaRota;
    Ref<DialogController> scriptDialogoCambioFase;
    bool permitirEmpezarEljuego = false;
    bool permitirFase2 = false;
    bool activaTorreta = false;
    bool permitirFinalJuego = false;
    Ref<DialogController> scriptDialogoFinal1;
    Ref<DialogController> scriptDialogoFinal3;
    Ref<FinalBossLASERFINALController> scriptControlLaserFinal;
    Ref<DialogController> scriptDialogoLANZARLASER1;
    Ref<DialogController> scriptDialogoLANZARLASER2;
    Ref<DialogController> scriptDialogoLANZARLASERMAX;
    Ref<ChangeScene> scriptCambioDeEscenaWin;
    float contadorFinalJuego = 1;
    Ref<MasterDialogController> scriptControlCheckpoint;
    Ref<GameObject> templateJEFECOMPLETO;
    Ref<GameObject> templateJEFEFASE2;
    Ref<GameObject> ActualBoss;
    Ref<SaveScript> scriptDeGuardado;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // Frame steps.
    void muestraDialogoPostDestruccioNTorreta();
    void activaDialogosFinal();
    void activaDialogoCambioFase();
    void activaDialogoLASERFINAL();
    void sistemaDialogoTorretas();
    void activaMusicaBatallaFinal();
    void ActivaFinalDelJuego();

    // Bound to dialog events in the scene.
    void permitirEmpezar();
    void nopermitasempezar();
    void permitirEmpezarFase2();
    void nopermitasFase2();
    void permitirActivarTorretaFINAL();
    void activaTorretaFinal();
    void permitirFinalDelJuego();
    void nopermitirFinalDelJuego();
    void DesbloqueaDisparo();

private:
    // Holds the fight where the story has not yet let it go on.
    void retieneCombate(FinalBossRipperController& boss);
    // The first-completion reward of the difficulty played, then the saved game cleared.
    void concedePremio(SaveScript& save);
    bool finalIniciado_ = false;
};
