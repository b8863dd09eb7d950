// A beam of strands drawn from a fire point to an end point: it grows, holds and shrinks, plays a looped sound,
// drives its particles, and its ray hurts and pushes the player's ship.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/PhysicsWorld.h"

#include <string>
#include <vector>

class AudioSource;
class LineRenderer;
class ParticleSystem;

class LaserScript : public Component {
public:
    Ref<AudioSource> altavozLaser;
    std::string audioLaserLoop;
    float originalVolume = 1;
    float danyoLaser = 2;
    std::vector<Ref<LineRenderer>> lineRenderers;
    Ref<GameObject> firePoint;
    Ref<GameObject> endPoint;
    float growWidth = 0;
    float growSpeed = 0;
    float shrinkSpeed = 0;
    float disableDelay = 0;
    Ref<GameObject> psVFX;
    std::vector<Ref<ParticleSystem>> psChilds;
    std::vector<float> lrWidth;
    bool isStarting = false;
    bool isOver = false;
    float growWait = 0.025f;
    float updateWait = 0.01f;
    // Layers whose colliders the ray meets; what it meets first before the ship shields the ship.
    int capasRayo = Layers::All;

    void onBuilt() override;
    void onStart() override;
    void onHandOut() override;
    void onReturn() override {}

    void EnableLaser();
    void UpdateLaser();
    void DisableLaserCaller(float timer);
    void GrowLaserCaller();
    void ShrinkLaserCaller();
    void HoldLaserCaller();
    void AddPSToList(GameObject& obj, std::vector<Ref<ParticleSystem>>& listToAdd, bool addFromObj);
    void EnablePS(std::vector<Ref<ParticleSystem>>& psList);
    void DisablePS(std::vector<Ref<ParticleSystem>>& psList);

    Routine GrowLaser(Ref<LineRenderer> lr, float originalWidth);
    Routine DisableLaser(float timer);
    Routine ShrinkLaser(Ref<LineRenderer> lr);
    Routine HoldLaser();

    // A strand's width (both ends alike).
    static float anchura(const LineRenderer& lr);
    static void ponAnchura(LineRenderer& lr, float w);
    // Half the width of the widest strand switched on, as drawn now: the beam hurts a ship that reaches into it.
    float semiAnchoDanyo() const;
    // Spacing of the rays across the beam: well under the narrowest ship.
    static constexpr float kPasoRayos = 0.25f;

private:
    void preparaRayo();
    void lanzaRayos(Vector3 origen, Vector3 fin);
    bool golpeaJugador(const RaycastHit& hit);
};
