/*
 * Turns a renderer's materials to a hit look and fades them back. The caller owns all the state:
 * registra fills its lists with material pointers and starting colours, index for index, and the
 * other functions take those lists back with the renderer they came from. After that no material
 * is touched unless vivos accepts the lists first.
 */
#include "game/bosses/BossHitTint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/presentation/Renderer.h"

#include <string_view>

namespace BossHitTint {
namespace {
constexpr std::string_view kBlend = "_Blend";
}

Renderer* registra(GameObject& root, std::vector<Material*>& materials, std::vector<Color>& originalColors,
                   bool& objectConTexturaEspecial) {
    // Cleared first so that a second call does not append duplicates. The flag is only ever raised
    // here, so the caller passes it in as false.
    materials.clear();
    originalColors.clear();
    Renderer* r = root.getComponentInChildren<Renderer>(true);
    if (!r) return nullptr;
    for (Material& m : r->materials) {
        materials.push_back(&m);
        originalColors.push_back(m.color);
        if (m.shaderName.find("Blend") != std::string::npos) {
            objectConTexturaEspecial = true;
            m.setFloat(kBlend, 1.0f);
        }
    }
    return r;
}

bool vivos(const Ref<Renderer>& owner, const std::vector<Material*>& materials) {
    return owner && !materials.empty() && materials.size() == owner->materials.size();
}

void golpe(const Ref<Renderer>& owner, std::vector<Material*>& materials, bool objectConTexturaEspecial,
           float& valorCambioText) {
    if (objectConTexturaEspecial) {
        // Only the value drops here; desvaneceTextura writes it to the materials on its next call,
        // already one step above 0.
        valorCambioText = 0;
        return;
    }
    if (!vivos(owner, materials)) return;
    for (Material* m : materials) m->color = Color::red();
}

void desvaneceColor(const Ref<Renderer>& owner, std::vector<Material*>& materials,
                    const std::vector<Color>& originalColors, float velocidadDanyo) {
    if (!vivos(owner, materials) || originalColors.empty()) return;
    if (Color::approximately(materials[0]->color, originalColors[0])) return;
    // A share of the gap still left: speed 3 and a 0.02 s frame close 6 % of it, so the fade slows
    // toward its end.
    const float t = velocidadDanyo * Time::deltaTime();
    for (size_t i = 0; i < materials.size() && i < originalColors.size(); ++i)
        materials[i]->color = Color::lerp(materials[i]->color, originalColors[i], t);
}

void desvaneceTextura(const Ref<Renderer>& owner, std::vector<Material*>& materials, float& valorCambioText,
                      float velocidadDanyo) {
    if (valorCambioText == 1.0f || !vivos(owner, materials)) return;
    for (Material* m : materials) {
        // With speed 3 and a 0.02 s frame, a value of 0 becomes 0.06 for the first material and
        // about 0.116 for the second.
        valorCambioText = Mathf::lerp(valorCambioText, 1.0f, velocidadDanyo * Time::deltaTime());
        m->setFloat(kBlend, valorCambioText);
    }
}

void restauraColores(const Ref<Renderer>& owner, std::vector<Material*>& materials,
                     const std::vector<Color>& originalColors) {
    if (!vivos(owner, materials)) return;
    for (size_t i = 0; i < materials.size() && i < originalColors.size(); ++i) materials[i]->color = originalColors[i];
}
} // namespace BossHitTint
