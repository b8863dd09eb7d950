/*
 * Draws the squad's ships, their chasers and shots, and the warning arrow, life bar, dark hull and
 * jump gate as lists of coloured shapes. Each builder fills an Art under its own key and hands it
 * to the library, and registerAllyArt runs them all. Shapes are painted in list order, so glows
 * and wings go in first and hulls, eyes and highlights later. The squad's noses point toward -z,
 * while the chasers and the bolts point toward +z.
 */
#include "content/art/AllyArt.h"

#include "content/art/ArtKit.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {
using namespace artkit;
// Takes the art by value and moves it on, so it has to be a builder's last step: the s used there
// refers to a.shapes, which is spent after the move.
void add(Art art) { ArtLibrary::add(std::move(art)); }

constexpr Color kEngineGlow{1.0f, 0.55f, 0.15f, 0.85f};

void engines(std::vector<ArtShape>& s, float x, float z, float r) {
    pair(s, circle({x, z}, r, {1.0f, 0.8f, 0.45f}, kEngineGlow, r * 2.0f));
}

// CAT: a stubby orange fighter with two pointed ear fins at the nose and whisker stripes across the cheeks.
void cat() {
    // The hull goes in after the wings and ears and hides their roots. An ear starts at x 0.12,
    // where the hull is about 0.27 wide on each side.
    Art a{kAllyCatArt, {}, 1};
    auto& s = a.shapes;
    engines(s, 0.24f, 0.78f, 0.12f);
    pair(s, polygon({{0.22f, -0.05f}, {0.82f, 0.25f}, {0.86f, 0.62f}, {0.26f, 0.55f}}, {0.95f, 0.55f, 0.15f},
                    {0.55f, 0.25f, 0.05f}, {1.0f, 0.6f, 0.2f, 0.3f}, 0.06f));
    // Ear fins.
    pair(s, polygon({{0.12f, -0.55f}, {0.42f, -1.05f}, {0.45f, -0.35f}}, {1.0f, 0.7f, 0.3f}, {0.75f, 0.35f, 0.1f},
                    {1.0f, 0.6f, 0.2f, 0.4f}, 0.05f));
    // A smaller pink shape inside the orange ear; it must follow it in the list to be seen.
    pair(s, polygon({{0.22f, -0.55f}, {0.38f, -0.86f}, {0.39f, -0.48f}}, {1.0f, 0.65f, 0.7f}, {0.9f, 0.45f, 0.55f}));
    s.push_back(polygon({{0, -0.85f}, {0.32f, -0.5f}, {0.34f, 0.4f}, {0.2f, 0.82f}, {-0.2f, 0.82f}, {-0.34f, 0.4f},
                         {-0.32f, -0.5f}},
                        {1.0f, 0.92f, 0.8f}, {0.85f, 0.5f, 0.2f}));
    // Whiskers.
    for (float z : {-0.32f, -0.2f})
        pair(s, polygon({{0.3f, z}, {0.7f, z - 0.06f}, {0.7f, z - 0.02f}, {0.3f, z + 0.03f}}, {0.25f, 0.12f, 0.05f},
                        {0.25f, 0.12f, 0.05f}));
    // The wide glowing circle comes first and the dark pupil second, or the pupil would be hidden.
    s.push_back(circle({0, -0.42f}, 0.14f, {0.5f, 1.0f, 0.6f}, {0.4f, 1.0f, 0.5f, 0.6f}, 0.12f));
    s.push_back(circle({0, -0.42f}, 0.05f, {0.1f, 0.25f, 0.1f}));
    add(std::move(a));
}

// HAWK: wide swept wings with feathered trailing edges and a hooked beak nose.
void hawk() {
    // The trailing edge of the wing steps back and forth in z (0.42, 0.36, 0.52, 0.42, 0.58), and
    // those notches make the feathers. The points run in order around the outline, so a moved
    // point must not cross its neighbours.
    Art a{kAllyHawkArt, {}, 1};
    auto& s = a.shapes;
    engines(s, 0.18f, 0.72f, 0.11f);
    pair(s, polygon({{0.15f, -0.3f}, {1.15f, 0.2f}, {1.1f, 0.42f}, {0.9f, 0.36f}, {0.85f, 0.52f}, {0.62f, 0.42f},
                     {0.56f, 0.58f}, {0.2f, 0.42f}},
                    {0.38f, 0.48f, 0.72f}, {0.16f, 0.20f, 0.38f}, {0.4f, 0.6f, 1.0f, 0.3f}, 0.06f));
    pair(s, polygon({{0.3f, -0.1f}, {1.05f, 0.24f}, {1.05f, 0.3f}, {0.3f, 0.02f}}, {0.95f, 0.95f, 1.0f},
                    {0.7f, 0.75f, 0.9f}));
    s.push_back(polygon({{0, -0.78f}, {0.24f, -0.45f}, {0.26f, 0.5f}, {0.12f, 0.85f}, {-0.12f, 0.85f},
                         {-0.26f, 0.5f}, {-0.24f, -0.45f}},
                        {0.62f, 0.55f, 0.45f}, {0.30f, 0.26f, 0.22f}));
    // Beak.
    s.push_back(polygon({{0, -1.1f}, {0.13f, -0.74f}, {0, -0.66f}, {-0.13f, -0.74f}}, {1.0f, 0.8f, 0.2f},
                        {0.85f, 0.5f, 0.05f}, {1.0f, 0.7f, 0.2f, 0.5f}, 0.05f));
    s.push_back(polygon({{0, -0.55f}, {0.12f, -0.3f}, {0, -0.12f}, {-0.12f, -0.3f}}, {1.0f, 0.85f, 0.3f},
                        {1.0f, 0.45f, 0.1f}, {1.0f, 0.6f, 0.2f, 0.6f}, 0.06f));
    add(std::move(a));
}

