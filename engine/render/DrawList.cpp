/*
 * Collects a frame's geometry in shared vertex and index buffers and cuts it into commands, each
 * naming a run of indices or one text slot. A caller opens a command with begin, appends vertices
 * and triangles, and closes it with end. Starting another command, adding a text, changing the
 * layer or turning the picture first closes whatever is open, so index runs never overlap.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <limits>

void DrawList::clear() {
    // The capacity is zero only until the first reservation, as clearing a vector keeps its
    // storage.
    if (vertices_.capacity() == 0) {
        vertices_.reserve(8192);
        indices_.reserve(16384);
        commands_.reserve(512);
        texts_.reserve(64);
        layers_.reserve(32);
    }
    layers_.clear();
    currentLayer_ = -1;
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    textCount_ = 0;
    open_ = false;
}

void DrawList::begin(DrawKind kind, DrawBlend blend, const GameObject* source) {
    if (open_) end();
    DrawCommand c;
    c.kind = kind;
    c.blend = blend;
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    c.source = source;
    c.layer = currentLayer_;
    commands_.push_back(c);
    open_ = true;
}

void DrawList::end() {
    if (!open_) return;
    open_ = false;
    // The count is what was added since begin: a command opened at index 30 and given one
    // rectangle holds 36 - 30 = 6.
    DrawCommand& c = commands_.back();
    c.indexCount = static_cast<uint32_t>(indices_.size()) - c.firstIndex;
    if (c.indexCount == 0) commands_.pop_back();
}

void DrawList::beginLayer(const DrawLayer& layer) {
    if (open_) end();
    layers_.push_back(layer);
    currentLayer_ = static_cast<int32_t>(layers_.size() - 1);
}

void DrawList::endLayer() {
    if (open_) end();
    currentLayer_ = -1;
}

void DrawList::addRect(float x, float y, float w, float h, Color c) {
    int a = addVertex({x, y}, c);
    int b = addVertex({x + w, y}, c);
    int d = addVertex({x + w, y + h}, c);
    int e = addVertex({x, y + h}, c);
    addTriangle(a, b, d);
    addTriangle(a, d, e);
}

void DrawList::addText(const FittedText& text, float x, float y, float w, float h, Color color, TextAlign align,
                       bool bold, const GameObject* source) {
    if (text.lines.empty() || color.a <= 0.0f) return;
    if (open_) end();
    // texts_ never shrinks, so a new slot is made only when this frame needs more than it already
    // holds.
    if (textCount_ == texts_.size()) texts_.emplace_back();
    DrawText& t = texts_[textCount_];
    t.text.assign(text.lines); // the slot keeps its capacity from earlier frames
    t.x = x, t.y = y, t.w = w, t.h = h;
    t.fontSize = static_cast<float>(text.pixelSize);
    t.textW = text.width, t.textH = text.height;
    t.color = color;
    t.align = align;
    t.bold = bold;
    t.turned = false;
    // Pushed without setting open_: a later end() would count zero indices and drop the text.
    DrawCommand c;
    c.kind = DrawKind::UiText;
    c.blend = DrawBlend::Alpha;
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    c.text = static_cast<int32_t>(textCount_);
    c.source = source;
    c.layer = currentLayer_;
    commands_.push_back(c);
    ++textCount_;
}

void DrawList::turnSince(size_t firstVertex, size_t firstText, float canvasHeight) {
    if (open_) end();
    for (size_t i = firstVertex; i < vertices_.size(); ++i)
        vertices_[i].position = unturnPoint(vertices_[i].position, canvasHeight);
    for (size_t i = firstText; i < textCount_; ++i) texts_[i].turned = true;
    turnedHeight_ = canvasHeight;
}

void DrawList::bounds(const DrawCommand& c, float& minX, float& minY, float& maxX, float& maxY) const {
    // The inverted extremes let the first vertex set all four bounds.
    minX = minY = std::numeric_limits<float>::max();
    maxX = maxY = std::numeric_limits<float>::lowest();
    if (c.text >= 0) {
        const DrawText& t = text(c.text);
        minX = t.x, minY = t.y, maxX = t.x + t.w, maxY = t.y + t.h;
        if (t.turned) {
            // The turn swaps which corner is smallest. At height 1920, a box at (100, 50) sized
            // 200 x 40 maps to x 50..90 and y 1620..1820.
            Vector2 a = unturnPoint({t.x, t.y}, turnedHeight_), b = unturnPoint({t.x + t.w, t.y + t.h}, turnedHeight_);
            minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
            minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
        }
        return;
    }
    for (uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i) {
        Vector2 p = vertices_[static_cast<size_t>(indices_[i])].position;
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
}
