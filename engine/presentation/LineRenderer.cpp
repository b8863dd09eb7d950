/*
 * Samples a colour gradient and gives bounds-checked access to the points of a line. The colour
 * keys and the alpha keys are searched separately, so the two lists may differ in length and key
 * times. An index outside the current point count is logged and leaves the line unchanged, so the
 * count has to be set before the points are written.
 */
#include "engine/presentation/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

Color Gradient::evaluate(float t) const {
    t = Mathf::clamp01(t);
    // Keys need not be sorted: take the nearest key at or before t and the nearest at or after it.
    Color rgb{1, 1, 1, 1};
    if (!colorKeys.empty()) {
        const GradientColorKey* lo = nullptr;
        const GradientColorKey* hi = nullptr;
        const GradientColorKey* first = &colorKeys[0];
        const GradientColorKey* last = &colorKeys[0];
        for (const GradientColorKey& k : colorKeys) {
            // On equal times the later key in the list wins here, while the strict comparison for
            // hi keeps the earlier one.
            if (k.time <= t && (!lo || k.time >= lo->time)) lo = &k;
            if (k.time >= t && (!hi || k.time < hi->time)) hi = &k;
            if (k.time < first->time) first = &k;
            if (k.time > last->time) last = &k;
        }
        // Outside the keys the end colour holds. With keys at 0.2 and 0.6, t = 0.3 blends (0.3 -
        // 0.2) / (0.6 - 0.2) = 0.25 of the way. A key exactly at t makes lo and hi share a time,
        // and the third case then avoids a division by zero.
        if (!lo) rgb = first->color;
        else if (!hi) rgb = last->color;
        else if (hi->time <= lo->time) rgb = lo->color;
        else rgb = Color::lerp(lo->color, hi->color, (t - lo->time) / (hi->time - lo->time));
    }
    float alpha = 1;
    if (!alphaKeys.empty()) {
        const GradientAlphaKey* lo = nullptr;
        const GradientAlphaKey* hi = nullptr;
        const GradientAlphaKey* first = &alphaKeys[0];
        const GradientAlphaKey* last = &alphaKeys[0];
        for (const GradientAlphaKey& k : alphaKeys) {
            if (k.time <= t && (!lo || k.time >= lo->time)) lo = &k;
            if (k.time >= t && (!hi || k.time < hi->time)) hi = &k;
            if (k.time < first->time) first = &k;
            if (k.time > last->time) last = &k;
        }
        if (!lo) alpha = first->alpha;
        else if (!hi) alpha = last->alpha;
        else if (hi->time <= lo->time) alpha = lo->alpha;
        else alpha = Mathf::lerp(lo->alpha, hi->alpha, (t - lo->time) / (hi->time - lo->time));
    }
    // The alpha of the colour keys is dropped here; opacity comes from the alpha keys alone, or is
    // 1 without them.
    return Color{rgb.r, rgb.g, rgb.b, alpha};
}

void LineRenderer::setPosition(int i, Vector3 p) {
    if (i < 0 || i >= positionCount()) {
        Log::warning("Line point " + std::to_string(i) + " is out of range on '" + gameObject().name + "'");
        return;
    }
    positions_[static_cast<size_t>(i)] = p;
}

Vector3 LineRenderer::getPosition(int i) const {
    if (i < 0 || i >= positionCount()) {
        Log::warning("Line point " + std::to_string(i) + " is out of range on '" + gameObject().name + "'");
        return {};
    }
    return positions_[static_cast<size_t>(i)];
}
