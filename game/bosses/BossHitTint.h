// The hit tint shared by the boss's hull parts and turrets: pure red, or "_Blend" at 0, on a hit, then a fade back.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

class GameObject;
class Renderer;
struct Material;

namespace BossHitTint {
// Takes the materials of the first renderer on `root` or below (inactive ones too) and their colours; a "Blend"
// shader marks the look as a blended one and gets "_Blend" 1. Returns that renderer, or null.
Renderer* registra(GameObject& root, std::vector<Material*>& materials, std::vector<Color>& originalColors,
                   bool& objectConTexturaEspecial);
// The materials are still those of `owner` (a renderer may be destroyed or rebuilt under them).
bool vivos(const Ref<Renderer>& owner, const std::vector<Material*>& materials);
// The hit look: "_Blend" 0 for a blended look, else every material pure red.
void golpe(const Ref<Renderer>& owner, std::vector<Material*>& materials, bool objectConTexturaEspecial,
           float& valorCambioText);
// One frame of the fade back to the colours of activation.
void desvaneceColor(const Ref<Renderer>& owner, std::vector<Material*>& materials,
                    const std::vector<Color>& originalColors, float velocidadDanyo);
// One frame of the blend's fade back to 1: the value advances once per material.
void desvaneceTextura(const Ref<Renderer>& owner, std::vector<Material*>& materials, float& valorCambioText,
                      float velocidadDanyo);
void restauraColores(const Ref<Renderer>& owner, std::vector<Material*>& materials,
                     const std::vector<Color>& originalColors);
} // namespace BossHitTint
