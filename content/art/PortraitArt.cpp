/*
 * Draws six speaker portraits and a call icon as lists of vector shapes and adds them to
 * ArtLibrary. A portrait starts with backdrop, then gets its clothing, head and face, and in some
 * cases headgear, roughly from back to front. That order matters, because a shape pushed later
 * covers what is already there. The local helpers ellipse, line and eyes make the recurring
 * pieces; the other shape helpers come from the art kit. Coordinates are small offsets around (0,
 * 0), with the second one growing upward. The builders share no data, so one picture can change
 * without touching the others.
 */
#include "content/art/PortraitArt.h"

#include "content/art/ArtKit.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {
using namespace artkit;

// An ellipse as a polygon, with a gradient from `bottom` to `top`.
ArtShape ellipse(Vector2 c, float rx, float ry, Color bottom, Color top, Color glow = kNoGlow, float glowWidth = 0,
                 int n = 28) {
    std::vector<Vector2> pts;
    for (int i = 0; i < n; ++i) {
        // The loop stops at n - 1, one step short of a full turn, so the first point is not
        // repeated. With the default 28 points a step is about 12.9 degrees.
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
    }
    // The polygon starts out flat in the lower colour; the upper colour is filled in afterwards.
    ArtShape s = flatPolygon(std::move(pts), bottom, glow, glowWidth);
    s.fillTo = top;
    // Equal colours switch the gradient off, as for the two ends of the handset in callIcon.
    s.gradient = !(bottom == top);
    return s;
}

// Makes an open stroke whose width is carried in radius. It takes no glow, so callIcon sets glow
// and glowWidth on the finished shape itself.
ArtShape line(std::vector<Vector2> pts, float width, Color c) {
    ArtShape s;
    s.kind = ArtShape::Kind::Polyline;
    s.points = std::move(pts);
    s.radius = width;
    s.fill = s.fillTo = c;
    return s;
}

// The round backdrop every portrait sits on: the speaker's colour, lit from above.
void backdrop(std::vector<ArtShape>& s, Color low, Color high, Color rim) {
    // The rim disc goes in first at 0.49 and the gradient disc covers it out to 0.46, which leaves
    // a ring 0.03 wide.
    s.push_back(circle({0, 0}, 0.49f, rim, rim.withAlpha(0.45f), 0.05f));
    s.push_back(ellipse({0, 0}, 0.46f, 0.46f, low, high));
}

// Eyes with a pupil and a highlight, mirrored about the centre line.
void eyes(std::vector<ArtShape>& s, Vector2 right, float r, Color white, Color iris, float pupil) {
    // `right` is the eye at positive x, and the other one comes from flipping the sign of x. All
    // sizes scale with r, and `pupil` is a fraction of r: the dog's 0.042 and 0.42 give a pupil
    // radius of about 0.018. Keep it below the iris's 0.68, or the pupil hides the iris.
    for (float side : {1.0f, -1.0f}) {
        Vector2 c{right.x * side, right.y};
        s.push_back(circle(c, r, white));
        s.push_back(circle({c.x, c.y - r * 0.1f}, r * 0.68f, iris));
        s.push_back(circle({c.x, c.y - r * 0.1f}, r * pupil, {0.04f, 0.04f, 0.06f}));
        // This offset is not multiplied by side, so the highlight sits toward positive x in both
        // eyes, as if lit by one lamp.
        s.push_back(circle({c.x + r * 0.3f, c.y + r * 0.3f}, r * 0.22f, {1, 1, 1, 0.95f}));
    }
}

