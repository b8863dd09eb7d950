// Vector art: each look is a list of shapes in the object's local x-z plane (y up is toward the camera).
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

struct ArtShape {
    enum class Kind { Polygon, Circle, Polyline };
    Kind kind = Kind::Polygon;
    std::vector<Vector2> points; // (x, z) in local units; a circle uses points[0] as its centre
    float radius = 0;            // circles; line width for polylines
    Color fill{1, 1, 1, 1};
    Color fillTo{1, 1, 1, 1};    // gradient end colour along local z (equal to fill for flat shapes)
    bool gradient = false;
    Color glow{0, 0, 0, 0};      // halo drawn behind the shape; alpha 0 for none
    float glowWidth = 0;         // in local units
    bool tinted = true;          // the material colour multiplies this shape
};

struct Art {
    std::string name;
    std::vector<ArtShape> shapes;
    float layer = 0; // draw order among objects at the same height
    // Size (x, z) of one repeat for looks that scroll by their material's texture offset; zero for none.
    Vector2 tileSize;
    // The material's colour marks a hit flash rather than a tint: however far it strays from white, the look washes
    // that far toward white, so a look that must keep its own colours blinks white where others turn red.
    bool tintFlashesWhite = false;
};

class ArtLibrary {
public:
    static void add(Art art);
    static const Art* find(std::string_view name);
    static void clear();
};
