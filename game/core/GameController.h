// Runs one stage scene: restores the stage, spawns the ship, keeps the HUD, timer and extra lives.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/SharedValue.h"

#include <vector>

class Animator;
class DialogController;
class Slider;
class Text;

// The row X(GameController, float, MainPlayerHealth, 6) becomes "static inline float
// MainPlayerHealth = float(6);" in the class, and SharedState.cpp assigns the same float(6) on a
// restore. A start value or type must not hold a comma outside parentheses, since the preprocessor
// would split it into two arguments. Current and MAX figures are separate rows, so a new starting
// health means changing both.
#define QEL_SHARED_GameController(X)                                                                                   \
    X(GameController, int, vidasActualesJugador, 3)                                                                    \
    X(GameController, float, MainPlayerHealth, 6)                                                                      \
    X(GameController, float, MAXMainPlayerHealth, 6)                                                                   \
    X(GameController, int, currentWeaponPower, 0)                                                                      \
    X(GameController, int, puntuacionJugador, 0)                                                                       \
    X(GameController, int, vidasacumuladas, 0)                                                                         \
    X(GameController, bool, vidaPuntuacion1Obtenida, false)                                                            \
    X(GameController, bool, vidaPuntuacion2Obtenida, false)                                                            \
    X(GameController, bool, vidaPuntuacion3Obtenida, false)                                                            \
    X(GameController, bool, muerteJugador, false)                                                                      \
    X(GameController, float, energiaActualCAT, 4)                                                                      \
    X(GameController, float, energiaActualHAWK, 4)                                                                     \
    X(GameController, float, energiaActualRIZO, 4)                                                                     \
    X(GameController, float, MAXenergiaActualCAT, 4)                                                                   \
    X(GameController, float, MAXenergiaActualHAWK, 4)                                                                  \
    X(GameController, float, MAXenergiaActualRIZO, 4)                                                                  \
    X(GameController, float, contadorTiempoFase, 0)                                                                    \
    X(GameController, bool, FinalBossDeployed, false)                                                                  \
    X(GameController, Ref<GameObject>, InstanciaMainPlayer, nullptr)                                                   \
    X(GameController, Ref<Slider>, FinalBossSlider, nullptr)                                                           \
    X(GameController, TemplateList, pickUpsDisponibles, TemplateList{})                                                \
    X(GameController, GameObjectRefs, droppedPickups, GameObjectRefs{})

// Two kinds of state live here. The shared values are static, so DestroyByContact can add points
// or set muerteJugador without a reference to a controller, and they keep their values when the
// scene goes. The ordinary fields belong to one instance and start afresh with it.
class GameController : public Component {
public:
    // InstanciaMainPlayer and FinalBossSlider are shared but point at scene objects, so test them
    // before use: the object may be gone while the value remains. This must stay in the public
    // part, because SharedState.cpp reads and writes the members by name.
    QEL_SHARED_GameController(QEL_DECLARE_SHARED)

    GameController();

    // These three are instance fields, while the vidaPuntuacion1Obtenida to
    // vidaPuntuacion3Obtenida flags are shared: a flag set in one scene is still set in the next
    // until code clears it.
    int puntuacionVida1 = 0;
    int puntuacionVida2 = 0;
    int puntuacionVida3 = 0;
    float muestraEnergiaMainPlayer = 0;
    float muestraContadorTiempoFase = 0;
    Ref<GameObject> OLDcanvasGameOver;
    Ref<Text> OLDpuntuacionFinal;
    Ref<Text> textoVidasRestantesJugador;
    std::vector<Ref<DialogController>> scriptsDialogoMuerte;
    int numdialogoAleatorioMuerte = 0;
    const Template* templateplayer = nullptr;
    Vector3 spawnPlayer;
    float playerPositionY = 5;
    bool iniciaDentroPantalla = false;
    Ref<Slider> MainPlayerSlider;
    Ref<Slider> MUESTRAPortraitFinalBossSlider;
    // Separate storage from the shared InstanciaMainPlayer; writing to this field does not change
    // the shared one.
    Ref<GameObject> muestraInstanciaMainPlayer;
    TemplateList muestrapickUpsDisponibles;
    int numeroMaximoPickUpEnPantalla = 2;
    // A list of its own, not a view of droppedPickups. dropPickUps works on the shared list, so a
    // change made only here does not open or fill a slot for it.
    GameObjectRefs muestraDroppedPickups;
    Ref<Text> marcadorPuntuacion;
    bool isResultsScreenScene = false;
    // Portrait and landscape are two independent flags; switching the mode means writing both.
    bool modoPortrait = true;
    bool modoLandscape = false;
    bool bloquearMenuPausa = false;
    Ref<Animator> animGetLife;
    float contGetLife = 1;
    float originalcontGetLife = 1;

    void onCreate() override;
    void onStart() override;
    // PauseMenuController comes first in the frame through its execution order of -200, so a pause
    // it opens already holds when this runs.
    void onFrame() override;
    void onDestroy() override;

    // Operations for other components and scene events.
    static void reseteaContadorDialogo();
    // An extra life counts from the moment it is earned; the HUD's pulse follows it.
    static void otorgaVidaExtra();
    void restartLevel();
    void controlaReseteoVidaAliados();
    void habilitarDisparoJugador();
    void deshabilitarDisparoJugador();
    void cambiarContadorJuego(float contadorNuevo);
    void activaRetiradaNave();
    void activaAnimadorVida(Ref<Animator> animadorVidas);
    void desactivaAnimadorVida(Ref<Animator> animadorVidas);

    // Steps of creation, first activation and each frame.
    void controlaVidasPorPuntuacionSegunDif();
    // The result is a plain pointer, which cannot tell when the ship is destroyed, as
    // DestroyByContact does on a touch. Keep the ship across frames through a Ref.
    GameObject* SpawnMainPlayer();
    void actualizarPuntuacion();
    void vidasPorPuntuacion();
    void liberaHuecosPickups();
    void aumentaLiveMethodAnimation();
    void controlaMenuPausa();
    void NewGameOverMethod();
    void OLDGameOverMethod();

private:
    void muestraVidas();
    bool holdsAwake_ = false;
};
