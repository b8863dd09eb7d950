// Draws the loaded scenes with an SDL renderer that nobody sees and that waits for nothing, to measure how fast frames
// are drawn: the software renderer onto a surface, or the accelerated renderer of a hidden window.
#pragma once

#include <memory>
#include <string>

class OffscreenRenderer {
public:
    enum class Kind { Software, Accelerated };
    OffscreenRenderer();
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // A target of `width` x `height` pixels showing the whole portrait canvas; false with the reason when this
    // machine has no such renderer (or the build no SDL).
    bool open(Kind kind, int width, int height, std::string& error);
    // Builds the draw list of the loaded scenes and draws it; the picture is finished when this returns.
    void drawFrame();
    // SDL's name for the renderer in use.
    std::string name() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
