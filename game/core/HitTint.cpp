/*
 * Keeps pointers to a renderer's materials beside a copy of their colours, matched by index.
 * take() fills both lists and picks the blend or colour path, hit() starts the flash, and fade()
 * must then run each frame to bring the look back.
 */
#include "game/core/HitTint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/presentation/Renderer.h"

#include <string_view>

namespace {
constexpr std::string_view kBlend = "_Blend";
}

void HitTint::reserve(std::size_t n) {
    materials_.reserve(n);
    originalColors_.reserve(n);
}

Renderer* HitTint::take(GameObject& root, BlendLooks blendLooks) {
    materials_.clear();
    originalColors_.clear();
    blended_ = false;
    blendValue_ = 1;
    Renderer* r = root.getComponentInChildren<Renderer>(true);
    owner_ = r;
    if (!r) return nullptr;
    for (Material& m : r->materials) {
        materials_.push_back(&m);
        originalColors_.push_back(m.color);
        if (blendLooks == BlendLooks::ByBlendValue && m.shaderName.find("Blend") != std::string::npos) {
            blended_ = true;
            m.setFloat(kBlend, blendValue_);
        }
    }
    return r;
}

bool HitTint::alive() const {
    // The pointers lead into the renderer's own material list, so this check comes before they are
    // followed.
    return owner_ && !materials_.empty() && materials_.size() == owner_->materials.size();
}

void HitTint::hit(const Color& tint) {
    if (blended_) {
        // Only the stored value drops here; the materials receive it through the next fadeBlend().
        blendValue_ = 0;
        return;
    }
    if (!alive()) return;
    for (Material* m : materials_) m->color = tint;
}

void HitTint::fade(float speed) {
    if (blended_) fadeBlend(speed);
    else fadeColour(speed);
}

void HitTint::fadeColour(float speed) {
    // alive() also rules out an empty list, which makes index 0 valid.
    if (!alive() || Color::approximately(materials_[0]->color, originalColors_[0])) return;
    const float t = speed * Time::deltaTime();
    for (std::size_t i = 0; i < materials_.size(); ++i)
        materials_[i]->color = Color::lerp(materials_[i]->color, originalColors_[i], t);
}

void HitTint::fadeBlend(float speed) {
    if (blendValue_ == 1.0f || !alive()) return;
    for (Material* m : materials_) {
        // With speed 5 and a frame of 0.02 s, two materials take the value from 0 to 0.1, then
        // 0.19.
        blendValue_ = Mathf::lerp(blendValue_, 1.0f, speed * Time::deltaTime());
        m->setFloat(kBlend, blendValue_);
    }
}

void HitTint::restore() {
    if (!alive()) return;
    for (std::size_t i = 0; i < materials_.size(); ++i) materials_[i]->color = originalColors_[i];
}
