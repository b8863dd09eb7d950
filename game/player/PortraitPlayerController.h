// Moves the player ship in portrait stages: entry flight, finger and axis steering, pushes, exit flight.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/presentation/ParticleSystem.h"
#include "game/player/FingerAfterPush.h"

class Camera;
class ControlPuntoDeMira;
class PSBoundariesOrthographic;

// The emission settings of one engine flame, reached through the flame it belongs to.
struct FlameEmission {
    Ref<ParticleSystem> system;
    void setRateOverTime(float rate) const {
        // A flame without a particle system ignores the rate, so a ship may have one flame or
        // none.
        if (ParticleSystem* ps = system.get()) ps->emission.rateOverTime = rate;
    }
};

class PortraitPlayerController : public Component {
public:
    bool inicioDelJuego = false;
    bool FinalDelJuego = false;
    bool bloquearMovimientoJugador = false;
    // Used directly as the lerp fraction of the entry flight, not as seconds.
    float inicioFinCurrentTime = 0;
    Ref<ControlPuntoDeMira> muestraTap;
    // Distance per physics step, not per second: changing the step length changes the speed under
    // axis steering.
    float velocidad = 0;
    bool dedoSobreNave = false;
    // Seconds that idle axes wait before they level the roll.
    float tempRestauraPos = 0.1f;
    float originaltempRestauraPos = 0.1f;
    Ref<PSBoundariesOrthographic> scriptControlaLimitesPantalla;
    // Working copy of the limits component's rectangle; a value written here lasts only until the
    // next unpaused step.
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
    // Flame rate now, always on its way to a target and sent to both flames one step later.
    float tamanyoActualParticulas = 0;
    float collisionCurrentTime = 0;
    float collisionTimeToMove = 0.2f;
    // While true, a push owns the ship and both kinds of steering stand aside.
    bool colisionMuro = false;
    // World x and z of the push's destination. The pair (0, 0) means no destination, so a push to
    // that exact point can't be asked for.
    float XChange = 0;
    float ZChange = 0;
    Vector3 screenPoint;
    Vector3 offset;

    void onStart() override;
    void onHandOut() override;
    void onPhysicsStep() override;

    void CompruebaColisionLimitesFINAL();
    void CompruebaPosicionTactil();
    void controlTactilNave();
    void movimientoTeclado();

private:
    FingerAfterPush dedoTrasEmpuje_;
    // With "Drag anywhere": the finger that steers from where it landed, keeping the offset taken then.
    bool arrastreRelativo_ = false;
    void tomaDedo(const Camera& cam, const Touch& touch);
    void prepara();
    void vueloEntrada();
    void vueloSalida();
    void apagaArma();
    float roll() const;
    void setRoll(float roll);
    void blendRoll(float target, float rate);
    void blendFlames(float target, float rate);
};