// RIZO: a small round bubble ship with stub wings, so it reads as the youngest of the squad.
void rizo() {
    // The wings reach only x 0.62, against 0.86 for the cat and 1.15 for the hawk. The exhausts
    // sit just behind the round hull, and their glow of 0.18 bridges the small gap.
    Art a{kAllyRizoArt, {}, 1};
    auto& s = a.shapes;
    engines(s, 0.16f, 0.5f, 0.09f);
    pair(s, polygon({{0.22f, -0.05f}, {0.62f, 0.1f}, {0.6f, 0.38f}, {0.25f, 0.35f}}, {0.5f, 0.9f, 0.3f},
                    {0.2f, 0.5f, 0.15f}, {0.5f, 1.0f, 0.4f, 0.3f}, 0.05f));
    s.push_back(circle({0, 0}, 0.38f, {0.6f, 0.95f, 0.35f}, {0.5f, 1.0f, 0.3f, 0.35f}, 0.08f));
    s.push_back(circle({0, -0.08f}, 0.22f, {0.55f, 0.9f, 1.0f}, {0.4f, 0.8f, 1.0f, 0.5f}, 0.06f));
    // Added singly, not as a pair, so the highlight sits off centre and the bubble looks round.
    s.push_back(circle({0.06f, -0.15f}, 0.07f, {1.0f, 1.0f, 1.0f}));
    add(std::move(a));
}

// The chasers fly behind RIZO facing up, but as enemies their noses are toward local +z.
void chaser() {
    // Laid out the other way round from the squad: the exhausts are at z -0.55 and the body's tip
    // at 0.55. The wing tips reach 0.75, ahead of the body, like claws.
    Art a{kChaserArt, {}, 1};
    auto& s = a.shapes;
    pair(s, circle({0.2f, -0.55f}, 0.1f, {1.0f, 0.4f, 0.3f}, {1.0f, 0.2f, 0.1f, 0.8f}, 0.2f));
    pair(s, polygon({{0.1f, -0.4f}, {0.55f, -0.2f}, {0.5f, 0.75f}, {0.3f, 0.35f}, {0.14f, 0.3f}}, {0.2f, 0.2f, 0.24f},
                    {0.08f, 0.08f, 0.1f}, {1.0f, 0.15f, 0.2f, 0.45f}, 0.07f));
    s.push_back(polygon({{0, 0.55f}, {0.16f, 0.1f}, {0.14f, -0.5f}, {-0.14f, -0.5f}, {-0.16f, 0.1f}},
                        {0.75f, 0.1f, 0.15f}, {0.35f, 0.04f, 0.08f}));
    s.push_back(circle({0, 0.05f}, 0.1f, {1.0f, 0.3f, 0.3f}, {1.0f, 0.15f, 0.2f, 0.8f}, 0.12f));
    add(std::move(a));
}

void shots() {
    Art bolt{kAllyShotArt, {}, 3};
    bolt.shapes.push_back(polygon({{0, 0.42f}, {0.08f, 0.1f}, {0.06f, -0.38f}, {-0.06f, -0.38f}, {-0.08f, 0.1f}},
                                  {1.0f, 1.0f, 0.85f}, {0.6f, 1.0f, 0.4f}, {0.5f, 1.0f, 0.35f, 0.7f}, 0.14f));
    add(std::move(bolt));
    Art over{kAllyShotOverArt, {}, 3};
    over.shapes.push_back(polygon({{0, 0.55f}, {0.14f, 0.12f}, {0.1f, -0.5f}, {-0.1f, -0.5f}, {-0.14f, 0.12f}},
                                  {1.0f, 1.0f, 0.9f}, {0.3f, 1.0f, 0.9f}, {0.2f, 1.0f, 0.85f, 0.8f}, 0.2f));
    add(std::move(over));
}

// The arrow points along +x when unrotated, with its tip at 0.6 and its tail at -0.55.
void warning() {
    Art a{kWarningArrowArt, {}, 6};
    a.shapes.push_back(polygon({{0.6f, 0}, {0, 0.55f}, {0, 0.22f}, {-0.55f, 0.22f}, {-0.55f, -0.22f}, {0, -0.22f},
                                {0, -0.55f}},
                               {1.0f, 0.85f, 0.2f}, {1.0f, 0.45f, 0.1f}, {1.0f, 0.6f, 0.1f, 0.7f}, 0.16f));
    add(std::move(a));
}