// Only the ear at positive x is written out; pair supplies both. The ears go in before the head,
// whose ellipse covers most of their inner edge, and the helmet and goggles go in last, over the
// forehead.
Art dog() {
    Art a;
    a.name = kPortraitDogArt;
    auto& s = a.shapes;
    backdrop(s, {0.06f, 0.14f, 0.36f}, {0.22f, 0.46f, 0.86f}, {0.45f, 0.75f, 1.0f});
    const Color fur{0.86f, 0.62f, 0.34f}, furLight{0.98f, 0.82f, 0.56f}, ear{0.52f, 0.30f, 0.14f};
    // Flight suit collar and orange scarf.
    s.push_back(polygon({{-0.40f, -0.46f}, {-0.30f, -0.26f}, {0.30f, -0.26f}, {0.40f, -0.46f}}, {0.14f, 0.22f, 0.42f},
                        {0.22f, 0.34f, 0.58f}));
    s.push_back(polygon({{-0.24f, -0.34f}, {-0.18f, -0.22f}, {0.18f, -0.22f}, {0.24f, -0.34f}, {0, -0.40f}},
                        {0.95f, 0.42f, 0.10f}, {1.0f, 0.62f, 0.20f}));
    // Floppy ears behind the head.
    ArtShape e = polygon({{0.16f, 0.22f}, {0.34f, 0.16f}, {0.40f, -0.06f}, {0.34f, -0.18f}, {0.24f, -0.06f}}, ear,
                         {0.66f, 0.40f, 0.20f});
    pair(s, e);
    s.push_back(ellipse({0, 0.02f}, 0.24f, 0.25f, fur, furLight));
    // Muzzle, nose and a grin.
    s.push_back(ellipse({0, -0.10f}, 0.14f, 0.10f, {0.96f, 0.88f, 0.72f}, {1.0f, 0.95f, 0.84f}));
    s.push_back(ellipse({0, -0.045f}, 0.055f, 0.038f, {0.08f, 0.06f, 0.06f}, {0.22f, 0.18f, 0.18f}));
    // The two middle points lie 0.02 below the ends, which turns the corners of the mouth up.
    s.push_back(line({{-0.06f, -0.14f}, {-0.02f, -0.16f}, {0.02f, -0.16f}, {0.06f, -0.14f}}, 0.014f,
                     {0.30f, 0.16f, 0.10f}));
    eyes(s, {0.09f, 0.06f}, 0.042f, {1, 1, 1}, {0.30f, 0.18f, 0.08f}, 0.42f);
    // Pilot helmet with an orange stripe and goggles pushed up.
    s.push_back(polygon({{-0.26f, 0.12f}, {-0.25f, 0.24f}, {-0.18f, 0.33f}, {-0.08f, 0.37f}, {0.08f, 0.37f},
                         {0.18f, 0.33f}, {0.25f, 0.24f}, {0.26f, 0.12f}, {0.14f, 0.17f}, {-0.14f, 0.17f}},
                        {0.80f, 0.84f, 0.92f}, {0.96f, 0.98f, 1.0f}, {0.5f, 0.7f, 1.0f, 0.35f}, 0.02f));
    // The stripe spans 0.17 to 0.37, the same heights as the helmet's brow edge and crown, so the
    // two polygons have to move together.
    s.push_back(polygon({{-0.03f, 0.17f}, {-0.03f, 0.37f}, {0.03f, 0.37f}, {0.03f, 0.17f}}, {1.0f, 0.50f, 0.12f},
                        {1.0f, 0.62f, 0.22f}));
    // The strap precedes the goggles, so the frames cover it where they meet.
    s.push_back(line({{-0.20f, 0.19f}, {0.20f, 0.19f}}, 0.025f, {0.25f, 0.28f, 0.34f}));
    for (float side : {1.0f, -1.0f}) {
        // The 0.045 lens over this 0.062 disc leaves a frame 0.017 wide.
        s.push_back(circle({0.10f * side, 0.21f}, 0.062f, {0.30f, 0.33f, 0.40f}));
        s.push_back(ellipse({0.10f * side, 0.21f}, 0.045f, 0.045f, {0.10f, 0.45f, 0.85f}, {0.55f, 0.92f, 1.0f},
                            {0.4f, 0.85f, 1.0f, 0.5f}, 0.02f));
    }
    return a;
}

