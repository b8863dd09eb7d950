// On the play area's boundary volume: whatever leaves it goes back to its pool (or is destroyed).
#pragma once

#include "engine/core/Component.h"

class DestroyByBoundary : public Component {
public:
    void onTriggerExit(Collider& other) override;
};
