// Moves the player ship in the landscape stage: entry from the left, finger and axis steering, pushes, exit right.
// It faces right, or left while the second snake attacks; its roll rests at its facing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/presentation/ParticleSystem.h"
#include "game/player/FingerAfterPush.h"
#include "game/player/PortraitPlayerController.h"

class Camera;
class ControlPuntoDeMira;
class PSBoundariesOrthographic;

class LandscapePlayerController : public Component {
public:
    bool inicioDelJuego = false;
    bool FinalDelJuego = false;
    bool JefeFinalEliminado = false;
    float inicioFinCurrentTime = 0;
    Ref<ControlPuntoDeMira> muestraTap;
    float velocidad = 0;
    bool dedoSobreNave = false;
    float desplazamientoColision = 2.5f;
    float rotacionZ = 270;
    float tempRestauraPos = 0.1f;
    float originaltempRestauraPos = 0.1f;
    Ref<PSBoundariesOrthographic> scriptControlaLimitesPantalla;
    float xMin = 0;
    float xMax = 0;
    float zMin = 0;
    float zMax = 0;
    float yAxis = 5;
    Ref<ParticleSystem> propulsorNave;
    Ref<ParticleSystem> propulsorNave2;
    FlameEmission emisionPropulsor;
    FlameEmission emisionPropulsor2;
    float tamanyoInicialParticulas = 5;
    float tamanyoActualParticulas = 0;
    float collisionCurrentTime = 0;
    float collisionTimeToMove = 0.2f;
    bool colisionMuro = false;
    float XChange = 0;
    float ZChange = 0;
    Vector3 screenPoint;
    Vector3 offset;

    void onStart() override;
    void onHandOut() override;
    void onPhysicsStep() override;

    // The resting roll (and facing): 90 while the ship faces left, else 270.
    void girarLaNave();
    void CompruebaColisionLimitesFINAL();
    void CompruebaPosicionTactil();
    void controlTactilNave();
    void controlesTeclado();

private:
    FingerAfterPush dedoTrasEmpuje_;
    void tomaDedo(const Camera& cam, const Touch& touch);
    void prepara();
    void vueloEntrada();
    void vueloSalida();
    void controlJugador();
    float roll() const;
    void setRoll(float roll);
    void blendRoll(float target, float rate);
    void blendFlames(float target, float rate);
};
