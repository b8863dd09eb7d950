// Lays a text out in its box: a one-line label shrinks until it fits, a text whose box holds several lines breaks
// between words and shrinks until its lines fit; neither shrinks below its floor, and no word is ever cut.
#pragma once

#include <string>
#include <string_view>

// How wide and how tall text is in the font the platform draws it with, at a whole pixel size.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float lineWidth(std::string_view line, int pixelSize, bool bold) = 0;
    // Distance from one line's top to the next one's; a single line is this tall.
    virtual float lineHeight(int pixelSize, bool bold) = 0;
};

// A text as it is drawn: its lines, the whole pixel size they are drawn at, and the extent they cover.
struct FittedText {
    std::string lines; // the text with a '\n' at every break
    int pixelSize = 0;
    int lineCount = 0;
    float width = 0, height = 0;
    bool wraps = false; // the box holds several lines, so the text breaks between words
    bool fits = false;  // false only when even the floor leaves the box
};

namespace TextFit {
// The metrics texts are laid out with: the platform's once it has installed its own, else a fixed estimate.
TextMetrics& metrics();
// Installs `m` (not owned); null restores the estimate.
void setMetrics(TextMetrics* m);
// Whole pixel size a font size is drawn at.
int pixelSize(float fontSize);
// Lays `text` out in a box of `w` x `h` pixels at `fontSize`, shrinking to no less than `minFontSize`.
// `out` keeps its buffer, so laying out again allocates nothing once it has held a text this long.
void fit(std::string_view text, float fontSize, float minFontSize, bool bold, float w, float h, FittedText& out);
} // namespace TextFit
