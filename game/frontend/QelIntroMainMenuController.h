// The main menu room: the door with its tap-to-start prompt, the camera gliding between its spots into the room,
// and the story and settings modes, each with a spot of its own and a back move that reverses it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

class AudioSource;
class QelNewGameMenuController;
class QelSettingsMenuController;
class Animator;

class QelIntroMainMenuController : public Component {
public:
    Ref<GameObject> tapToStartText;
    Ref<GameObject> tweenableCamera;
    // Spots from the door (index 0) into the room; the last one is swapped at run time for the return spot.
    std::vector<Ref<GameObject>> positions;
    float smoothing = 7;
    Ref<GameObject> posOriginalMainMenu;
    Ref<AudioSource> audioMovement;
    bool bloqueaPulsacion = false;
    bool activaTransicion = false;
    int _currentPosition = 0;
    int nextPosition = 0;
    Ref<GameObject> abrirPuerta;
    Ref<GameObject> nextPositionDoor;
    Ref<GameObject> closePositionDoor;
    bool cerrarPuerta = true;
    float doorSmothing = 2;
    Ref<AudioSource> audioAbrirCerrarPuerta;
    bool puertaAbierta = false;
    float temporizadormostrarMenu = 0.5f;
    std::vector<Ref<Animator>> animMostrarMenuMainMenu; // bool "mostrarMenu"
    Ref<GameObject> canvasPartidaGuarda;
    Ref<GameObject> movModoHistoria;
    float tempNewGameMenu = 0.5f; // 0 once the story mode is fully in, 0.5 fully out
    bool activaMenuNewGame = false;
    bool modoHistoriaActivado = false;
    bool desactivadoModoHistoria = false;
    Ref<GameObject> movAuxReturnMenu;
    Ref<QelNewGameMenuController> scriptControlMissionNewGame;
    Ref<GameObject> canvasSettings;
    Ref<GameObject> movSettingsMenu;
    float tempSettingsMenu = 0.5f; // as tempNewGameMenu, for the settings mode
    bool activaMenuSettings = false;
    bool modoSettingsActivado = false;
    bool desactivadoModoSettings = false;
    Ref<QelSettingsMenuController> scriptSettings;
    Ref<GameObject> exactPosSettingsMenu;

    void onStart() override;
    void onFrame() override;

    // Bound to the menu's buttons.
    void activaModoHistoria();
    void desactivaModoHistoria();
    void activaModoSettings();
    void desactivaModoSettings();
    void desactivaTransicionInicial();

    // Each stops the three camera moves and starts the one it names.
    void SetPositionPositive(int positionID);
    void SetPositionNegative(int positionID);
    void SetPositionHistoryMode();
    void SetPositionSettingsMode();

private:
    Routine MoveToPositionPositive(int positionID);
    Routine MoveToPositionNegative(int positionID);
    Routine MoveToSpecificPosition(Ref<GameObject> movEspecifico);
    Routine MoveDoorToPosition();
    Routine CloseDoor();

    void pasoPuertaYCamino();
    void pasoModoHistoria();
    void pasoModoSettings();
    void stopCameraMoves();
    bool validIndex(int i) const { return i >= 0 && i < static_cast<int>(positions.size()); }
    // One pull of the camera toward a pose; true once it is within a unit of it.
    bool tiraCamara(Vector3 destino, Quaternion giro);
    void tiraHaciaAjustes();
};
