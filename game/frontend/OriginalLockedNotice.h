// Stands in for the "Original" option while it is locked: the plate it names shows until the Prologue has been
// finished on "Normal", when the real option takes its place.
#pragma once

#include "engine/core/Component.h"

class OriginalLockedNotice : public Component {
public:
    Ref<GameObject> avisoBloqueado; // the locked plate

    void onStart() override;
    void onFrame() override;

private:
    void actualiza();
};
