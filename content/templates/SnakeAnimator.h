// The space snake's state machine: surfacing, roar, glide, lunge or spit, rest, dive; hurt and death.
#pragma once

#include "engine/presentation/Animator.h"

// 1 the main snake (rising through the lower wall), 2 the second one (mirrored, through the upper wall).
// The tracks pose the child named "Head".
const AnimatorController& snakeAnimator(int idSerpiente);
