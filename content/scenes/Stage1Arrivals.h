// What arrives in stage 1 besides the waves (the villain's fly-by, RIZO's rescue, CAT, HAWK and the jump gate) and the
// caller-driven dialogs of the wingmen's farewells and of the rescue.
#pragma once

#include "engine/core/Object.h"

class EspecialPortraitInstantiator;
class MasterDialogController;
class Scene;
struct DialogKit;

struct Stage1Arrivals {
    Ref<EspecialPortraitInstantiator> SpRipper;
    Ref<EspecialPortraitInstantiator> SpRizo;
    Ref<EspecialPortraitInstantiator> SpCAT;
    Ref<EspecialPortraitInstantiator> SpHAWK;
    Ref<EspecialPortraitInstantiator> SpGate;
};

// Adds the spawners, the four named dialog objects (on the scene's dialog kit, listed on the stage script) and the
// pools they need; the stage's dialogs call the spawners through the returned references.
Stage1Arrivals addStage1Arrivals(Scene& scene, const DialogKit& kit, MasterDialogController& script);
