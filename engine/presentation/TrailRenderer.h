// A fading trail behind a moving object; cleared when a pooled object is handed out again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

class TrailRenderer : public Component {
public:
    struct Point {
        Vector3 position;
        float age = 0;
    };

    float time = 0.25f; // seconds a point lives
    float startWidth = 0.15f;
    float endWidth = 0.0f;
    Color startColor{1, 1, 1, 0.8f};
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    int maxPoints = 32;

    void clear() { points_.clear(); }
    const std::vector<Point>& points() const { return points_; }
    // Advanced by the engine each frame: ages points and adds the current position.
    // Points are in world space, oldest first; the platform draws on to the object's current position.
    void simulate(float dt);

    void onBuilt() override;
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    std::vector<Point> points_;
};
