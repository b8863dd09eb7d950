// On a meteor fragment: it is born "EnemyFragment", which other enemies' contacts ignore, until it leaves a body.
#pragma once

#include "engine/core/Component.h"

class FragmentSpawnController : public Component {
public:
    void onHandOut() override;
    void onReturn() override;
    void onTriggerExit(Collider& other) override;
};
