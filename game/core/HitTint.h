// The hit flash of a ship or a part: its look turns to a tint on a hit, then fades back to the colours it had.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <vector>

class GameObject;
class Renderer;
struct Material;

class HitTint {
public:
    // How a look whose shader is a "Blend" one flashes: by its "_Blend" value (0 on a hit, back to 1), or by its
    // colour like any other.
    enum class BlendLooks { ByBlendValue, ByColour };

    // Room for `n` materials, so that taking a look in play does not allocate.
    void reserve(std::size_t n);
    // Takes the materials of the first renderer on `root` or below (inactive ones too) and their colours as the
    // ones to fade back to. A blend look gets "_Blend" 1. Returns that renderer, or null.
    Renderer* take(GameObject& root, BlendLooks blendLooks);
    // The materials are still those of the renderer they were taken from (it may be destroyed or rebuilt).
    bool alive() const;

    // The hit: "_Blend" 0 for a blend look, else every material in `tint`.
    void hit(const Color& tint);
    // One frame of the fade back at `speed` per second.
    void fade(float speed);
    // The colours of the look as it was taken.
    void restore();

    bool blended() const { return blended_; }
    float blendValue() const { return blendValue_; }
    const std::vector<Material*>& materials() const { return materials_; }
    const std::vector<Color>& originalColors() const { return originalColors_; }

private:
    void fadeColour(float speed);
    // The value advances once per material, so several materials fade back faster.
    void fadeBlend(float speed);

    std::vector<Material*> materials_;
    std::vector<Color> originalColors_;
    Ref<Renderer> owner_;
    bool blended_ = false;
    float blendValue_ = 1;
};
