#include "engine/ui/TextFit.h"

#include <algorithm>
#include <cmath>

namespace {
// Without a platform font: average advances of a sans-serif face, so that layouts still come out the same.
class EstimatedMetrics final : public TextMetrics {
public:
    float lineWidth(std::string_view line, int pixelSize, bool bold) override {
        float em = 0;
        for (unsigned char c : line) {
            if ((c & 0xC0) == 0x80) continue; // a continuation byte belongs to the character before it
            em += c == ' ' ? 0.32f : c >= '0' && c <= '9' ? (bold ? 0.70f : 0.64f) : (bold ? 0.66f : 0.58f);
        }
        return em * static_cast<float>(pixelSize);
    }
    float lineHeight(int pixelSize, bool) override { return std::ceil(1.17f * static_cast<float>(pixelSize)); }
};

EstimatedMetrics estimate;
TextMetrics* current = &estimate;

// Half a pixel of slack: widths are whole pixels, boxes need not be.
constexpr float kSlack = 0.5f;

// Lays `text` out at `size` into out.lines; with `wrap`, a line that would pass `w` breaks at its last space.
// Returns the width of the widest line.
float breakLines(TextMetrics& m, std::string_view text, int size, bool bold, float w, bool wrap, FittedText& out) {
    out.lines.assign(text.data(), text.size());
    out.lineCount = 1;
    float widest = 0;
    size_t lineStart = 0;
    size_t lastSpace = std::string_view::npos; // a space of the current line after which it may break
    auto width = [&](size_t from, size_t to) { return m.lineWidth(text.substr(from, to - from), size, bold); };
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size(), newline = !end && text[i] == '\n', space = !end && text[i] == ' ';
        if (!end && !newline && !space) continue;
        // A word ends at i: does the line still hold it?
        float lw = width(lineStart, i);
        if (wrap && lw > w + kSlack && lastSpace != std::string_view::npos) {
            widest = std::max(widest, width(lineStart, lastSpace));
            out.lines[lastSpace] = '\n';
            ++out.lineCount;
            lineStart = lastSpace + 1;
            lw = width(lineStart, i);
        }
        if (end || newline) {
            widest = std::max(widest, lw);
            if (newline) ++out.lineCount;
            lineStart = i + 1;
            lastSpace = std::string_view::npos;
        } else {
            lastSpace = i;
        }
    }
    return widest;
}

bool layOut(TextMetrics& m, std::string_view text, int size, bool bold, float w, float h, FittedText& out) {
    out.pixelSize = size;
    out.width = breakLines(m, text, size, bold, w, out.wraps, out);
    out.height = m.lineHeight(size, bold) * static_cast<float>(out.lineCount);
    out.fits = out.width <= w + kSlack && out.height <= h + kSlack;
    return out.fits;
}
} // namespace

namespace TextFit {
TextMetrics& metrics() { return *current; }
void setMetrics(TextMetrics* m) { current = m ? m : &estimate; }

// The painter's own bounds on a font size.
int pixelSize(float fontSize) { return std::clamp(static_cast<int>(std::lround(fontSize)), 4, 400); }

void fit(std::string_view text, float fontSize, float minFontSize, bool bold, float w, float h, FittedText& out) {
    TextMetrics& m = *current;
    const int top = pixelSize(fontSize);
    const int floor = std::min(top, pixelSize(minFontSize));
    // A box with room for two lines at the text's own size holds a text that wraps; a lower one holds a label.
    out.wraps = m.lineHeight(top, bold) * 2 <= h + kSlack;
    if (layOut(m, text, top, bold, w, h, out)) return;
    // The largest size that fits, between the floor and the text's own size; smaller text never needs more room.
    int lo = floor, hi = top - 1, best = -1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (layOut(m, text, mid, bold, w, h, out)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    const int size = best >= 0 ? best : floor;
    if (out.pixelSize != size) layOut(m, text, size, bold, w, h, out);
}
} // namespace TextFit
