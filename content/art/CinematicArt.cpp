/*
 * Builds one warning triangle from stacked shapes and hands it to ArtLibrary under the name in the
 * header; registerCinematicArt must run before that name is looked up.
 */
#include "content/art/CinematicArt.h"

#include "content/art/ArtKit.h"

#include <utility>

namespace {
using namespace artkit;
void add(Art art) { ArtLibrary::add(std::move(art)); }

void warning() {
    Art a{kCineWarningArt, {}, 1};
    auto& s = a.shapes;
    s.push_back(polygon({{0, 0.62f}, {0.62f, -0.45f}, {-0.62f, -0.45f}}, {1.0f, 0.78f, 0.15f}, {1.0f, 0.45f, 0.05f},
                        {1.0f, 0.5f, 0.1f, 0.6f}, 0.12f));
    // A smaller dark triangle over the amber one leaves an amber border; pushed first, it would be
    // hidden.
    s.push_back(polygon({{0, 0.44f}, {0.46f, -0.35f}, {-0.46f, -0.35f}}, {0.18f, 0.05f, 0.02f}, {0.30f, 0.08f, 0.02f}));
    s.push_back(polygon({{-0.06f, 0.25f}, {0.06f, 0.25f}, {0.04f, -0.1f}, {-0.04f, -0.1f}}, {1.0f, 0.85f, 0.3f},
                        {1.0f, 0.85f, 0.3f}));
    s.push_back(circle({0, -0.22f}, 0.055f, {1.0f, 0.85f, 0.3f}));
    add(std::move(a));
}
} // namespace

void registerCinematicArt() {
    warning();
}
