// A ship mover for tapping: the ship glides toward the point of the field last tapped, banking toward it and
// throttling its flames, and is kept on screen like the dragged ship.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/player/PortraitPlayerController.h"

class Camera;
class ParticleSystem;

class TapToMove : public Component {
public:
    bool flag = false; // moving toward endPoint
    Vector3 endPoint;
    float duration = 50; // slowness: 1 / duration units a frame
    float yAxis = 5;
    Ref<Camera> MainCamera;
    Vector2 screenBounds;
    float objectWidth = 0;
    float objectHeight = 0;
    Vector3 viewPos;
    float taraBoundsY = 10.5f;
    float limiteDer = 0;
    float limiteIzq = 0;
    float limiteSup = 0;
    float limiteInf = 0;
    Ref<ParticleSystem> propulsorNave;
    Ref<ParticleSystem> propulsorNave2;
    FlameEmission emisionPropulsor;
    FlameEmission emisionPropulsor2;
    float tamanyoInicialParticulas = 5;
    float tamanyoActualParticulas = 0;

    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

private:
    void buscaDestino();
    void blendRoll(float target, float rate);
    void blendFlames(float target, float rate);
};