// Follows the same back-to-front order as dog, but with its own coordinates and colours, so an
// adjustment made there has to be repeated here if both should match.
Art classicDog() {
    Art a;
    a.name = kPortraitClassicDogArt;
    auto& s = a.shapes;
    backdrop(s, {0.30f, 0.16f, 0.08f}, {0.76f, 0.52f, 0.28f}, {1.0f, 0.80f, 0.45f});
    const Color fur{0.92f, 0.90f, 0.84f}, furLight{1.0f, 1.0f, 0.97f}, leather{0.42f, 0.24f, 0.12f};
    // Brown jacket and a long red scarf.
    s.push_back(polygon({{-0.40f, -0.46f}, {-0.30f, -0.26f}, {0.30f, -0.26f}, {0.40f, -0.46f}}, {0.30f, 0.17f, 0.08f},
                        {0.48f, 0.28f, 0.14f}));
    s.push_back(polygon({{-0.22f, -0.33f}, {-0.17f, -0.22f}, {0.17f, -0.22f}, {0.22f, -0.33f}}, {0.72f, 0.08f, 0.08f},
                        {0.92f, 0.18f, 0.14f}));
    // The loose end of the scarf hangs at positive x only and overlaps the neck piece.
    s.push_back(polygon({{0.10f, -0.30f}, {0.22f, -0.30f}, {0.30f, -0.46f}, {0.18f, -0.46f}}, {0.62f, 0.06f, 0.06f},
                        {0.86f, 0.14f, 0.12f}));
    // Black ears.
    ArtShape e = polygon({{0.15f, 0.20f}, {0.32f, 0.14f}, {0.38f, -0.10f}, {0.30f, -0.20f}, {0.22f, -0.06f}},
                         {0.10f, 0.10f, 0.12f}, {0.22f, 0.22f, 0.26f});
    pair(s, e);
    // Head, patch and eyes must stay in this order. The patch is centred on (-0.09, 0.06), the
    // mirrored position of the eye passed to eyes below, so moving the eyes means moving the patch
    // as well.
    s.push_back(ellipse({0, 0.02f}, 0.23f, 0.24f, fur, furLight));
    // The black patch round one eye.
    s.push_back(ellipse({-0.09f, 0.06f}, 0.075f, 0.07f, {0.12f, 0.12f, 0.14f}, {0.20f, 0.20f, 0.24f}));
    s.push_back(ellipse({0, -0.10f}, 0.13f, 0.095f, {0.86f, 0.84f, 0.78f}, {1.0f, 1.0f, 0.96f}));
    s.push_back(ellipse({0, -0.045f}, 0.055f, 0.04f, {0.05f, 0.05f, 0.05f}, {0.2f, 0.2f, 0.2f}));
    // The middle point is higher than the ends, so the corners turn down, the reverse of the mouth
    // in dog.
    s.push_back(line({{-0.05f, -0.15f}, {0, -0.13f}, {0.05f, -0.15f}}, 0.014f, {0.2f, 0.2f, 0.2f}));
    eyes(s, {0.09f, 0.06f}, 0.038f, {1, 1, 1}, {0.12f, 0.10f, 0.08f}, 0.5f);
    // Leather aviator cap with ear flaps and round brass goggles.
    s.push_back(polygon({{-0.25f, 0.10f}, {-0.24f, 0.24f}, {-0.16f, 0.33f}, {0, 0.36f}, {0.16f, 0.33f}, {0.24f, 0.24f},
                         {0.25f, 0.10f}, {0.12f, 0.16f}, {-0.12f, 0.16f}},
                        leather, {0.60f, 0.36f, 0.18f}));
    for (float side : {1.0f, -1.0f})
        s.push_back(polygon({{0.20f * side, 0.14f}, {0.27f * side, 0.12f}, {0.28f * side, -0.04f},
                             {0.21f * side, -0.02f}},
                            leather, {0.55f, 0.32f, 0.16f}));
    for (float side : {1.0f, -1.0f}) {
        s.push_back(circle({0.09f * side, 0.22f}, 0.058f, {0.80f, 0.62f, 0.22f}));
        s.push_back(ellipse({0.09f * side, 0.22f}, 0.040f, 0.040f, {0.50f, 0.62f, 0.55f}, {0.82f, 0.92f, 0.85f}));
    }
    return a;
}

