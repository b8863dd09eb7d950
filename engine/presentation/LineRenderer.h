// A straight strand between two or more points, with a colour gradient (beams).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

struct GradientColorKey {
    Color color;
    float time = 0;
};
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};
struct Gradient {
    // Opaque white at both ends, so an untouched gradient leaves a tint unchanged.
    std::vector<GradientColorKey> colorKeys{{Color{1, 1, 1, 1}, 0}, {Color{1, 1, 1, 1}, 1}};
    std::vector<GradientAlphaKey> alphaKeys{{1, 0}, {1, 1}};
    Color evaluate(float t) const;
};

class LineRenderer : public Component {
public:
    float startWidth = 0.2f;
    float endWidth = 0.2f;
    float widthMultiplier = 1.0f;
    bool useWorldSpace = true;
    Gradient colorGradient;
    bool additive = true;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // A negative count is treated as zero, since the cast to size_t would turn it into a huge
    // size. Shrinking drops points from the end; growing keeps the existing ones.
    void setPositionCount(int n) { positions_.resize(static_cast<size_t>(n < 0 ? 0 : n)); }
    void setPosition(int i, Vector3 p);
    Vector3 getPosition(int i) const;
    const std::vector<Vector3>& positions() const { return positions_; }

private:
    // Two points from the start, so a new line already has a length of one unit along z.
    std::vector<Vector3> positions_{Vector3{}, Vector3{0, 0, 1}};
};
