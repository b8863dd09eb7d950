// The fade kit every scene that changes scene carries: a full-screen overlay over everything with the scene's
// fade, and the preloader of the loading scene that the fade hands over to.
#pragma once

#include "engine/core/Object.h"

class FadeScene;
class FinalSceneLoader;
class Scene;

struct FadeKit {
    Ref<FadeScene> fade;
    Ref<FinalSceneLoader> loader;
};

FadeKit addFadeKit(Scene& scene);