// The outer ears go in first, then the smaller pink triangles, then the head, which hides the
// ears' bases. The eyes helper is not used, since it makes round eyes and these are diamonds with
// slits.
Art cat() {
    Art a;
    a.name = kPortraitCatArt;
    auto& s = a.shapes;
    backdrop(s, {0.04f, 0.24f, 0.22f}, {0.14f, 0.62f, 0.52f}, {0.45f, 1.0f, 0.80f});
    const Color fur{0.60f, 0.62f, 0.68f}, furLight{0.82f, 0.84f, 0.90f}, stripe{0.36f, 0.38f, 0.44f};
    s.push_back(polygon({{-0.38f, -0.46f}, {-0.28f, -0.27f}, {0.28f, -0.27f}, {0.38f, -0.46f}}, {0.10f, 0.30f, 0.28f},
                        {0.16f, 0.46f, 0.42f}));
    // Tall pointed ears with pink insides.
    pair(s, polygon({{0.07f, 0.20f}, {0.22f, 0.42f}, {0.25f, 0.10f}}, fur, furLight));
    pair(s, polygon({{0.11f, 0.20f}, {0.20f, 0.35f}, {0.22f, 0.14f}}, {0.92f, 0.58f, 0.66f}, {1.0f, 0.74f, 0.80f}));
    s.push_back(ellipse({0, 0.0f}, 0.25f, 0.22f, fur, furLight));
    // Forehead stripes.
    for (float x : {-0.05f, 0.0f, 0.05f})
        s.push_back(line({{x * 1.3f, 0.20f}, {x, 0.12f}}, 0.02f, stripe));
    s.push_back(ellipse({0, -0.09f}, 0.12f, 0.07f, {0.90f, 0.90f, 0.92f}, {1, 1, 1}));
    s.push_back(polygon({{-0.03f, -0.045f}, {0.03f, -0.045f}, {0, -0.075f}}, {0.95f, 0.50f, 0.60f},
                        {0.95f, 0.50f, 0.60f}));
    s.push_back(line({{-0.04f, -0.12f}, {0, -0.095f}, {0.04f, -0.12f}}, 0.012f, {0.3f, 0.3f, 0.34f}));
    // Whiskers.
    for (float side : {1.0f, -1.0f})
        for (float dy : {0.015f, -0.025f})
            s.push_back(line({{0.10f * side, -0.08f + dy * 0.3f}, {0.30f * side, -0.06f + dy * 2.2f}}, 0.008f,
                             {1, 1, 1, 0.85f}));
    // Almond eyes with slit pupils.
    for (float side : {1.0f, -1.0f}) {
        // Only the centre is mirrored. The diamond and its slit are symmetric about c.x, so the
        // same offsets serve both sides.
        Vector2 c{0.095f * side, 0.03f};
        s.push_back(polygon({{c.x - 0.06f, c.y}, {c.x, c.y + 0.04f}, {c.x + 0.06f, c.y}, {c.x, c.y - 0.035f}},
                            {0.30f, 0.80f, 0.30f}, {0.72f, 1.0f, 0.45f}, {0.5f, 1.0f, 0.4f, 0.4f}, 0.015f));
        // The slit stops 0.005 short of the eye's upper and lower tips, so a green edge remains
        // all round it.
        s.push_back(polygon({{c.x - 0.01f, c.y}, {c.x, c.y + 0.035f}, {c.x + 0.01f, c.y}, {c.x, c.y - 0.03f}},
                            {0.02f, 0.04f, 0.02f}, {0.02f, 0.04f, 0.02f}));
    }
    // Headset and microphone.
    s.push_back(line({{-0.26f, 0.02f}, {-0.24f, 0.22f}, {-0.12f, 0.32f}, {0.12f, 0.32f}, {0.24f, 0.22f}, {0.26f, 0.02f}},
                     0.025f, {0.15f, 0.17f, 0.20f}));
    // Earpiece, boom and microphone sit at positive x only. The boom starts inside the earpiece at
    // (0.26, -0.04) and ends 0.01 from the microphone's centre, so the three have to move
    // together.
    s.push_back(ellipse({0.26f, 0.0f}, 0.04f, 0.06f, {0.15f, 0.17f, 0.20f}, {0.30f, 0.34f, 0.40f}));
    s.push_back(line({{0.26f, -0.04f}, {0.20f, -0.14f}, {0.10f, -0.17f}}, 0.016f, {0.15f, 0.17f, 0.20f}));
    s.push_back(circle({0.09f, -0.17f}, 0.022f, {0.95f, 0.35f, 0.25f}, {1.0f, 0.3f, 0.2f, 0.6f}, 0.02f));
    return a;
}

