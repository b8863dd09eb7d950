// One frame's picture as coloured triangles and text boxes in screen pixels (the 1080 x 1920 canvas, origin top
// left), for any backend.
#pragma once

#include "engine/core/Math.h"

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
    std::string text;
    float x = 0, y = 0, w = 0, h = 0; // box in canvas pixels, origin top left
    float fontSize = 32;              // pixels
    Color color;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    // Laid out across the box's height and drawn a quarter turn, reading from the box's bottom to its top.
    bool turned = false;
};

struct DrawCommand {
    DrawKind kind = DrawKind::Shape;
    DrawBlend blend = DrawBlend::Alpha;
    uint32_t firstIndex = 0; // triangles: indices into the list's vertices
    uint32_t indexCount = 0;
    int32_t text = -1;       // text commands: index into texts(); no triangles
    const GameObject* source = nullptr; // valid only during the frame that built the list
};

class DrawList {
public:
    Color background{0, 0, 0, 1};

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
    // Axis-aligned rectangle, origin top left.
    void addRect(float x, float y, float w, float h, Color c);
    // A text box as its own command.
    void addText(std::string_view text, float x, float y, float w, float h, float fontSize, Color color, TextAlign align,
                 bool bold, const GameObject* source, bool turned = false);

    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const DrawText& text(int32_t i) const { return texts_[static_cast<size_t>(i)]; }
    size_t textCount() const { return textCount_; }

    // Bounding box of a command's vertices (for tests and hit checks).
    void bounds(const DrawCommand& c, float& minX, float& minY, float& maxX, float& maxY) const;

private:
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawCommand> commands_;
    std::vector<DrawText> texts_; // slots are reused; only the first textCount_ are this frame's
    size_t textCount_ = 0;
    bool open_ = false;
};
