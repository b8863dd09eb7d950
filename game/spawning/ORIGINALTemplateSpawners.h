// Places copies of one template across the top of the view at a fixed interval, for the whole scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"

class ORIGINALTemplateSpawners : public Component {
private:
    Vector3 bottomLeftWorld;
    Vector3 topRightWorld;

public:
    const Template* templateObject = nullptr;
    Vector3 spawnValues;
    float spawnTime = 1;

    void onStart() override;

    void SpawnWaves();
};