// The crest feathers precede the head, which hides their inner corners. The white face then covers
// the lower middle of the head, and eyes, brow and beak go over that.
Art hawk() {
    Art a;
    a.name = kPortraitHawkArt;
    auto& s = a.shapes;
    backdrop(s, {0.36f, 0.16f, 0.04f}, {0.92f, 0.58f, 0.18f}, {1.0f, 0.82f, 0.40f});
    const Color feather{0.46f, 0.28f, 0.14f}, featherLight{0.66f, 0.44f, 0.24f};
    s.push_back(polygon({{-0.38f, -0.46f}, {-0.26f, -0.26f}, {0.26f, -0.26f}, {0.38f, -0.46f}}, {0.20f, 0.22f, 0.26f},
                        {0.34f, 0.36f, 0.42f}));
    // Swept crest feathers.
    pair(s, polygon({{0.10f, 0.26f}, {0.34f, 0.34f}, {0.22f, 0.20f}}, feather, featherLight));
    pair(s, polygon({{0.16f, 0.16f}, {0.36f, 0.18f}, {0.24f, 0.06f}}, feather, featherLight));
    s.push_back(ellipse({0, 0.04f}, 0.22f, 0.25f, feather, featherLight));
    // White face and chest.
    s.push_back(polygon({{-0.16f, -0.02f}, {-0.12f, -0.20f}, {0, -0.27f}, {0.12f, -0.20f}, {0.16f, -0.02f},
                         {0.08f, 0.04f}, {-0.08f, 0.04f}},
                        {0.86f, 0.84f, 0.80f}, {1.0f, 0.98f, 0.94f}));
    // Fierce eyes under a hard brow.
    eyes(s, {0.09f, 0.07f}, 0.04f, {1.0f, 0.86f, 0.30f}, {0.95f, 0.55f, 0.08f}, 0.45f);
    // The brow has to follow the eyes because it cuts off their tops. At x = 0.09 its lower edge
    // is at about 0.085 while the eye reaches 0.11. It also slopes down toward the beak, which
    // gives the stern look.
    pair(s, polygon({{0.03f, 0.10f}, {0.16f, 0.14f}, {0.17f, 0.11f}, {0.04f, 0.07f}}, {0.20f, 0.12f, 0.06f},
                    {0.20f, 0.12f, 0.06f}));
    // Hooked beak.
    s.push_back(polygon({{-0.06f, 0.02f}, {0.06f, 0.02f}, {0.05f, -0.06f}, {0.01f, -0.16f}, {-0.02f, -0.12f},
                         {-0.05f, -0.06f}},
                        {0.92f, 0.68f, 0.10f}, {1.0f, 0.86f, 0.30f}, {1.0f, 0.8f, 0.2f, 0.3f}, 0.015f));
    // A dark tip laid over the beak, sharing its lowest point (0.01, -0.16); if the beak's hook
    // moves, this must follow.
    s.push_back(polygon({{0.01f, -0.16f}, {-0.01f, -0.10f}, {-0.03f, -0.12f}}, {0.25f, 0.2f, 0.1f},
                        {0.25f, 0.2f, 0.1f}));
    // Visor strap across the crest.
    s.push_back(line({{-0.22f, 0.17f}, {0, 0.20f}, {0.22f, 0.17f}}, 0.03f, {0.16f, 0.18f, 0.22f}));
    return a;
}

