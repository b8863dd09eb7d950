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
    s.push_back(polygon({{0, 0.44f}, {0.46f, -0.35f}, {-0.46f, -0.35f}}, {0.18f, 0.05f, 0.02f}, {0.30f, 0.08f, 0.02f}));
    s.push_back(polygon({{-0.06f, 0.25f}, {0.06f, 0.25f}, {0.04f, -0.1f}, {-0.04f, -0.1f}}, {1.0f, 0.85f, 0.3f},
                        {1.0f, 0.85f, 0.3f}));
    s.push_back(circle({0, -0.22f}, 0.055f, {1.0f, 0.85f, 0.3f}));
    add(std::move(a));
}
// A broad violet head with a bony crest, glowing eyes and two fangs, jaws forward (+z).
void snakeHead() {
    Art a{kCineSnakeHeadArt, {}, 1};
    auto& s = a.shapes;
    s.push_back(polygon({{0, 1.25f}, {0.55f, 1.0f}, {0.95f, 0.3f}, {0.85f, -0.6f}, {0.4f, -1.0f}, {-0.4f, -1.0f},
                         {-0.85f, -0.6f}, {-0.95f, 0.3f}, {-0.55f, 1.0f}},
                        {0.55f, 0.25f, 0.75f}, {0.22f, 0.08f, 0.35f}, {0.8f, 0.3f, 1.0f, 0.35f}, 0.1f));
    s.push_back(polygon({{0, 0.7f}, {0.22f, 0.1f}, {0.16f, -0.85f}, {-0.16f, -0.85f}, {-0.22f, 0.1f}},
                        {0.85f, 0.75f, 0.95f}, {0.45f, 0.30f, 0.60f}));
    pair(s, polygon({{0.28f, 1.05f}, {0.4f, 1.5f}, {0.5f, 1.0f}}, {1.0f, 0.97f, 0.9f}, {0.85f, 0.8f, 0.7f}));
    pair(s, circle({0.52f, 0.45f}, 0.16f, {1.0f, 0.85f, 0.2f}, {1.0f, 0.6f, 0.1f, 0.8f}, 0.14f));
    pair(s, circle({0.54f, 0.47f}, 0.06f, {0.1f, 0.02f, 0.05f}));
    add(std::move(a));
}

void snakePlate() {
    Art a{kCineSnakePlateArt, {}, 1};
    auto& s = a.shapes;
    s.push_back(circle({0, 0}, 0.62f, {0.45f, 0.2f, 0.62f}, {0.7f, 0.3f, 0.9f, 0.3f}, 0.08f));
    s.push_back(circle({0, 0.08f}, 0.42f, {0.62f, 0.35f, 0.8f}));
    s.push_back(polygon({{0, 0.55f}, {0.16f, 0.1f}, {-0.16f, 0.1f}}, {0.9f, 0.8f, 0.95f}, {0.6f, 0.45f, 0.7f}));
    add(std::move(a));
}
} // namespace

void registerCinematicArt() {
    warning();
    snakeHead();
    snakePlate();
}
