// On a meteor: when a shot destroys it, it bursts into two or three fragments of one kind.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"

#include <vector>

class MeteorSpawnFragments : public Component {
public:
    Ref<GameObject> posSpawnFrag;
    float spawnValuesY = 5;
    std::vector<const Template*> fragmentosDeMeteoro;

    void onHandOut() override;

    void spawnMeteorFragments();

private:
    Vector3 spawnPosition;

    void colocaFragmento(const Template& t, int carril);
};
