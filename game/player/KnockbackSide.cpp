#include "game/player/KnockbackSide.h"

KnockbackSide clasificaLado(float px, float pz, float ox, float oz, float sx, float sz) {
    // One split line in x for both sides; the upper line in z only counts in the first row.
    const float X = ox + sx / 3.0f;
    const float Zhi = oz + sz / 3.0f;
    const float Zlo = oz - sz / 3.0f;
    if (px > X && pz > Zhi) return {1, 1};
    if (px > X && pz < Zlo) return {1, -1};
    if (px < X && pz > Zlo) return {-1, 1};
    if (px < X && pz < Zlo) return {-1, -1};
    if (px > X && pz == Zlo) return {1, 0};
    if (px < X && pz == Zlo) return {-1, 0};
    if (px == X && pz < Zlo) return {0, -1};
    if (px == X && pz > Zlo) return {0, 1};
    return {0, 0};
}
