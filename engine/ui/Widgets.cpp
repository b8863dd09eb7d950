/*
 * Works out where widgets lie on the screen and keeps text layouts between frames. A rectangle
 * starts in reference pixels, resolved from the canvas down through the parent chain, then is
 * multiplied by the canvas scale, and finally is turned back if the canvas is turned. Button hit
 * tests use that last form, so they compare like with like against screen points. Rectangles are
 * recomputed on every call; only fitted text is cached.
 */
#include "engine/ui/Widgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/input/Screen.h"
#include "engine/presentation/PresentationSystems.h"

#include <algorithm>

namespace {
const GameObject* parentOf(const GameObject& g) {
    const Transform* p = g.transform().parent();
    return p ? &p->gameObject() : nullptr;
}

// Rectangle of `g` in reference pixels; `canvas` is the canvas the chain ends at (may be null).
void rectOf(const GameObject& g, const Canvas* canvas, float& x, float& y, float& w, float& h) {
    const RectTransform* rt = g.getComponent<RectTransform>();
    // Ends the recursion. An object without a rect transform also ends it, so offsets of its
    // ancestors don't reach its children.
    if (!rt || g.getComponent<Canvas>()) {
        // The canvas itself, or a plain object standing in for it: the whole canvas.
        Vector2 s = canvas ? canvas->size() : Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        x = 0, y = 0, w = s.x, h = s.y;
        return;
    }
    float px = 0, py = 0, pw = 0, ph = 0;
    if (const GameObject* p = parentOf(g)) {
        rectOf(*p, canvas, px, py, pw, ph);
    } else {
        Vector2 s = canvas ? canvas->size() : Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        pw = s.x, ph = s.y;
    }
    // With a 1080 wide parent at 0, both x anchors and the pivot at 0.5, sizeDelta 100 and no
    // offset, both anchor lines fall at 540, w is 100 and x is 490. With anchors 0 and 1,
    // sizeDelta -40 gives w 1040 and x 20.
    float minX = px + rt->anchorMin.x * pw, minY = py + rt->anchorMin.y * ph;
    float maxX = px + rt->anchorMax.x * pw, maxY = py + rt->anchorMax.y * ph;
    w = maxX - minX + rt->sizeDelta.x;
    h = maxY - minY + rt->sizeDelta.y;
    // The pivot sits at the anchored position, measured from the pivot's place between the anchors.
    float pivotX = minX + (maxX - minX) * rt->pivot.x + rt->anchoredPosition.x;
    float pivotY = minY + (maxY - minY) * rt->pivot.y + rt->anchoredPosition.y;
    x = pivotX - rt->pivot.x * w;
    y = pivotY - rt->pivot.y * h;
}
} // namespace

// ---------------------------------------------------------------- canvas

void Canvas::screenRect(float& x, float& y, float& w, float& h) {
    x = 0;
    y = 0;
    w = static_cast<float>(Screen::width());
    h = static_cast<float>(Screen::height());
}

Vector2 Canvas::layoutScreen() const {
    float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    return turned ? Vector2{sh, sw} : Vector2{sw, sh};
}

float Canvas::scaleFactor() const {
    const Vector2 screen = layoutScreen();
    float sw = screen.x, sh = screen.y;
    // Falling back to 1 also keeps size() from dividing by zero.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || sw <= 0 || sh <= 0) return 1.0f;
    // The smaller ratio keeps the whole reference rectangle visible: 1080x1920 on a 1440x1920
    // screen gives 1, and size() then reports 1440x1920.
    return std::min(sw / referenceResolution.x, sh / referenceResolution.y);
}

Vector2 Canvas::size() const {
    float s = scaleFactor();
    const Vector2 screen = layoutScreen();
    return {screen.x / s, screen.y / s};
}

// ---------------------------------------------------------------- rect transform

void RectTransform::canvasRect(float& x, float& y, float& w, float& h) const {
    rectOf(gameObject(), gameObject().getComponentInParent<Canvas>(), x, y, w, h);
}

void RectTransform::layoutRect(float& x, float& y, float& w, float& h) const {
    canvasRect(x, y, w, h);
    const Canvas* c = gameObject().getComponentInParent<Canvas>();
    float s = c ? c->scaleFactor() : 1.0f;
    x *= s, y *= s, w *= s, h *= s;
}

void RectTransform::screenRect(float& x, float& y, float& w, float& h) const {
    layoutRect(x, y, w, h);
    const Canvas* c = gameObject().getComponentInParent<Canvas>();
    if (!c || !c->turned) return;
    // The turned screen's right is the screen's up, and its up the screen's left.
    const float tx = x, ty = y, tw = w, th = h;
    // The copies are needed because the outputs are overwritten in place. On a 1920x1080 screen, a
    // layout rectangle at (100, 200) sized 300x50 becomes x 1670, y 100, sized 50x300.
    x = static_cast<float>(Screen::width()) - ty - th;
    y = tx;
    w = th;
    h = tw;
}

// ---------------------------------------------------------------- button

void Button::click() {
    // Checked here so that direct callers are held to it as well as taps.
    if (!interactable) return;
    fire(onClick);
}

bool Button::containsScreenPoint(Vector2 p) const {
    const RectTransform* rt = getComponent<RectTransform>();
    if (!rt) return false;
    float x, y, w, h;
    rt->screenRect(x, y, w, h);
    // Edges are inclusive, so a point on a border shared by two buttons lies in both.
    return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
}

void Button::onEnable() { presentation::track(*this); }
void Button::onDisable() { presentation::untrack(*this); }

// ---------------------------------------------------------------- text

const FittedText& Text::fitted(float w, float h, float scale) {
    const float floor = (minFontSize > 0 ? minFontSize : fontSize * 0.5f) * scale;
    const float size = Preferences::grownTextSize(fontSize * scale, h);
    const TextMetrics* by = &TextFit::metrics();
    // Everything that affects the layout must be in this test; colour and alignment don't. Metrics
    // are compared by address, so an object that changes its answers in place goes unnoticed.
    if (w != fittedW_ || h != fittedH_ || size != fittedSize_ || floor != fittedMin_ || bold != fittedBold_ ||
        by != fittedBy_ || text != fittedFrom_) {
        TextFit::fit(text, size, floor, bold, w, h, fitted_);
        fittedFrom_.assign(text); // keeps its buffer: a score that only changes digits allocates nothing
        fittedW_ = w, fittedH_ = h, fittedSize_ = size, fittedMin_ = floor;
        fittedBold_ = bold;
        fittedBy_ = by;
    }
    // The reference is to the member, so a later refit changes what the caller holds.
    return fitted_;
}
