// The older meteor: whatever it touches is destroyed with it, and it leaves fragments behind. It never pools.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"

#include <vector>

class MeteorDestroyByContact : public Component {
public:
    const Template* templateExplosionAsteroide = nullptr;
    const Template* templateExplosionPlayer = nullptr;
    Vector3 spawnPosition;
    Ref<GameObject> posSpawnFrag;
    float spawnValuesY = 5;
    int puntosPorDestruir = 0;
    std::vector<const Template*> fragmentosDeMeteoro;

    void onTriggerEnter(Collider& other) override;

private:
    void sueltaFragmentos();
};