// Curls, horns, face, forelock and eyes go in from back to front. At the sides the face's half
// width of 0.15 just meets the curls' inner edge at 0.23 - 0.085 = 0.145, so a narrower face or
// smaller curls would let the backdrop show through.
Art rizo() {
    Art a;
    a.name = kPortraitRizoArt;
    auto& s = a.shapes;
    backdrop(s, {0.22f, 0.08f, 0.36f}, {0.56f, 0.30f, 0.86f}, {0.85f, 0.60f, 1.0f});
    const Color wool{0.92f, 0.92f, 0.96f}, woolShade{0.74f, 0.74f, 0.82f};
    s.push_back(polygon({{-0.38f, -0.46f}, {-0.28f, -0.27f}, {0.28f, -0.27f}, {0.38f, -0.46f}}, {0.80f, 0.66f, 0.10f},
                        {0.98f, 0.84f, 0.22f}));
    // A fleece of curls round the head.
    const int kCurls = 14;
    // Neighbouring curls are about 0.105 apart and 0.17 across, so they overlap into an unbroken
    // ring. Fewer curls need a larger radius to stay joined.
    for (int i = 0; i < kCurls; ++i) {
        float ang = 2.0f * Mathf::PI * static_cast<float>(i) / kCurls;
        Vector2 c{std::cos(ang) * 0.23f, 0.02f + std::sin(ang) * 0.24f};
        s.push_back(circle(c, 0.085f, woolShade));
        // The lighter disc is shifted up and toward positive x by about 0.016, less than the 0.02
        // difference in radius, so it stays inside the shaded disc and leaves a thicker shadow at
        // the lower left.
        s.push_back(circle({c.x + 0.01f, c.y + 0.012f}, 0.065f, wool));
    }
    // Curled horns.
    for (float side : {1.0f, -1.0f}) {
        // Three concentric discs, dark, light and dark again, read as a coil; the largest must
        // come first or it would hide the others.
        s.push_back(circle({0.25f * side, 0.06f}, 0.09f, {0.62f, 0.46f, 0.26f}));
        s.push_back(circle({0.25f * side, 0.06f}, 0.058f, {0.82f, 0.66f, 0.40f}));
        s.push_back(circle({0.25f * side, 0.06f}, 0.026f, {0.62f, 0.46f, 0.26f}));
    }
    // Dark face with big eager eyes.
    s.push_back(ellipse({0, -0.03f}, 0.15f, 0.19f, {0.20f, 0.18f, 0.22f}, {0.36f, 0.33f, 0.38f}));
    // The forelock covers the top of the face, which ends at 0.16. Its lowest point is 0.10, just
    // clear of the eyes, whose tops are at 0.075.
    s.push_back(circle({0, 0.17f}, 0.07f, wool));
    s.push_back(circle({0.05f, 0.19f}, 0.05f, wool));
    s.push_back(circle({-0.05f, 0.19f}, 0.05f, wool));
    eyes(s, {0.065f, 0.03f}, 0.045f, {1, 1, 1}, {0.45f, 0.26f, 0.72f}, 0.45f);
    s.push_back(ellipse({0, -0.11f}, 0.045f, 0.03f, {0.08f, 0.07f, 0.09f}, {0.2f, 0.18f, 0.22f}));
    s.push_back(line({{-0.05f, -0.16f}, {0, -0.18f}, {0.05f, -0.16f}}, 0.014f, {0.85f, 0.55f, 0.65f}));
    return a;
}

// The head is a polygon tapering to the snout instead of an ellipse. The scar is pushed last so
// that it crosses both the eye and the brow, and it lies at positive x only.
Art ripper() {
    Art a;
    a.name = kPortraitRipperArt;
    auto& s = a.shapes;
    backdrop(s, {0.10f, 0.01f, 0.02f}, {0.42f, 0.04f, 0.06f}, {1.0f, 0.18f, 0.14f});
    const Color fur{0.20f, 0.21f, 0.25f}, furLight{0.38f, 0.40f, 0.46f};
    // Armoured collar with spikes.
    s.push_back(polygon({{-0.42f, -0.46f}, {-0.30f, -0.24f}, {0.30f, -0.24f}, {0.42f, -0.46f}}, {0.08f, 0.08f, 0.10f},
                        {0.24f, 0.24f, 0.28f}));
    // The spikes' bases at -0.26 sit below the collar's top edge at -0.24, so they look rooted in
    // it. The head comes later and covers the middle spike above about -0.22.
    for (float x : {-0.22f, 0.0f, 0.22f})
        s.push_back(polygon({{x - 0.05f, -0.26f}, {x + 0.05f, -0.26f}, {x, -0.16f}}, {0.55f, 0.06f, 0.06f},
                            {0.85f, 0.12f, 0.10f}));
    // Sharp ears.
    pair(s, polygon({{0.08f, 0.20f}, {0.26f, 0.44f}, {0.24f, 0.08f}}, fur, furLight));
    pair(s, polygon({{0.12f, 0.20f}, {0.23f, 0.36f}, {0.21f, 0.12f}}, {0.45f, 0.06f, 0.08f}, {0.6f, 0.1f, 0.1f}));
    // A long wolfish head, narrowing to the snout.
    s.push_back(polygon({{-0.24f, 0.14f}, {-0.20f, 0.26f}, {0, 0.30f}, {0.20f, 0.26f}, {0.24f, 0.14f}, {0.20f, -0.04f},
                         {0.10f, -0.18f}, {0, -0.22f}, {-0.10f, -0.18f}, {-0.20f, -0.04f}},
                        fur, furLight));
    s.push_back(polygon({{-0.09f, -0.04f}, {0.09f, -0.04f}, {0.07f, -0.16f}, {0, -0.20f}, {-0.07f, -0.16f}},
                        {0.46f, 0.46f, 0.50f}, {0.60f, 0.60f, 0.64f}));
    s.push_back(ellipse({0, -0.06f}, 0.045f, 0.03f, {0.02f, 0.02f, 0.02f}, {0.15f, 0.15f, 0.15f}));
    // Bared fangs.
    s.push_back(line({{-0.07f, -0.14f}, {0, -0.17f}, {0.07f, -0.14f}}, 0.014f, {0.05f, 0.02f, 0.02f}));
    // The roots follow the slope of the mouth line, which is at about -0.153 at x = 0.04, and the
    // tips hang to -0.20. Moving the mouth alone would detach the fangs.
    pair(s, polygon({{0.025f, -0.155f}, {0.055f, -0.145f}, {0.04f, -0.20f}}, {0.95f, 0.95f, 0.90f},
                    {1, 1, 1}));
    // Glowing red eyes under a scowl.
    for (float side : {1.0f, -1.0f}) {
        // These eyes are slanted, so the x offsets below are multiplied by side as well as the
        // centre. Without that, both eyes would lean the same way instead of mirroring each other.
        Vector2 c{0.095f * side, 0.07f};
        s.push_back(polygon({{c.x - 0.055f * side, c.y + 0.01f}, {c.x + 0.055f * side, c.y + 0.035f},
                             {c.x + 0.045f * side, c.y - 0.02f}, {c.x - 0.03f * side, c.y - 0.025f}},
                            {1.0f, 0.10f, 0.06f}, {1.0f, 0.55f, 0.30f}, {1.0f, 0.1f, 0.05f, 0.8f}, 0.04f));
        // The brow runs from 0.10 near the nose up to 0.14 at the outer end; the lower inner end
        // makes the scowl.
        s.push_back(line({{c.x - 0.07f * side, c.y + 0.03f}, {c.x + 0.07f * side, c.y + 0.07f}}, 0.022f,
                         {0.08f, 0.08f, 0.10f}));
    }
    // The scar across the left eye.
    s.push_back(line({{0.05f, 0.19f}, {0.10f, 0.08f}, {0.16f, -0.02f}}, 0.016f, {0.80f, 0.30f, 0.30f}));
    return a;
}

