// The landscape stage's test world: the rolled camera with its limits and shake, and a small landscape ship.
#pragma once

#include "engine/presentation/Renderer.h"
#include "game/core/CameraShake.h"
#include "game/core/ControlaLimiteJuego.h"
#include "game/core/FPPoolID.h"
#include "game/core/PSBoundariesOrthographic.h"
#include "game/player/LandscapePlayerController.h"
#include "game/player/LandscapePlayerKnockbackController.h"
#include "game/player/LandscapePlayerLifeController.h"
#include "tests/support/GameFixture.h"

// The landscape stage camera: rolled so that the picture's up is world +x; x +-10, z +-5.625.
inline GameObject& addLandscapeCamera(Scene& s) {
    GameObject& g = s.create("Main Camera");
    g.tag = "MainCamera";
    g.transform().setPosition({0, 20, 0});
    g.transform().setEulerAngles({90, 0, -90});
    g.addComponent<Camera>().orthographicSize = 10;
    g.addComponent<ControlaLimiteJuego>();
    auto& shake = g.addComponent<CameraShake>();
    shake.axisShakeMin = {-0.15f, 0, -0.15f};
    shake.axisShakeMax = {0.15f, 0, 0.15f};
    return g;
}

inline constexpr Color kLandscapeHull{0.2f, 0.4f, 0.6f, 1};

// A landscape ship as its template lays it out: one thin trigger box tagged "Player" wide enough to stay under
// a finger the ship rests 1.5 ahead of, limits, movement, life and knockback, and the hull on a child.
inline void buildLandscapeTestShip(GameObject& root) {
    root.tag = "Player";
    root.addComponent<FPPoolID>();
    auto& box = root.addComponent<BoxCollider>();
    box.isTrigger = true;
    // At rest the ship is turned (0, 270, 270): local z lies along world x, local y along world z, local x along y.
    box.size = {0.4f, 2.5f, 4.0f};
    root.addComponent<PSBoundariesOrthographic>();
    auto& mover = root.addComponent<LandscapePlayerController>();
    mover.velocidad = 0.12f;
    mover.yAxis = 0;
    auto& life = root.addComponent<LandscapePlayerLifeController>();
    life.originalTempInvencible = 0.3f;
    root.addComponent<LandscapePlayerKnockbackController>();
    root.createChild("mesh").addComponent<Renderer>().materials[0].color = kLandscapeHull;
}
inline const Template kLandscapeTestShip{"TestShipDOGL", &buildLandscapeTestShip};
