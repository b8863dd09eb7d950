// One space snake body: reads its animator's state each frame and glides, aims, spits and digs accordingly.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"

#include <vector>

class Animator;
class Collider;
class ControlPuntoDeMira;
class FinalBossSnakeLifeController;
class Orv_TextureOffset;
struct AnimatorStateInfo;

class FinalBossSnakeController : public Component {
public:
    Ref<ControlPuntoDeMira> scriptPuntoDeMira;
    Ref<FinalBossSnakeLifeController> scriptVidaFinalBossSnake;
    int idSerpiente = 1; // 1 the main snake (right, lower half), 2 the second (left, upper half)
    float danyoSerpiente = 1;
    Vector2 screenBounds;
    float objectWidth = 0;
    float taraSerpienteZ = 7.47088f;
    Ref<GameObject> regresoSerpiente;
    float limiteDer = 0;
    float limiteIzq = 0;
    Ref<Collider> colliderPrincipal;
    const Template* SnakeHitParticles = nullptr;
    Ref<GameObject> posicionAgujeroSuelo;
    std::vector<Ref<Orv_TextureOffset>> scriptsFondoPantalla;
    Ref<Animator> SnakeAnimatorController;
    Vector3 ultimaposicionRecordadaJugador;
    const Template* templateDisparoVeneno = nullptr;
    Ref<GameObject> posicionSalidaDisparoVeneno;
    int disparosVenenoLanzados = 0;

    void onStart() override;
    void onFrame() override;

    void controlaLimitesCamara();
    // The anchor glides along z toward `target`: the main snake never above z -4.5, the second never below 4.5.
    void serpientePrincipalBuscaJugador(Vector3 target, float acelerarMovimiento, bool vuelvecasa);
    void serpienteSecundariaBuscaJugador(Vector3 target, float acelerarMovimiento, bool vuelvecasa);
    void DisparoVenenoSerpiente();
    void activaParallax();
    void pararParallax();
    // Dust and debris at the hole, under the head; shakes the camera. The argument is not used.
    GameObject* AgujeroSueloConInstancia(bool paraTambienParallax);
    // The same while surfacing only, optionally stopping the background; leaves the next shake its full time.
    void AgujeroSueloNormal(bool paraTambienParallax);
    void forzarAparicionSerpiente();
    void forzarRetiradaSerpiente();

private:
    void busca(Vector3 target, float factor);
    void recuerdaJugador(const GameObject& jugador, float probabilidad);
    void actuaSegunEstado(const AnimatorStateInfo& estado, const GameObject& jugador);
    GameObject* muestraAgujero();
    Animator* animador();
};