// A phone handset with two arcs of signal.
Art callIcon() {
    Art a;
    // No backdrop is laid here, so the icon is just the handset and its arcs.
    a.name = kCallIconArt;
    auto& s = a.shapes;
    const Color c{0.92f, 1.0f, 1.0f}, glow{0.3f, 0.9f, 1.0f, 0.6f};
    s.push_back(line({{-0.30f, 0.08f}, {-0.26f, -0.12f}, {-0.12f, -0.28f}, {0.08f, -0.32f}}, 0.10f, c));
    // s.back() is the handset stroke just pushed, so both glow lines must stay ahead of the next
    // push_back.
    s.back().glow = glow;
    s.back().glowWidth = 0.05f;
    // Rounded ends for the handset, each centred 0.04 beyond an end of the stroke: this one stands
    // upright, the next lies flat.
    s.push_back(ellipse({-0.30f, 0.12f}, 0.09f, 0.12f, c, c, glow, 0.05f));
    s.push_back(ellipse({0.12f, -0.32f}, 0.12f, 0.09f, c, c, glow, 0.05f));
    // Both arcs share the centre (-0.05, 0.02) and differ only in radius. The point list is
    // declared inside the loop, so each arc starts empty.
    for (float r : {0.22f, 0.36f}) {
        std::vector<Vector2> arc;
        // Nine points make eight segments, with both ends included.
        for (int i = 0; i <= 8; ++i) {
            // The angle goes from 0.05 to 0.45 of pi, that is from 9 to 81 degrees, with i = 4 at
            // 45, so the arcs open toward the upper right.
            float ang = Mathf::PI * (0.05f + 0.40f * static_cast<float>(i) / 8.0f);
            arc.push_back({-0.05f + std::cos(ang) * r, 0.02f + std::sin(ang) * r});
        }
        // The points are moved into the stroke, so arc must not be read after this.
        ArtShape l = line(std::move(arc), 0.05f, c);
        l.glow = glow;
        l.glowWidth = 0.04f;
        s.push_back(l);
    }
    return a;
}
} // namespace

// Builds each picture afresh and hands it straight to the library. A new builder in this file has
// no effect until it gets a line here.
void registerPortraitArt() {
    ArtLibrary::add(dog());
    ArtLibrary::add(classicDog());
    ArtLibrary::add(cat());
    ArtLibrary::add(hawk());
    ArtLibrary::add(rizo());
    ArtLibrary::add(ripper());
    ArtLibrary::add(callIcon());
}
