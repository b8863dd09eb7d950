/*
 * Builds the flat pieces of the menu's scenery: a door in its wall, corridor ribs, wall, floor and
 * ceiling segments, the opening into a hangar, the hangar's wall and three props. Each builder
 * returns a finished Art made from a few rectangle helpers and a shared palette, and
 * registerMainMenuArt adds them all to ArtLibrary. Some sizes that must agree between pieces come
 * from constants such as kCorridorHalfX and kMenuSegment, while the door and its wall agree
 * through matching literals. Shapes are pushed from back to front.
 */
#include "content/art/MainMenuArt.h"

#include "content/art/ArtKit.h"

#include <vector>

namespace {
using namespace artkit;

constexpr Color kSteel{0.30f, 0.34f, 0.42f};
constexpr Color kSteelDark{0.13f, 0.15f, 0.21f};
constexpr Color kSteelDeep{0.06f, 0.07f, 0.11f};
constexpr Color kTrim{0.48f, 0.54f, 0.64f};
constexpr Color kAmber{1.0f, 0.66f, 0.16f};
constexpr Color kAmberGlow{1.0f, 0.55f, 0.10f, 0.55f};
constexpr Color kCyan{0.45f, 0.92f, 1.0f};
constexpr Color kCyanGlow{0.30f, 0.80f, 1.0f, 0.55f};
constexpr Color kBlack{0.02f, 0.02f, 0.05f};

// x0, z0 is the lower left corner and x1, z1 the upper right; callers keep them in that order, so
// the corners run the same way round in all three helpers.
ArtShape rect(float x0, float z0, float x1, float z1, Color c) {
    return flatPolygon({{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}}, c);
}
ArtShape gradRect(float x0, float z0, float x1, float z1, Color bottom, Color top) {
    // The gradient starts from the first colour at the low z end, so bottom has to be passed
    // first; equal colours give a flat slab.
    return polygon({{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}}, bottom, top);
}
ArtShape lightBar(float x0, float z0, float x1, float z1, Color c, Color glow, float width) {
    return flatPolygon({{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}}, c, glow, width);
}

// A frame of four bars between an inner and an outer rectangle.
void frame(std::vector<ArtShape>& s, float ix, float iz, float ox, float oz, Color c) {
    // The top and bottom bars take the full outer width and the side bars only fit between them,
    // so the corners are not drawn twice. With 3.5, 5.5, 4.2 and 6.2 each bar is 0.7 thick.
    s.push_back(rect(-ox, iz, ox, oz, c));
    s.push_back(rect(-ox, -oz, ox, -iz, c));
    s.push_back(rect(-ox, -iz, -ix, iz, c));
    s.push_back(rect(ix, -iz, ox, iz, c));
}

Art door() {
    Art a{kMenuDoorArt, {}, 0, {}};
    auto& s = a.shapes;
    // The door reaches 3.7 by 5.7 from its centre, 0.2 more than the opening in doorWall on each
    // side, so no gap shows round the closed door. Change the two together.
    s.push_back(gradRect(-3.7f, -5.7f, 3.7f, 5.7f, kSteelDark, kSteel));
    // Raised panels and the seam.
    s.push_back(gradRect(-3.2f, 0.4f, 3.2f, 5.2f, {0.22f, 0.25f, 0.32f}, {0.36f, 0.40f, 0.50f}));
    s.push_back(gradRect(-3.2f, -4.0f, 3.2f, -0.4f, {0.20f, 0.23f, 0.30f}, {0.30f, 0.34f, 0.43f}));
    s.push_back(rect(-3.7f, -0.12f, 3.7f, 0.12f, kSteelDeep));
    // Hazard stripes along the foot.
    s.push_back(rect(-3.7f, -5.7f, 3.7f, -4.4f, {0.10f, 0.09f, 0.06f}));
    for (int i = 0; i < 8; ++i) {
        float x = -3.7f + 1.0f * static_cast<float>(i);
        s.push_back(flatPolygon({{x, -5.6f}, {x + 0.45f, -5.6f}, {x + 0.95f, -4.5f}, {x + 0.5f, -4.5f}}, kAmber));
    }
    // The porthole and the lock light.
    s.push_back(circle({0, 2.8f}, 1.5f, kTrim));
    s.push_back(circle({0, 2.8f}, 1.2f, {0.04f, 0.10f, 0.22f}, kCyanGlow, 0.25f));
    s.push_back(circle({0.35f, 3.2f}, 0.3f, {0.55f, 0.75f, 1.0f, 0.35f}));
    s.push_back(lightBar(-3.0f, -1.6f, -2.6f, 0.0f, kCyan, kCyanGlow, 0.35f));
    s.push_back(lightBar(2.6f, -1.6f, 3.0f, 0.0f, kCyan, kCyanGlow, 0.35f));
    return a;
}

Art doorWall() {
    Art a{kMenuDoorWallArt, {}, 0, {}};
    auto& s = a.shapes;
    // The bulkhead around the doorway, darker toward the floor.
    s.push_back(gradRect(-16, 5.5f, 16, 24, kSteelDark, kSteelDeep));
    // The upper and lower slabs both end in kSteelDark where they meet the side slabs, which are
    // flat kSteelDark, so the joins do not show. The space between x -3.5 and 3.5 stays empty for
    // the door.
    s.push_back(gradRect(-16, -24, 16, -5.5f, kSteelDeep, kSteelDark));
    s.push_back(gradRect(-16, -5.5f, -3.5f, 5.5f, kSteelDark, kSteelDark));
    s.push_back(gradRect(3.5f, -5.5f, 16, 5.5f, kSteelDark, kSteelDark));
    // Panel lines on the bulkhead.
    for (float x : {-9.0f, -6.0f, 6.0f, 9.0f}) s.push_back(rect(x - 0.06f, -24, x + 0.06f, 24, kSteelDeep));
    s.push_back(rect(-16, 8.6f, 16, 8.75f, kSteelDeep));
    s.push_back(rect(-16, -8.75f, 16, -8.6f, kSteelDeep));
    // The doorway's trim, with a warning light strip over it.
    frame(s, 3.5f, 5.5f, 4.2f, 6.2f, kTrim);
    s.push_back(lightBar(-2.8f, 6.6f, 2.8f, 6.9f, kAmber, kAmberGlow, 0.5f));
    s.push_back(circle({-4.9f, 6.9f}, 0.3f, kAmber, kAmberGlow, 0.5f));
    s.push_back(circle({4.9f, 6.9f}, 0.3f, kAmber, kAmberGlow, 0.5f));
    // A keypad beside the door.
    s.push_back(rect(4.8f, -1.2f, 5.8f, 0.6f, kSteelDeep));
    s.push_back(lightBar(5.0f, -0.2f, 5.6f, 0.4f, kCyan, kCyanGlow, 0.25f));
    return a;
}

Art rib() {
    Art a{kMenuRibArt, {}, 0, {}};
    auto& s = a.shapes;
    frame(s, kCorridorHalfX - 0.7f, kCorridorHalfZ - 0.7f, kCorridorHalfX + 0.05f, kCorridorHalfZ + 0.05f, kTrim);
    // A second frame over the first darkens its inner 0.15 as a lip. The first one runs 0.05 past
    // the corridor's half size, so it overlaps the walls instead of just touching them.
    frame(s, kCorridorHalfX - 0.7f, kCorridorHalfZ - 0.7f, kCorridorHalfX - 0.55f, kCorridorHalfZ - 0.55f, kSteelDark);
    // Lamps in the ceiling bar.
    s.push_back(lightBar(-2.0f, kCorridorHalfZ - 0.55f, 2.0f, kCorridorHalfZ - 0.35f, kCyan, kCyanGlow, 0.4f));
    return a;
}

Art sideWall() {
    Art a{kMenuSideWallArt, {}, 0, {}};
    auto& s = a.shapes;
    // Half a segment plus 0.02, so that pieces set kMenuSegment apart overlap by 0.04 instead of
    // leaving a crack. The depth runs along x here, but along z in the floor and ceiling.
    const float h = kMenuSegment * 0.5f + 0.02f;
    s.push_back(gradRect(-h, -kHangarHalfZ, h, kHangarHalfZ, kSteelDeep, kSteelDark));
    // A light strip running along the depth at shoulder height, and a seam.
    s.push_back(lightBar(-h, 2.6f, h, 2.8f, kCyan, kCyanGlow, 0.25f));
    s.push_back(rect(-h, -3.2f, h, -3.0f, {0.20f, 0.23f, 0.30f}));
    s.push_back(rect(-0.05f, -kHangarHalfZ, 0.05f, kHangarHalfZ, kBlack));
    return a;
}

Art floorArt() {
    Art a{kMenuFloorArt, {}, 0, {}};
    auto& s = a.shapes;
    const float h = kMenuSegment * 0.5f + 0.02f;
    s.push_back(rect(-kHangarHalfX, -h, kHangarHalfX, h, {0.09f, 0.10f, 0.14f}));
    // Deck plates and the guide line down the middle.
    s.push_back(rect(-kHangarHalfX, -0.04f, kHangarHalfX, 0.04f, kBlack));
    for (float x : {-6.0f, -3.0f, 3.0f, 6.0f}) s.push_back(rect(x - 0.04f, -h, x + 0.04f, h, kBlack));
    // The line covers about 70 percent of the piece, so repeated segments show a dashed guide
    // line.
    s.push_back(lightBar(-0.15f, -h * 0.7f, 0.15f, h * 0.7f, kAmber, kAmberGlow, 0.2f));
    return a;
}

Art ceiling() {
    Art a{kMenuCeilingArt, {}, 0, {}};
    auto& s = a.shapes;
    const float h = kMenuSegment * 0.5f + 0.02f;
    s.push_back(rect(-kHangarHalfX, -h, kHangarHalfX, h, {0.07f, 0.08f, 0.12f}));
    s.push_back(lightBar(-1.2f, -0.3f, 1.2f, 0.3f, {0.85f, 0.95f, 1.0f}, kCyanGlow, 0.5f));
    return a;
}

Art mouth() {
    Art a{kMenuMouthArt, {}, 0, {}};
    auto& s = a.shapes;
    frame(s, kCorridorHalfX, kCorridorHalfZ, kHangarHalfX + 0.1f, kHangarHalfZ + 0.1f, kSteelDark);
    frame(s, kCorridorHalfX, kCorridorHalfZ, kCorridorHalfX + 0.5f, kCorridorHalfZ + 0.5f, kTrim);
    return a;
}

Art hangarWall() {
    Art a{kMenuHangarWallArt, {}, 0, {}};
    auto& s = a.shapes;
    const float hx = kHangarHalfX + 0.1f, hz = kHangarHalfZ + 0.1f;
    s.push_back(gradRect(-hx, -hz, hx, hz, kSteelDeep, kSteelDark));
    // The great window onto space: deep blue, a planet's limb, a scatter of stars, and its heavy frame.
    s.push_back(polygon({{-7.2f, -1.0f}, {7.2f, -1.0f}, {7.2f, 11.5f}, {-7.2f, 11.5f}}, {0.02f, 0.04f, 0.12f},
                        {0.01f, 0.01f, 0.04f}));
    s.push_back(polygon({{-7.2f, -1.0f}, {7.2f, -1.0f}, {7.2f, 1.2f}, {3.0f, 2.6f}, {-2.0f, 2.4f}, {-7.2f, 0.8f}},
                        {0.10f, 0.30f, 0.70f}, {0.20f, 0.55f, 1.0f}, {0.25f, 0.55f, 1.0f, 0.45f}, 0.6f));
    // The lowest star is at z 3.6, above the planet's highest point of 2.6, and all of them lie
    // inside the window, which spans x -7.2 to 7.2 and z -1 to 11.5. Keep new ones within the same
    // limits.
    const Vector2 stars[] = {{-6.1f, 9.8f}, {-4.4f, 7.1f}, {-2.7f, 10.6f}, {-1.1f, 5.4f}, {0.8f, 8.9f}, {2.2f, 6.3f},
                             {3.9f, 10.1f}, {5.6f, 7.6f}, {6.5f, 4.4f}, {-5.3f, 4.1f}, {1.6f, 3.6f}, {-3.5f, 8.6f}};
    for (Vector2 p : stars) s.push_back(circle(p, 0.09f, {0.9f, 0.95f, 1.0f}, {0.7f, 0.85f, 1.0f, 0.4f}, 0.15f));
    // The window is not centred on the origin, which frame requires, so the four bars are placed
    // one by one.
    s.push_back(rect(-7.9f, 11.5f, 7.9f, 12.2f, kTrim));
    s.push_back(rect(-7.9f, -1.7f, 7.9f, -1.0f, kTrim));
    s.push_back(rect(-7.9f, -1.7f, -7.2f, 12.2f, kTrim));
    s.push_back(rect(7.2f, -1.7f, 7.9f, 12.2f, kTrim));
    // These uprights come after the stars and hide what lies behind them: the right one, x 2.25 to
    // 2.55, cuts the edge of the star at x 2.2.
    for (float x : {-2.4f, 2.4f}) s.push_back(rect(x - 0.15f, -1.0f, x + 0.15f, 11.5f, {0.36f, 0.41f, 0.50f}));
    // The launch tube's rim under the window and the bay's marker lights.
    s.push_back(rect(-hx, -14.1f, hx, -11.5f, {0.10f, 0.11f, 0.15f}));
    for (int i = 0; i < 9; ++i) {
        float x = -8.0f + 2.0f * static_cast<float>(i);
        s.push_back(flatPolygon({{x, -11.5f}, {x + 0.9f, -11.5f}, {x + 1.5f, -10.7f}, {x + 0.6f, -10.7f}}, kAmber));
    }
    s.push_back(circle({-8.2f, 12.8f}, 0.3f, kAmber, kAmberGlow, 0.6f));
    s.push_back(circle({8.2f, 12.8f}, 0.3f, kAmber, kAmberGlow, 0.6f));
    return a;
}

Art cradle() {
    Art a{kMenuCradleArt, {}, 0, {}};
    auto& s = a.shapes;
    // A launch cradle: a base with two arms reaching up to hold the ship, and lights on its deck.
    s.push_back(gradRect(-3.6f, -1.0f, 3.6f, 0.2f, kSteelDeep, kSteel));
    // The arms are mirror images typed out twice, so edit both lines together. They lean inward
    // from x 3.4 at the base to about 2 at the tip.
    s.push_back(flatPolygon({{-3.4f, 0.2f}, {-2.6f, 0.2f}, {-1.7f, 3.4f}, {-2.2f, 3.6f}}, kTrim));
    s.push_back(flatPolygon({{3.4f, 0.2f}, {2.6f, 0.2f}, {1.7f, 3.4f}, {2.2f, 3.6f}}, kTrim));
    for (float x : {-2.4f, -0.8f, 0.8f, 2.4f}) s.push_back(circle({x, -0.4f}, 0.18f, kCyan, kCyanGlow, 0.3f));
    return a;
}

Art console() {
    Art a{kMenuConsoleArt, {}, 0, {}};
    auto& s = a.shapes;
    // A control console: a tilted screen on a desk, a keyboard of little lights.
    s.push_back(gradRect(-3.0f, -3.2f, 3.0f, -1.2f, kSteelDeep, kSteel));
    s.push_back(rect(-2.8f, -1.2f, 2.8f, 2.9f, kTrim));
    s.push_back(polygon({{-2.5f, -0.9f}, {2.5f, -0.9f}, {2.5f, 2.6f}, {-2.5f, 2.6f}}, {0.04f, 0.18f, 0.30f},
                        {0.08f, 0.35f, 0.55f}, kCyanGlow, 0.35f));
    // Four bars stand in for lines of text, 0.6 apart, their lower edges going from z 1.9 down to
    // 0.1. Odd rows stop at x 0.1 instead of 0.6 for a ragged right edge.
    for (int i = 0; i < 4; ++i)
        s.push_back(rect(-2.1f, 1.9f - 0.6f * static_cast<float>(i), 0.6f - 0.5f * static_cast<float>(i % 2),
                         2.1f - 0.6f * static_cast<float>(i), kCyan));
    for (int i = 0; i < 6; ++i)
        s.push_back(circle({-2.2f + 0.88f * static_cast<float>(i), -2.2f}, 0.16f, i % 2 ? kAmber : kCyan));
    return a;
}

Art board() {
    Art a{kMenuBoardArt, {}, 0, {}};
    auto& s = a.shapes;
    // The mission board: a map of the route on a big screen.
    s.push_back(rect(-3.4f, -2.4f, 3.4f, 2.4f, kTrim));
    s.push_back(polygon({{-3.1f, -2.1f}, {3.1f, -2.1f}, {3.1f, 2.1f}, {-3.1f, 2.1f}}, {0.05f, 0.12f, 0.10f},
                        {0.07f, 0.22f, 0.18f}, {0.3f, 1.0f, 0.7f, 0.35f}, 0.3f));
    s.push_back(circle({-1.8f, -0.8f}, 0.6f, {0.25f, 0.55f, 1.0f}));
    s.push_back(circle({1.9f, 1.0f}, 0.45f, {0.85f, 0.35f, 0.30f}));
    // ArtKit has no builder for open lines, so the fields are set one by one. The route's ends
    // repeat the centres of the two discs above, so moving a disc means moving that end as well.
    ArtShape route;
    route.kind = ArtShape::Kind::Polyline;
    route.points = {{-1.8f, -0.8f}, {-0.6f, 0.4f}, {0.6f, -0.2f}, {1.9f, 1.0f}};
    route.radius = 0.08f;
    route.fill = {0.5f, 1.0f, 0.75f};
    route.fillTo = route.fill;
    s.push_back(route);
    return a;
}
} // namespace

// The builders return their art without storing it, so a new piece also needs an add here.
void registerMainMenuArt() {
    ArtLibrary::add(door());
    ArtLibrary::add(doorWall());
    ArtLibrary::add(rib());
    ArtLibrary::add(sideWall());
    ArtLibrary::add(floorArt());
    ArtLibrary::add(ceiling());
    ArtLibrary::add(mouth());
    ArtLibrary::add(hangarWall());
    ArtLibrary::add(cradle());
    ArtLibrary::add(console());
    ArtLibrary::add(board());
}
