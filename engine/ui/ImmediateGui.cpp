/*
 * Gathers the rectangles and buttons of a pass into static lists, which `quads()` and `buttons()`
 * hand out. A button is tested against the pointer at the moment of its call, not when the lists
 * are read.
 */
#include "engine/ui/ImmediateGui.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace {
bool contains(GuiRect r, Vector2 p) { return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h; }
} // namespace

void ImmediateGui::drawTexture(GuiRect r, Color tint) { quads_.push_back(Quad{r, tint * color, depth}); }

bool ImmediateGui::button(GuiRect r, const std::string& label) {
    buttons_.push_back(ButtonDraw{r, label});
    return Input::getMouseButtonDown(0) && contains(r, pointer());
}

Vector2 ImmediateGui::pointer() {
    Vector3 m = Input::mousePosition();
    // Flips y: on a screen 1920 high, a mouse y of 100 becomes 1820.
    return {m.x, static_cast<float>(Screen::height()) - m.y};
}

void ImmediateGui::beginPass() {
    if (quads_.capacity() == 0) {
        quads_.reserve(32);
        buttons_.reserve(16);
    }
    quads_.clear();
    buttons_.clear();
    color = Color{1, 1, 1, 1};
    depth = 0;
}

void ImmediateGui::reset() {
    quads_.clear();
    buttons_.clear();
    color = Color{1, 1, 1, 1};
    depth = 0;
}
