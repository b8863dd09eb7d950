// Small builders shared by the art files: gradient polygons, circles and mirror images.
#pragma once

#include "engine/render/Art.h"

#include <initializer_list>
#include <vector>

namespace artkit {
inline constexpr Color kNoGlow{0, 0, 0, 0};

// A polygon with a gradient from `fill` to `fillTo` along local z (flat when they match).
ArtShape polygon(std::initializer_list<Vector2> pts, Color fill, Color fillTo, Color glow = kNoGlow,
                 float glowWidth = 0);
// A single-colour polygon.
ArtShape flatPolygon(std::vector<Vector2> pts, Color fill, Color glow = kNoGlow, float glowWidth = 0);
ArtShape circle(Vector2 centre, float radius, Color fill, Color glow = kNoGlow, float glowWidth = 0);
// The same shape on the other side of the centre line.
ArtShape mirrored(ArtShape s);
// A shape and its mirror image.
void pair(std::vector<ArtShape>& out, const ArtShape& s);
} // namespace artkit
