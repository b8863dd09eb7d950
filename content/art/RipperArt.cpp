/*
 * Builds the capital ship's artwork as lists of coloured vector shapes and hands each finished
 * piece to the art library under a name from the header. Within a piece, later shapes cover
 * earlier ones, so the push order is part of the drawing. Between pieces the layer number given to
 * each Art decides, from 0.9 for the wings up to 5.5 for the beam flare. ripperBeamGradient stands
 * apart: it registers nothing and returns a strand's colours on request.
 */
#include "content/art/RipperArt.h"

#include "content/art/ArtKit.h"

#include <utility>

namespace {
using namespace artkit;
// Takes the Art by value and moves it on, so a caller passes a temporary or gives up a local and
// must not use it afterwards.
void add(Art art) { ArtLibrary::add(std::move(art)); }

// Gunmetal plates under blood-red trim, with vents that glow like embers.
constexpr Color kSteel{0.30f, 0.31f, 0.36f, 1};
constexpr Color kSteelDark{0.11f, 0.11f, 0.14f, 1};
// Lies between the two steels (0.20 against 0.30 and 0.11), so it works as the light end of one
// fade and the dark end of another.
constexpr Color kPlate{0.20f, 0.20f, 0.25f, 1};
constexpr Color kCrimson{0.72f, 0.07f, 0.10f, 1};
constexpr Color kCrimsonDark{0.32f, 0.02f, 0.05f, 1};
constexpr Color kEmber{1.0f, 0.28f, 0.12f, 1};
constexpr Color kEmberGlow{1.0f, 0.12f, 0.05f, 0.75f};

// Points are local x and z, with the nose tip at z 3.7 and the stern edge at -3.35. The engines
// are centred on that edge and pushed first, so the blade covers their forward halves and leaves
// the rest showing behind the ship.
void hull() {
    Art a{kRipperBossHullArt, {}, 1};
    auto& s = a.shapes;
    // Three engines at the stern (local -z).
    for (float x : {-1.1f, 0.0f, 1.1f})
        s.push_back(circle({x, -3.35f}, x == 0 ? 0.42f : 0.32f, {1.0f, 0.55f, 0.25f, 1}, kEmberGlow, 0.55f));
    // The blade: a long armoured wedge with its cannon in the nose.
    s.push_back(polygon({{0, 3.7f}, {0.75f, 3.0f}, {1.6f, 1.3f}, {2.25f, -0.5f}, {2.05f, -2.7f}, {1.25f, -3.35f},
                         {-1.25f, -3.35f}, {-2.05f, -2.7f}, {-2.25f, -0.5f}, {-1.6f, 1.3f}, {-0.75f, 3.0f}},
                        kSteel, kSteelDark, {0.9f, 0.08f, 0.06f, 0.35f}, 0.16f));
    // Crimson armour bands along both flanks.
    pair(s, polygon({{0.42f, 3.05f}, {0.78f, 2.75f}, {1.78f, 0.45f}, {1.95f, -1.6f}, {1.55f, -1.75f},
                     {1.35f, 0.35f}, {0.38f, 2.55f}},
                    kCrimson, kCrimsonDark));
    // Dark inner plates between the bands and the spine.
    pair(s, polygon({{0.55f, 1.9f}, {1.2f, 0.4f}, {1.35f, -2.4f}, {0.7f, -2.9f}, {0.55f, -0.4f}}, kPlate,
                    kSteelDark));
    // The spine with its ribs.
    s.push_back(polygon({{0, 3.25f}, {0.42f, 2.5f}, {0.5f, -2.9f}, {-0.5f, -2.9f}, {-0.42f, 2.5f}}, kSteel,
                        kPlate));
    for (float z : {1.6f, 0.9f, 0.2f, -0.5f, -2.2f})
        s.push_back(flatPolygon({{-0.46f, z}, {0.46f, z}, {0.46f, z - 0.12f}, {-0.46f, z - 0.12f}}, kSteelDark));
    // The bridge: a raised crown near the stern, its windows lit red.
    s.push_back(polygon({{0, -0.85f}, {0.78f, -1.35f}, {0.78f, -2.25f}, {0, -2.6f}, {-0.78f, -2.25f},
                         {-0.78f, -1.35f}},
                        {0.40f, 0.40f, 0.46f, 1}, kPlate, {0, 0, 0, 0.6f}, 0.12f));
    s.push_back(flatPolygon({{-0.5f, -1.45f}, {0.5f, -1.45f}, {0.38f, -1.68f}, {-0.38f, -1.68f}}, kEmber,
                            kEmberGlow, 0.12f));
    s.push_back(circle({0, -2.1f}, 0.16f, {1.0f, 0.85f, 0.6f, 1}, kEmberGlow, 0.2f));
    // Ember vents in the flanks.
    for (float z : {0.9f, 0.1f, -0.7f})
        pair(s, flatPolygon({{1.55f, z}, {1.95f, z - 0.22f}, {1.92f, z - 0.36f}, {1.52f, z - 0.14f}}, kEmber,
                            kEmberGlow, 0.1f));
    // The cannon's mouth at the nose, dark inside a crimson ring.
    s.push_back(circle({0, 3.0f}, 0.46f, kCrimson, {1.0f, 0.1f, 0.05f, 0.5f}, 0.2f));
    // Three discs share one centre and shrink from 0.46 to 0.3 to 0.12, leaving a crimson ring
    // 0.16 wide and a dark one 0.18 wide. Any other push order would hide the smaller discs.
    s.push_back(circle({0, 3.0f}, 0.3f, {0.05f, 0.02f, 0.03f, 1}));
    s.push_back(circle({0, 3.0f}, 0.12f, kEmber, kEmberGlow, 0.18f));
    add(std::move(a));
}

// The wing on local +x: a swept blade with a forward claw and an engine pod.
std::vector<ArtShape> wingShapes() {
    // Returns bare shapes because wings() uses them twice, once as they are and once mirrored. The
    // root points at x 1.6 and 1.8 lie inside the hull's outline; with the wing's layer below the
    // hull's, the joint is covered when both share an origin.
    std::vector<ArtShape> s;
    s.push_back(circle({4.75f, -1.65f}, 0.3f, {1.0f, 0.55f, 0.25f, 1}, kEmberGlow, 0.45f));
    s.push_back(polygon({{1.6f, 1.1f}, {3.6f, 0.75f}, {5.55f, -0.35f}, {5.7f, -1.15f}, {4.7f, -1.55f},
                         {2.3f, -2.45f}, {1.8f, -1.9f}},
                        kSteel, kSteelDark, {0.9f, 0.08f, 0.06f, 0.3f}, 0.14f));
    // The claw reaching toward the enemy.
    s.push_back(polygon({{4.25f, 0.25f}, {4.75f, 1.9f}, {5.05f, 1.95f}, {5.35f, -0.1f}}, kCrimson, kCrimsonDark,
                        {1.0f, 0.1f, 0.05f, 0.3f}, 0.08f));
    // The crimson leading edge and a dark trailing plate.
    s.push_back(polygon({{1.75f, 1.15f}, {3.6f, 0.82f}, {5.5f, -0.28f}, {5.35f, -0.55f}, {3.5f, 0.45f},
                         {1.7f, 0.7f}},
                        kCrimson, kCrimsonDark));
    s.push_back(polygon({{2.2f, -0.6f}, {4.6f, -0.9f}, {4.5f, -1.35f}, {2.4f, -2.05f}}, kPlate, kSteelDark));
    // Running lights along the span.
    for (float x : {2.6f, 3.4f, 4.2f})
        s.push_back(circle({x, -1.05f - (x - 2.6f) * 0.12f}, 0.07f, kEmber, kEmberGlow, 0.12f));
    return s;
}

void wings() {
    Art right{kRipperWingRightArt, wingShapes(), 0.9f};
    Art left{kRipperWingLeftArt, {}, 0.9f};
    // Has to run before right is moved away below. Copying in order keeps the stacking the same on
    // both sides, so a change in wingShapes reaches both wings.
    for (const ArtShape& shape : right.shapes) left.shapes.push_back(mirrored(shape));
    add(std::move(right));
    add(std::move(left));
}

void turret() {
    Art a{kRipperTurretArt, {}, 1.5f};
    auto& s = a.shapes;
    // Twin barrels over an octagonal base, a red sensor eye between them.
    pair(s, polygon({{0.12f, 1.05f}, {0.28f, 1.05f}, {0.3f, 0.1f}, {0.1f, 0.1f}}, {0.5f, 0.5f, 0.56f, 1},
                    {0.18f, 0.18f, 0.22f, 1}));
    pair(s, flatPolygon({{0.1f, 1.05f}, {0.3f, 1.05f}, {0.3f, 0.92f}, {0.1f, 0.92f}}, kEmber, kEmberGlow, 0.08f));
    s.push_back(polygon({{0.23f, 0.55f}, {0.55f, 0.23f}, {0.55f, -0.23f}, {0.23f, -0.55f}, {-0.23f, -0.55f},
                         {-0.55f, -0.23f}, {-0.55f, 0.23f}, {-0.23f, 0.55f}},
                        {0.42f, 0.42f, 0.48f, 1}, kSteelDark, {1.0f, 0.1f, 0.05f, 0.4f}, 0.1f));
    s.push_back(circle({0, 0}, 0.34f, kCrimson, {0, 0, 0, 0}, 0));
    s.push_back(circle({0, 0.05f}, 0.14f, {1.0f, 0.75f, 0.45f, 1}, kEmberGlow, 0.16f));
    add(std::move(a));
}

void finalTurret() {
    Art a{kRipperFinalTurretArt, {}, 1.6f};
    auto& s = a.shapes;
    // Three heavy barrels over a crowned base, a molten core in the middle.
    for (float x : {-0.42f, 0.0f, 0.42f}) {
        // The exact comparison holds because x is the literal 0.0f, not a computed value. The
        // centre barrel reaches z 1.75, the outer two 1.45.
        float len = x == 0 ? 1.75f : 1.45f;
        s.push_back(polygon({{x - 0.13f, len}, {x + 0.13f, len}, {x + 0.15f, 0.2f}, {x - 0.15f, 0.2f}},
                            {0.55f, 0.55f, 0.6f, 1}, {0.18f, 0.18f, 0.22f, 1}));
        s.push_back(flatPolygon({{x - 0.13f, len}, {x + 0.13f, len}, {x + 0.13f, len - 0.16f},
                                 {x - 0.13f, len - 0.16f}},
                                kEmber, kEmberGlow, 0.1f));
    }
    s.push_back(polygon({{0, 1.0f}, {0.72f, 0.72f}, {1.0f, 0}, {0.72f, -0.72f}, {0, -1.0f}, {-0.72f, -0.72f},
                         {-1.0f, 0}, {-0.72f, 0.72f}},
                        kSteel, kSteelDark, {1.0f, 0.1f, 0.05f, 0.5f}, 0.16f));
    pair(s, polygon({{0.55f, 0.55f}, {0.95f, 0.05f}, {0.78f, -0.1f}, {0.42f, 0.35f}}, kCrimson, kCrimsonDark));
    s.push_back(circle({0, 0}, 0.55f, kCrimsonDark, {0, 0, 0, 0}, 0));
    s.push_back(circle({0, 0}, 0.36f, kEmber, kEmberGlow, 0.3f));
    s.push_back(circle({0, 0}, 0.16f, {1.0f, 0.95f, 0.8f, 1}));
    add(std::move(a));
}

void reticle() {
    // One L-shaped outline serves all four corners through the signs sx and sz; flipping just one
    // sign also reverses the order of its points. The outer edge at 0.46 plus the glow width of
    // 0.04 comes to 0.5, the edge of the unit square.
    Art a{kRipperReticleArt, {}, 4};
    auto& s = a.shapes;
    constexpr Color red{1.0f, 0.22f, 0.16f, 1};
    constexpr Color glow{1.0f, 0.1f, 0.05f, 0.55f};
    // Four corner brackets round a centre dot (in the image's unit square, centred).
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            s.push_back(flatPolygon({{0.46f * sx, 0.46f * sz}, {0.2f * sx, 0.46f * sz}, {0.2f * sx, 0.4f * sz},
                                     {0.4f * sx, 0.4f * sz}, {0.4f * sx, 0.2f * sz}, {0.46f * sx, 0.2f * sz}},
                                    red, glow, 0.04f));
    s.push_back(circle({0, 0}, 0.07f, red, glow, 0.05f));
    add(std::move(a));
}

void beamGlow() {
    Art a{kRipperBeamGlowArt, {}, 5};
    auto& s = a.shapes;
    s.push_back(circle({0, 0}, 0.9f, {1.0f, 0.25f, 0.2f, 0.55f}, {1.0f, 0.08f, 0.05f, 0.45f}, 1.1f));
    s.push_back(circle({0, 0}, 0.5f, {1.0f, 0.7f, 0.6f, 0.85f}, {1.0f, 0.3f, 0.2f, 0.6f}, 0.3f));
    s.push_back(circle({0, 0}, 0.22f, {1.0f, 1.0f, 1.0f, 1}));
    add(std::move(a));

    // Four long spikes and four short ones, white at the heart.
    Art f{kRipperBeamFlareArt, {}, 5.5f};
    // Here sx is only a sign: the first spike uses it along x, reaching 2.1, and the second along
    // z, reaching 1.5, so two passes give four long spikes.
    for (float sx : {-1.0f, 1.0f}) {
        f.shapes.push_back(flatPolygon({{0, 0.12f}, {2.1f * sx, 0}, {0, -0.12f}}, {1.0f, 0.8f, 0.75f, 0.85f},
                                       {1.0f, 0.2f, 0.1f, 0.4f}, 0.12f));
        f.shapes.push_back(flatPolygon({{0.12f, 0}, {0, 1.5f * sx}, {-0.12f, 0}}, {1.0f, 0.8f, 0.75f, 0.85f},
                                       {1.0f, 0.2f, 0.1f, 0.4f}, 0.12f));
        // The base offset (0.08, -0.08) is at right angles to the tip (0.7, 0.7), which keeps each
        // diagonal spike symmetric about its own axis.
        for (float sz : {-1.0f, 1.0f})
            f.shapes.push_back(flatPolygon({{0.08f * sx, -0.08f * sz}, {0.7f * sx, 0.7f * sz}, {-0.08f * sx, 0.08f * sz}},
                                           {1.0f, 0.6f, 0.55f, 0.6f}));
    }
    f.shapes.push_back(circle({0, 0}, 0.3f, {1, 1, 1, 1}, {1.0f, 0.5f, 0.4f, 0.7f}, 0.35f));
    add(std::move(f));
}

// Halo and white centre scale with r, so one number sizes the whole shot: r 0.2 gives a glow width
// of 0.26 and a centre of 0.09.
Art orb(const char* name, float r, Color core, Color glow) {
    Art a{name, {}, 2};
    a.shapes.push_back(circle({0, 0}, r, core, glow, r * 1.3f));
    a.shapes.push_back(circle({0, 0}, r * 0.45f, {1, 1, 1, 0.95f}));
    return a;
}

void shots() {
    add(orb(kRipperShotAimedArt, 0.2f, {1.0f, 0.3f, 0.25f, 1}, {1.0f, 0.1f, 0.05f, 0.6f}));
    // The comet: a violet head with a fading tail behind it (local -z).
    Art comet{kRipperShotCometArt, {}, 2};
    // Fades from alpha 0.8 at the head to 0 at the tip. Its wide end, 0.2 to each side, sits under
    // the head disc of radius 0.26 pushed next.
    comet.shapes.push_back(polygon({{0.2f, 0.05f}, {0, -1.1f}, {-0.2f, 0.05f}}, {0.85f, 0.4f, 1.0f, 0.8f},
                                   {0.5f, 0.1f, 0.9f, 0}, {0.6f, 0.2f, 1.0f, 0.3f}, 0.1f));
    comet.shapes.push_back(circle({0, 0.05f}, 0.26f, {0.95f, 0.6f, 1.0f, 1}, {0.7f, 0.2f, 1.0f, 0.65f}, 0.3f));
    comet.shapes.push_back(circle({0, 0.05f}, 0.11f, {1, 1, 1, 1}));
    add(std::move(comet));
    Art bolt{kRipperShotStraightArt, {}, 2};
    bolt.shapes.push_back(polygon({{0, 0.55f}, {0.13f, 0.3f}, {0.1f, -0.45f}, {-0.1f, -0.45f}, {-0.13f, 0.3f}},
                                  {1.0f, 0.6f, 0.25f, 1}, {1.0f, 0.25f, 0.05f, 0.4f}, {1.0f, 0.3f, 0.05f, 0.6f},
                                  0.12f));
    bolt.shapes.push_back(polygon({{0, 0.45f}, {0.05f, 0.25f}, {0, -0.2f}, {-0.05f, 0.25f}}, {1, 1, 0.9f, 1},
                                  {1, 0.9f, 0.6f, 0.6f}));
    add(std::move(bolt));
}

// Key position 0 is the head of the beam and 1 its tail. Opacity is given separately through the
// two alpha arguments; the callers below pass colours whose own alpha is 1.
Gradient gradient(Color head, Color tail, float headAlpha, float tailAlpha) {
    Gradient g;
    g.colorKeys = {{head, 0}, {tail, 1}};
    g.alphaKeys = {{headAlpha, 0}, {tailAlpha, 1}};
    return g;
}
} // namespace

