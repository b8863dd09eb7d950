/*
 * Toggles on each button press between filling three slots from the pool and returning what they
 * hold, with fuera_ remembering which comes next.
 */
#include "game/spawning/TESTSimpleSpawn.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/ImmediateGui.h"
#include "game/core/PoolHelpers.h"

void TESTSimpleSpawn::onGUI() {
    static const std::string etiqueta = "Pool test";
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (!ImmediateGui::button({w * 0.5f - 75.0f, h * 0.8f, 150.0f, 50.0f}, etiqueta)) return;
    if (!templateObject) return;
    if (!fuera_) {
        for (auto& c : copias_) c = spawnFromPool(*templateObject, transform().position(), Quaternion::identity());
    } else {
        // A slot whose reference is empty is skipped, and the toggle still flips.
        for (auto& c : copias_)
            if (c) returnToPool(*c);
    }
    fuera_ = !fuera_;
}
