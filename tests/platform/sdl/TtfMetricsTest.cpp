// The painter's font metrics: they measure as SDL_ttf draws, and whichever painter goes first, texts are never laid
// out with metrics that are gone.
#if defined(QEL_WITH_SDL)

#include "platform/sdl/TtfMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

TEST(TtfMetricsTest, ALaidOutTextIsDrawnExactlyAsLargeAsItWasMeasured) {
    TtfMetrics m;
    if (!m.ready()) GTEST_SKIP() << "the DejaVu fonts are not installed";
    TTF_Font* font = TTF_OpenFont(fonts::kBold, 32);
    ASSERT_NE(font, nullptr);
    const char* lines[] = {"Puntuación Final:", "9999999"};
    for (int size : {23, 46, 74}) {
        SCOPED_TRACE(size);
        TTF_SetFontSize(font, size);
        // The painter draws a laid-out text with a wrap length of 0: it breaks at the newlines alone.
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, "Puntuación Final:\n9999999", {255, 255, 255, 255}, 0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, std::max(m.lineWidth(lines[0], size, true), m.lineWidth(lines[1], size, true)));
        EXPECT_EQ(s->h, 2 * m.lineHeight(size, true));
        SDL_FreeSurface(s);
    }
    TTF_CloseFont(font);
}

TEST(TtfMetricsTest, WhicheverGoesFirstTheOneLeftIsUsed) {
    auto isTtf = [] { return dynamic_cast<TtfMetrics*>(&TextFit::metrics()) != nullptr; };
    auto window = std::make_unique<TtfMetrics>(), shot = std::make_unique<TtfMetrics>();
    if (!window->ready()) GTEST_SKIP() << "the DejaVu fonts are not installed";
    window->install();
    shot->install();
    EXPECT_EQ(&TextFit::metrics(), shot.get());
    shot.reset(); // the screenshot's painter goes first: the window's measures again
    EXPECT_EQ(&TextFit::metrics(), window.get());

    shot = std::make_unique<TtfMetrics>();
    shot->install();
    window.reset(); // the window's goes first: the screenshot's stays
    EXPECT_EQ(&TextFit::metrics(), shot.get());
    shot.reset(); // and with none left, the estimate
    EXPECT_FALSE(isTtf());
}

#endif
