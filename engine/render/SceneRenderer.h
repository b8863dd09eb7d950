// Turns the loaded scenes into a draw list: world art, particles, trails and lines through the main camera, then
// the UI canvases and the immediate-mode GUI.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <string>
#include <vector>

struct Art;
struct ArtShape;
class Canvas;
class Camera;
class Component;
class GameObject;
class Renderer;
class ParticleSystem;
class TrailRenderer;
class LineRenderer;
struct Material;

class SceneRenderer {
public:
    SceneRenderer();
    // Rebuilds `out` from the current state of the loaded scenes.
    void build(DrawList& out);

    // World to canvas pixels (origin top left) through a camera, as Camera's own conversions do it.
    struct Projector {
        Vector3 position;
        Quaternion inverseRotation;
        bool orthographic = true;
        float halfHeight = 10; // orthographic
        float tanHalfFov = 0.577f;
        float aspect = 0.5625f;
        float width = 1080, height = 1920;
        void setUp(const Camera& cam);
        Vector2 toCanvas(Vector3 world) const;
        // Canvas pixels per world unit around a point (perspective shrinks with distance).
        float pixelsPerUnit(Vector3 world) const;
    };

private:
    struct WorldItem {
        float height;
        int order;
        float layer;
        uint32_t seq;
        uint8_t type; // 0 renderer, 1 particles, 2 trail, 3 line
        Component* component;
        const Art* art; // renderers: their look, found once per frame
    };
    struct ObjectPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Vector3 apply(Vector2 local) const;
    };

    void collectWorld();
    void drawRenderer(DrawList& out, Renderer& r, const Art& art);
    // Where a look's local (x, z) points land: through an object's pose and the camera, or inside a UI rectangle.
    struct ShapeMap {
        bool ui = false;
        ObjectPose pose;
        const Projector* proj = nullptr;
        float cx = 0, cy = 0, w = 1, h = 1; // UI rectangle centre and size in canvas pixels
        Vector2 shift;                      // local offset of a scrolled repeat
        Vector2 map(Vector2 local) const;
        float pixelsPerUnit() const;
    };
    // Marks the commands of one scrolled repeat as a layer a backend may draw once; false when it cannot be.
    bool markLayer(DrawList& out, const Art& art, const ShapeMap& map, const Material* mat);
    void drawArt(DrawList& out, const Art& art, const ShapeMap& map, const Material* mat, Color tint,
                 DrawKind kind, const GameObject* src);
    void drawShape(DrawList& out, const ArtShape& s, const ShapeMap& map, const Material* mat, Color tint,
                   bool glowPass);
    void drawParticles(DrawList& out, ParticleSystem& ps);
    void drawTrail(DrawList& out, TrailRenderer& t);
    void drawLine(DrawList& out, LineRenderer& l);
    // A ribbon through canvas points; widths in pixels.
    void strip(DrawList& out, const std::vector<Vector2>& pts, const std::vector<float>& widths,
               const std::vector<Color>& colors);
    void glowRing(DrawList& out, size_t first, size_t count, Color glow, float widthPx);
    void drawUi(DrawList& out);
    void drawUiTree(DrawList& out, GameObject& g, float alpha, float scale);
    void drawWorldUiTree(DrawList& out, GameObject& g, float alpha, float unitsPerPixel);
    void drawGui(DrawList& out);
    void reportMissingArt(const std::string& name);

    Projector proj_;
    bool haveCamera_ = false;
    bool flashesWhite_ = false; // the look being drawn blinks white when hit (Art::tintFlashesWhite)
    std::vector<GameObject*> objects_;
    std::vector<WorldItem> items_;
    std::vector<Canvas*> canvases_;
    std::vector<int> order_;
    FittedText guiLabel_; // the immediate buttons' labels, laid out one at a time
    // Scratch buffers reused by every shape.
    std::vector<Vector2> local_;
    std::vector<Vector2> canvas_;
    std::vector<int> ears_;
    std::vector<int> tris_;
    std::vector<Vector2> stripPts_;
    std::vector<float> stripWidths_;
    std::vector<Color> stripColors_;
};
