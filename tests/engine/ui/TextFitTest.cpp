// Laying texts out in their boxes: labels shrink on one line down to their floor, texts in taller boxes break
// between words and shrink until their lines fit, and a laid-out text is measured again only when it changes.
#include "engine/ui/TextFit.h"
#include "engine/ui/Widgets.h"
#include "tests/support/Allocations.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Every character half a size wide, lines one size high: sizes and breaks can be worked out by hand.
class HalfEm final : public TextMetrics {
public:
    int measured = 0;
    float lineWidth(std::string_view line, int pixelSize, bool) override {
        ++measured;
        return static_cast<float>(line.size()) * static_cast<float>(pixelSize) * 0.5f;
    }
    float lineHeight(int pixelSize, bool) override { return static_cast<float>(pixelSize); }
};

class TextFitTest : public ::testing::Test {
protected:
    HalfEm metrics;
    void SetUp() override { TextFit::setMetrics(&metrics); }
    void TearDown() override { TextFit::setMetrics(nullptr); }
};
} // namespace

TEST_F(TextFitTest, LaysEachTextOutAtTheLargestSizeThatFitsItsBox) {
    const struct Case {
        const char* what;
        const char* text;
        float size, floor, w, h;
        const char* lines;
        int pixelSize;
        bool wraps, fits;
    } cases[] = {
        {"a label that fits keeps its size", "GAME OVER", 40, 20, 200, 50, "GAME OVER", 40, false, true},
        // 25 characters in 500 px: 40 px, one line, every digit kept.
        {"a long score shrinks on one line", "Puntuacion Final: 9999999", 60, 30, 500, 70, "Puntuacion Final: 9999999",
         40, false, true},
        {"a label in a low box shrinks to its height", "Score", 60, 20, 1000, 45, "Score", 45, false, true},
        {"at its floor a label overflows on one line", "FIN DE LA PARTIDA", 60, 30, 200, 70, "FIN DE LA PARTIDA", 30,
         false, false},
        // Room for two 40 px lines: "Tira de la" is 10 characters, 200 px.
        {"a taller box wraps between words", "Tira de la palanca", 40, 20, 200, 80, "Tira de la\npalanca", 40, true,
         true},
        // Three lines do not fit 80 px at 40 px; at 30 px, 13 characters a line, two lines of 60 px do.
        {"a wrapped text shrinks until its lines fit", "El escuadron vuelve a casa", 40, 20, 200, 80,
         "El escuadron\nvuelve a casa", 30, true, true},
        {"a word wider than the line stays whole", "Supercalifragilistic yes", 40, 40, 200, 80,
         "Supercalifragilistic\nyes", 40, true, false},
        {"a newline of the text is kept", "Uno\nDos", 40, 20, 200, 100, "Uno\nDos", 40, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FittedText out;
        TextFit::fit(c.text, c.size, c.floor, false, c.w, c.h, out);
        EXPECT_EQ(out.lines, c.lines);
        EXPECT_EQ(out.pixelSize, c.pixelSize);
        EXPECT_EQ(out.wraps, c.wraps);
        EXPECT_EQ(out.fits, c.fits);
        if (c.fits) {
            EXPECT_LE(out.width, c.w);
            EXPECT_LE(out.height, c.h);
        }
    }
}

TEST_F(TextFitTest, ATextIsMeasuredAgainOnlyWhenItOrItsBoxChanges) {
    Text t;
    t.text = "Score 1234567";
    t.fontSize = 50;
    const FittedText& first = t.fitted(300, 60, 1.0f);
    EXPECT_EQ(first.pixelSize, 46); // 13 characters in 300 px
    const int measured = metrics.measured;
    EXPECT_EQ(allocationsDuring([&] { t.fitted(300, 60, 1.0f); }), 0);
    EXPECT_EQ(metrics.measured, measured);

    t.text = "Score 9999999"; // the same length: laid out again in the buffers it already has
    EXPECT_EQ(allocationsDuring([&] { t.fitted(300, 60, 1.0f); }), 0);
    EXPECT_GT(metrics.measured, measured);
    EXPECT_EQ(t.fitted(300, 60, 1.0f).lines, "Score 9999999");
    EXPECT_EQ(t.fitted(600, 60, 2.0f).pixelSize, 60); // twice the scale in twice the box: 92 px wanted, 60 px high
    t.minFontSize = 30;
    EXPECT_EQ(t.fitted(100, 60, 1.0f).pixelSize, 30); // no smaller than its floor
}
