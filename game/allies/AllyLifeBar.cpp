/*
 * Turns the wingman's energy into the fill's width, offset and colour each late frame.
 */
#include "game/allies/AllyLifeBar.h"

#include "engine/core/GameObject.h"
#include "engine/presentation/Renderer.h"
#include "game/allies/AllyLifeController.h"

float AllyLifeBar::fraccion() const {
    const AllyLifeController* v = vida.get();
    if (!v || v->MAXAllyHealth <= 0) return 0;
    return Mathf::clamp01(v->AllyHealth / v->MAXAllyHealth);
}

void AllyLifeBar::onLateFrame() {
    Renderer* r = relleno.get();
    if (!r) return;
    const float f = fraccion();
    Transform& t = r->transform();
    t.setLocalScale({f * ancho, 1, 1});
    // Shifts the fill by half of what it lost: at a quarter energy and `ancho` 1 it moves 0.375,
    // so a centred fill keeps its +x end at 0.5.
    t.setLocalPosition({(1 - f) * ancho * 0.5f, t.localPosition().y, 0});
    const Color lleno{0.35f, 1.0f, 0.45f, 1}, medio{1.0f, 0.8f, 0.2f, 1}, vacio{1.0f, 0.25f, 0.2f, 1};
    r->material().color = f > 0.5f ? Color::lerp(medio, lleno, (f - 0.5f) * 2) : Color::lerp(vacio, medio, f * 2);
}
