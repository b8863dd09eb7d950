// Text metrics from the fonts the painter draws with, so that texts are laid out to the pixel they are drawn at.
#pragma once

#if defined(QEL_WITH_SDL)

#include "engine/ui/TextFit.h"

#include <SDL_ttf.h>

#include <vector>

namespace fonts {
inline constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
} // namespace fonts

class TtfMetrics final : public TextMetrics {
public:
    // Starts SDL_ttf for as long as it lives and opens its own copy of each font.
    TtfMetrics();
    ~TtfMetrics() override;
    TtfMetrics(const TtfMetrics&) = delete;
    TtfMetrics& operator=(const TtfMetrics&) = delete;

    // Whether both fonts opened; without them the estimate is the better guess.
    bool ready() const { return regular_ && bold_; }
    // Makes these the metrics texts are laid out with while this object lives, when they are ready; when it goes,
    // another installed one that is still alive takes over (they measure the same fonts), else the estimate.
    void install();

    float lineWidth(std::string_view line, int pixelSize, bool bold) override;
    float lineHeight(int pixelSize, bool bold) override;

private:
    TTF_Font* font(int pixelSize, bool bold);

    bool started_ = false, installed_ = false;
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    int regularSize_ = 0, boldSize_ = 0; // resizing a font empties its glyph cache, so it is done only on a change
    static inline std::vector<TtfMetrics*> installed; // oldest first
};

#endif