// The back is 1.04 by 0.16 and the fill 1 by 0.1, which leaves a dark rim of 0.02 at the ends and
// 0.03 above and below. The fill is one unit wide and centred, so scaling x by 0.4 alone gives a
// bar from -0.2 to 0.2, shrinking from both ends.
void lifeBar() {
    Art back{kLifeBarBackArt, {}, 5};
    back.shapes.push_back(flatPolygon({{-0.52f, -0.08f}, {0.52f, -0.08f}, {0.52f, 0.08f}, {-0.52f, 0.08f}},
                                      {0.05f, 0.06f, 0.1f, 0.8f}));
    add(std::move(back));
    Art fill{kLifeBarFillArt, {}, 5.5f};
    fill.shapes.push_back(flatPolygon({{-0.5f, -0.05f}, {0.5f, -0.05f}, {0.5f, 0.05f}, {-0.5f, 0.05f}}, {1, 1, 1, 1}));
    add(std::move(fill));
}

// The villain's ship seen from above, far below the play plane: a long dark hull with dim red running lights.
void ripper() {
    Art a{kRipperHullArt, {}, -10};
    auto& s = a.shapes;
    pair(s, polygon({{0.6f, -3.5f}, {3.8f, 1.5f}, {4.2f, 3.2f}, {1.6f, 2.4f}, {0.9f, 3.6f}}, {0.12f, 0.11f, 0.16f},
                    {0.05f, 0.05f, 0.08f}, {0.5f, 0.05f, 0.1f, 0.25f}, 0.2f));
    s.push_back(polygon({{0, -5.5f}, {1.1f, -3.0f}, {1.3f, 3.0f}, {0.7f, 4.5f}, {-0.7f, 4.5f}, {-1.3f, 3.0f},
                         {-1.1f, -3.0f}},
                        {0.16f, 0.15f, 0.2f}, {0.07f, 0.07f, 0.1f}));
    // Four rows, each a mirrored pair, make eight lights. At x 0.8 they stay on the hull, which is
    // 1.1 wide on each side at its narrowest row.
    for (float z : {-3.0f, -1.0f, 1.0f, 3.0f}) pair(s, circle({0.8f, z}, 0.12f, {0.9f, 0.1f, 0.15f}, {1, 0.1f, 0.1f, 0.6f}, 0.3f));
    pair(s, circle({0.6f, 4.6f}, 0.4f, {0.7f, 0.2f, 0.9f}, {0.6f, 0.2f, 1.0f, 0.6f}, 0.7f));
    add(std::move(a));
}

// The jump gate: a ring of glowing segments across the field with a swirl in the middle.
void gate() {
    Art a{kJumpGateArt, {}, 2};
    auto& s = a.shapes;
    // The discs go from largest to smallest and from faint to nearly solid, so each shows through
    // the next and the centre is brightest.
    s.push_back(circle({0, 0}, 3.4f, {0.25f, 0.1f, 0.6f, 0.35f}, {0.5f, 0.3f, 1.0f, 0.5f}, 1.0f));
    s.push_back(circle({0, 0}, 2.2f, {0.55f, 0.85f, 1.0f, 0.45f}, {0.4f, 0.9f, 1.0f, 0.6f}, 0.5f));
    s.push_back(circle({0, 0}, 1.0f, {1.0f, 1.0f, 1.0f, 0.8f}, {0.8f, 0.95f, 1.0f, 0.8f}, 0.6f));
    constexpr int kSegmentos = 12;
    for (int i = 0; i < kSegmentos; ++i) {
        float a0 = 6.2831853f * static_cast<float>(i) / kSegmentos;
        // Segments start every 6.283 / 12 = 0.524 rad and span 0.38, which leaves gaps of about
        // 0.14. A span above 0.524 would make them overlap.
        float a1 = a0 + 0.38f;
        auto at = [](float ang, float r) { return Vector2{r * std::cos(ang), r * std::sin(ang)}; };
        // The corners go along the inner edge and back along the outer one, so the outline does
        // not cross itself. The inner radius of 3.5 keeps the ring clear of the 3.4 disc.
        s.push_back(flatPolygon({at(a0, 3.5f), at(a1, 3.5f), at(a1, 4.1f), at(a0, 4.1f)}, {0.75f, 0.9f, 1.0f},
                                {0.4f, 0.7f, 1.0f, 0.7f}, 0.2f));
    }
    // Side pylons at the ends of the trigger band.
    pair(s, polygon({{7.2f, -0.7f}, {8.0f, -0.4f}, {8.0f, 0.4f}, {7.2f, 0.7f}}, {0.5f, 0.55f, 0.7f},
                    {0.25f, 0.28f, 0.4f}, {0.4f, 0.7f, 1.0f, 0.5f}, 0.2f));
    add(std::move(a));
}
} // namespace

// The builders share no state, so their order here does not matter.
void registerAllyArt() {
    cat();
    hawk();
    rizo();
    chaser();
    shots();
    warning();
    lifeBar();
    ripper();
    gate();
}