// Opacity drops from strand to strand, at full power from 1 for the core to 0.9 and then 0.45 at
// the head, so the outer strand stays faint around the core. Below full power the two outer
// strands turn pink and violet.
Gradient ripperBeamGradient(RipperBeamStrand strand, bool fullPower) {
    switch (strand) {
    case RipperBeamStrand::Core:
        return gradient({1, 1, 1, 1}, fullPower ? Color{1.0f, 0.85f, 0.8f, 1} : Color{1.0f, 0.9f, 0.95f, 1}, 1, 0.9f);
    case RipperBeamStrand::Glow:
        return fullPower ? gradient({1.0f, 0.25f, 0.15f, 1}, {1.0f, 0.05f, 0.02f, 1}, 0.9f, 0.6f)
                         : gradient({1.0f, 0.35f, 0.75f, 1}, {0.85f, 0.1f, 0.55f, 1}, 0.85f, 0.55f);
    case RipperBeamStrand::Outer:
        return fullPower ? gradient({1.0f, 0.1f, 0.05f, 1}, {0.6f, 0.0f, 0.0f, 1}, 0.45f, 0.15f)
                         : gradient({0.7f, 0.1f, 0.6f, 1}, {0.4f, 0.0f, 0.35f, 1}, 0.4f, 0.12f);
    }
    // Reached only by a value outside the three strands. Without a default label in the switch, a
    // compiler can warn when a new strand is not handled.
    return Gradient{};
}

void registerRipperArt() {
    hull();
    wings();
    turret();
    finalTurret();
    reticle();
    beamGlow();
    shots();
}
