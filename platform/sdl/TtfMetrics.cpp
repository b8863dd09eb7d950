/*
 * Measures text for layout with a regular and a bold SDL_ttf font, each resized in place when
 * another size is asked for. Installed objects share one list: the newest goes to TextFit, and a
 * dying one that is in use there hands over to the last one left. Without a font, widths and
 * heights come out as 0.
 */
#if defined(QEL_WITH_SDL)

#include "platform/sdl/TtfMetrics.h"

#include "engine/core/Log.h"

#include <string>
#include <vector>

TtfMetrics::TtfMetrics() {
    started_ = TTF_Init() == 0;
    if (!started_) {
        Log::errorOnce({"Cannot start SDL_ttf: ", TTF_GetError(), "; texts are laid out by an estimate"});
        return;
    }
    regular_ = TTF_OpenFont(fonts::kRegular, 32);
    bold_ = TTF_OpenFont(fonts::kBold, 32);
    regularSize_ = boldSize_ = 32;
}

TtfMetrics::~TtfMetrics() {
    if (installed_) {
        // Removed first, so that back() cannot pick the object being destroyed.
        std::erase(installed, this);
        if (&TextFit::metrics() == this) TextFit::setMetrics(installed.empty() ? nullptr : installed.back());
    }
    if (regular_) TTF_CloseFont(regular_);
    if (bold_) TTF_CloseFont(bold_);
    // SDL_ttf counts its starts, so this undoes only the constructor's own, after the fonts are
    // closed.
    if (started_) TTF_Quit();
}

void TtfMetrics::install() {
    if (!ready() || installed_) return;
    installed.push_back(this);
    TextFit::setMetrics(this);
    installed_ = true;
}

TTF_Font* TtfMetrics::font(int pixelSize, bool bold) {
    TTF_Font* f = bold ? bold_ : regular_;
    int& size = bold ? boldSize_ : regularSize_;
    if (f && size != pixelSize) {
        TTF_SetFontSize(f, pixelSize);
        size = pixelSize;
    }
    return f;
}

float TtfMetrics::lineWidth(std::string_view line, int pixelSize, bool bold) {
    TTF_Font* f = font(pixelSize, bold);
    if (!f || line.empty()) return 0;
    // SDL_ttf reads a terminated string; a line of a text is short, so a stack copy holds all but the rare long one.
    char buffer[512];
    int w = 0, h = 0;
    // Strictly less leaves room for the terminator: 511 bytes fit, 512 go through a string.
    if (line.size() < sizeof buffer) {
        line.copy(buffer, line.size());
        buffer[line.size()] = '\0';
        TTF_SizeUTF8(f, buffer, &w, &h);
    } else {
        TTF_SizeUTF8(f, std::string(line).c_str(), &w, &h);
    }
    return static_cast<float>(w);
}

float TtfMetrics::lineHeight(int pixelSize, bool bold) {
    TTF_Font* f = font(pixelSize, bold);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : 0;
}

#endif
