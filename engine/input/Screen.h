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

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};
