// The snake stage's two space snakes: the main one beyond the right edge, working up through the lower wall, and the
// second one beyond the left edge, coming down through the upper wall.
#pragma once

#include "engine/core/Object.h"

#include <vector>

class FinalBossSnakeController;
class Orv_TextureOffset;
class Scene;

struct Stage2Snakes {
    Ref<FinalBossSnakeController> main;
    Ref<FinalBossSnakeController> second;
};

Stage2Snakes addStage2Snakes(Scene& scene, const std::vector<Ref<Orv_TextureOffset>>& layers);
