/*
 * Records where an object has been as a list of ageing points, dropping the expired ones before
 * adding the current position.
 */
#include "engine/presentation/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/presentation/PresentationSystems.h"

#include <algorithm>

void TrailRenderer::onBuilt() { points_.reserve(static_cast<size_t>(std::max(maxPoints, 1))); }
void TrailRenderer::onCreate() { onBuilt(); }
void TrailRenderer::onEnable() { presentation::track(*this); }
void TrailRenderer::onDisable() { presentation::untrack(*this); }

void TrailRenderer::simulate(float dt) {
    if (dt <= 0) return; // frozen with the game clock
    for (Point& p : points_) p.age += dt;
    // Points start at age 0 and age together, so ages fall from front to back and the first young
    // enough point ends the expired run.
    auto expired = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return p.age < time; });
    points_.erase(points_.begin(), expired);

    Vector3 here = transform().position();
    if (!points_.empty() && Vector3::distance(points_.back().position, here) < minVertexDistance) return;
    size_t cap = static_cast<size_t>(std::max(maxPoints, 1));
    // Makes room for one more point. If maxPoints drops from 32 to 10 with 32 points held, 32 - 10
    // + 1 = 23 go, leaving 9 plus the new one.
    if (points_.size() >= cap) points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(points_.size() - cap + 1));
    points_.push_back(Point{here, 0});
}
