/*
 * Fills in ArtShape records for the art builders: an outline or centre, colours and glow go in,
 * and a finished shape comes back by value. The mirror helpers work on polygons and circles alike,
 * since both keep their position in the points list.
 */
#include "content/art/ArtKit.h"

namespace artkit {
ArtShape polygon(std::initializer_list<Vector2> pts, Color fill, Color fillTo, Color glow, float glowWidth) {
    ArtShape s;
    s.kind = ArtShape::Kind::Polygon;
    s.points = pts;
    s.fill = fill;
    s.fillTo = fillTo;
    s.gradient = !(fill == fillTo);
    s.glow = glow;
    s.glowWidth = glowWidth;
    return s;
}

ArtShape flatPolygon(std::vector<Vector2> pts, Color fill, Color glow, float glowWidth) {
    ArtShape s;
    s.kind = ArtShape::Kind::Polygon;
    s.points = std::move(pts);
    s.fill = s.fillTo = fill;
    s.glow = glow;
    s.glowWidth = glowWidth;
    return s;
}

ArtShape circle(Vector2 c, float r, Color fill, Color glow, float glowWidth) {
    ArtShape s;
    s.kind = ArtShape::Kind::Circle;
    s.points = {c};
    s.radius = r;
    s.fill = s.fillTo = fill;
    s.glow = glow;
    s.glowWidth = glowWidth;
    return s;
}

ArtShape mirrored(ArtShape s) {
    for (Vector2& p : s.points) p.x = -p.x;
    return s;
}

void pair(std::vector<ArtShape>& out, const ArtShape& s) {
    // `s` must not refer to an element of `out`: this push_back may move the storage before the
    // next line reads `s`.
    out.push_back(s);
    out.push_back(mirrored(s));
}
} // namespace artkit
