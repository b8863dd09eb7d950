// A stage-like test world: the stage camera with its limits, an optional pool manager and a small test ship.
#pragma once

#include "game/core/ControlaLimiteJuego.h"
#include "game/core/FPPoolID.h"
#include "game/core/PSBoundariesOrthographic.h"
#include "game/player/PlayerLifeController.h"
#include "game/player/PortraitPlayerController.h"
#include "tests/support/GameFixture.h"

// The stage camera of every portrait stage: x +-5.625, z +-9.5 at 1080 x 1920.
inline GameObject& addStageCamera(Scene& s) {
    GameObject& g = s.create("Main Camera");
    g.tag = "MainCamera";
    g.transform().setPosition({0, 20, 0});
    g.transform().setEulerAngles({90, 0, 0});
    g.addComponent<Camera>().orthographicSize = 10;
    g.addComponent<ControlaLimiteJuego>();
    return g;
}

// A portrait ship: one trigger box tagged "Player" (2 wide, 1.2 high, reaching 3 behind the ship so that it stays
// under a finger the ship rests 1.5 above), limits, movement and life.
inline void buildTestShip(GameObject& root) {
    root.tag = "Player";
    root.addComponent<FPPoolID>();
    auto& box = root.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {2.0f, 1.2f, 4.0f};
    box.center = {0, 0, 1.0f}; // local +z is behind the ship once it is turned to yaw 180
    root.addComponent<PSBoundariesOrthographic>();
    auto& mover = root.addComponent<PortraitPlayerController>();
    mover.velocidad = 0.25f;
    root.addComponent<PlayerLifeController>();
}
inline const Template kTestShip{"TestShipDOG", &buildTestShip};
