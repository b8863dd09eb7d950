/*
 * Each late frame samples a quadratic curve from base to head and places and turns every present
 * segment along it.
 */
#include "game/bosses/SnakeBodyArc.h"

#include "engine/core/GameObject.h"

#include <cmath>

Vector3 SnakeBodyArc::puntoDelArco(float t, Vector3* direccion) const {
    const GameObject* h = cabeza.get();
    Vector3 base = transform().transformPoint(puntoBase);
    Vector3 tip = h ? h->transform().position() : base;
    Vector3 d = tip - base;
    // The control point bows out to one side of the line in the play plane.
    Vector3 control = base + d * 0.5f + Vector3{-d.z, 0, d.x} * curvatura;
    float u = 1 - t;
    // The curve's derivative, not normalised; it points from base to head.
    if (direccion) *direccion = (control - base) * (2 * u) + (tip - control) * (2 * t);
    return base * (u * u) + control * (2 * u * t) + tip * (t * t);
}

void SnakeBodyArc::onLateFrame() {
    if (!cabeza || segmentos.empty()) return;
    const float n = static_cast<float>(segmentos.size());
    for (size_t i = 0; i < segmentos.size(); ++i) {
        GameObject* s = segmentos[i].get();
        if (!s) continue;
        Vector3 dir;
        // Three segments sit at t 0.75, 0.5 and 0.25, leaving both ends free.
        Vector3 p = puntoDelArco(1 - (static_cast<float>(i) + 1) / (n + 1), &dir);
        // Segments keep their own height; the arc only moves them in the play plane.
        p.y = s->transform().position().y;
        s->transform().setPosition(p);
        if (dir.x * dir.x + dir.z * dir.z > 1e-8f)
            s->transform().setEulerAngles({0, std::atan2(dir.x, dir.z) * 57.2957795f, 0});
    }
}
