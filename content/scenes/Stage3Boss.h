// The villain's capital ship as the final stage holds it: the complete ship with its six turrets, or the phase-2
// ship (the same hull, final cannon and beam, without the turrets) for a restore at the phase-change checkpoint.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <array>

class FinalBossLASERFINALController;
class FinalBossRipperController;
class GameObject;
class Scene;

struct RipperShip {
    Ref<GameObject> root;
    Ref<FinalBossRipperController> boss;
    Ref<FinalBossLASERFINALController> laser;
    std::array<Ref<GameObject>, 6> turrets; // empty on the phase-2 ship
};

// Built inactive at `position` (the story script activates one of the two versions).
RipperShip addRipperShip(Scene& scene, const char* name, Vector3 position, bool withTurrets);
