// One frame's picture as coloured triangles and text boxes in screen pixels (the 1080 x 1920 canvas, origin top
// left), for any backend.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/TextFit.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

struct DrawVertex {
    Vector2 position; // canvas pixels, origin top left
    Color color;
};

enum class DrawBlend : uint8_t { Alpha, Additive };

// What a command came from; backends ignore it, tests and debugging read it.
enum class DrawKind : uint8_t { Shape, Glow, Particles, Line, Trail, UiImage, UiSliderBackground, UiSliderFill, UiText,
                                GuiQuad, GuiButton };

enum class TextAlign : uint8_t { Left, Center, Right };

struct DrawText {
    std::string text;                 // laid out: breaks only where it holds a '\n'
    float x = 0, y = 0, w = 0, h = 0; // box in canvas pixels, origin top left
    float fontSize = 32;              // whole pixels
    float textW = 0, textH = 0;       // extent of the laid-out lines, placed in the box by `extent`
    Color color;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    // The box lies in the turned picture (see DrawList::turnSince) and the text is drawn a quarter turn
    // counter-clockwise on the canvas.
    bool turned = false;
};

// Where the laid-out lines of `t` fall: across by its alignment, centred down the box.
inline void extent(const DrawText& t, float& x, float& y) {
    x = t.align == TextAlign::Left ? t.x : t.align == TextAlign::Right ? t.x + t.w - t.textW : t.x + (t.w - t.textW) * 0.5f;
    y = t.y + (t.h - t.textH) * 0.5f;
}

// A point of the turned picture (the canvas turned a quarter clockwise, origin top left) back on the canvas.
inline Vector2 unturnPoint(Vector2 p, float canvasHeight) { return {p.y, canvasHeight - p.x}; }

// One repeat of a scrolled, tiled look, drawn through an affine map of its local (x, z) plane. The same look, colour
// and scale give the same pixels wherever the repeat lands, so a backend may draw it once and copy it after.
struct DrawLayer {
    const void* art = nullptr;
    Color color{1, 1, 1, 1}; // the material colour the look is shaded with
    float blend = -1;        // the material's _Blend, or -1 without one
    Vector2 origin;          // canvas pixels of local (0, 0)
    Vector2 axisX, axisZ;    // canvas pixels per local unit along x and z
};

struct DrawCommand {
    DrawKind kind = DrawKind::Shape;
    DrawBlend blend = DrawBlend::Alpha;
    uint32_t firstIndex = 0; // triangles: indices into the list's vertices
    uint32_t indexCount = 0;
    int32_t text = -1;       // text commands: index into texts(); no triangles
    int32_t layer = -1;      // commands of one tiled repeat: index into layers(); they follow each other
    const GameObject* source = nullptr; // valid only during the frame that built the list
};

class DrawList {
public:
    Color background{0, 0, 0, 1};
    // The world's commands are all scenery (the camera's sceneryOnly), free to run past the picture like the backdrop.
    bool sceneryOnly = false;

    // Empties the list but keeps every buffer, so a steady frame allocates nothing.
    void clear();

    void begin(DrawKind kind, DrawBlend blend, const GameObject* source);
    // Ends the current command; an empty command is dropped.
    void end();
    int addVertex(Vector2 p, Color c) {
        vertices_.push_back(DrawVertex{p, c});
        return static_cast<int>(vertices_.size() - 1);
    }
    void addTriangle(int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }
    // Commands begun from here until endLayer() draw the repeat `layer`.
    void beginLayer(const DrawLayer& layer);
    void endLayer();

    // Axis-aligned rectangle, origin top left.
    void addRect(float x, float y, float w, float h, Color c);
    // A laid-out text in its box, as its own command.
    void addText(const FittedText& text, float x, float y, float w, float h, Color color, TextAlign align, bool bold,
                 const GameObject* source);

    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const DrawText& text(int32_t i) const { return texts_[static_cast<size_t>(i)]; }
    size_t textCount() const { return textCount_; }
    const DrawLayer& layer(int32_t i) const { return layers_[static_cast<size_t>(i)]; }

    // Everything added from these counts on was drawn in the turned picture: its vertices go back onto the canvas
    // and its texts are marked turned, so a landscape layout reads upright when the canvas is shown turned.
    void turnSince(size_t firstVertex, size_t firstText, float canvasHeight);

    // Bounding box of a command's vertices (for tests and hit checks).
    void bounds(const DrawCommand& c, float& minX, float& minY, float& maxX, float& maxY) const;

private:
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawCommand> commands_;
    std::vector<DrawText> texts_; // slots are reused; only the first textCount_ are this frame's
    size_t textCount_ = 0;
    std::vector<DrawLayer> layers_;
    int32_t currentLayer_ = -1;
    bool open_ = false;
    float turnedHeight_ = 0; // canvas height of the turned texts
};
