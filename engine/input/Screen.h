// Screen size in pixels (the logical portrait canvas) and the requested orientation.
#pragma once

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void setSize(int w, int h) { width_ = w; height_ = h; }
    static ScreenOrientation orientation() { return orientation_; }
    static void setOrientation(ScreenOrientation o) { orientation_ = o; }
    // Back to the upright logical canvas.
    static void reset() {
        width_ = kWidth;
        height_ = kHeight;
        orientation_ = ScreenOrientation::Portrait;
    }

private:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;
    static inline int width_ = kWidth;
    static inline int height_ = kHeight;
    static inline ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};
