// Runs one stage scene: restores the stage, spawns the ship, keeps the HUD, timer and extra lives.
#pragma once

#include "engine/core/Component.h"
#include "game/core/SharedValue.h"

class Slider;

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

class GameController : public Component {
public:
    QEL_SHARED_GameController(QEL_DECLARE_SHARED)
};
