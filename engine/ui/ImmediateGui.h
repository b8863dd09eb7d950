// The immediate-mode GUI pass: full-screen textures (fades) and simple buttons, in GUI space (origin top left).
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

struct GuiRect {
    float x = 0, y = 0, w = 0, h = 0;
};

class ImmediateGui {
public:
    struct Quad {
        GuiRect rect;
        Color color;
        int depth = 0; // lower draws on top
    };
    struct ButtonDraw {
        GuiRect rect;
        std::string label;
    };

    // Reset to white and 0 at the start of every pass.
    static inline Color color{1, 1, 1, 1};
    static inline int depth = 0;

    // A filled rectangle: `tint` times the current colour, at the current depth.
    static void drawTexture(GuiRect r, Color tint);
    // Draws a button and returns true when the primary button went down inside it this frame.
    static bool button(GuiRect r, const std::string& label);

    static const std::vector<Quad>& quads() { return quads_; }
    static const std::vector<ButtonDraw>& buttons() { return buttons_; }
    static void beginPass();
    // Drops the draws and restores colour and depth.
    static void reset();
    // The pointer in GUI space (origin top left).
    static Vector2 pointer();

private:
    static inline std::vector<Quad> quads_;
    static inline std::vector<ButtonDraw> buttons_;
};
