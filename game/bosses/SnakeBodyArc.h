// Lays a snake's body segments along an arc from the hole to the head after the animator has posed the head.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

class SnakeBodyArc : public Component {
public:
    Ref<GameObject> cabeza;
    // Head first; each is spread evenly toward the base.
    std::vector<Ref<GameObject>> segmentos;
    // Where the body leaves the ground, in the snake's own space (below its wall).
    Vector3 puntoBase;
    // How far the middle of the arc bows out sideways, as a share of the base-to-head distance; the sign picks the side.
    float curvatura = 0.35f;

    void onLateFrame() override;

    // The arc's point at `t` (0 the base, 1 the head), and its direction there, in world space.
    Vector3 puntoDelArco(float t, Vector3* direccion = nullptr) const;
};
