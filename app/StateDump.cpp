#include "app/StateDump.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "game/core/SharedState.h"

#include <algorithm>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <variant>
#include <vector>

namespace {
using Json = nlohmann::ordered_json;

// A float printed with the fewest digits that read back as the same float (0.1, not 0.10000000149).
Json number(float v) {
    if (!std::isfinite(v)) return nullptr;
    return Mathf::shortestDecimal(v);
}

Json vec(Vector3 v) { return Json::array({number(v.x), number(v.y), number(v.z)}); }

Json reading(const SharedReading& r) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
            else if constexpr (std::is_same_v<T, float>) return number(v);
            else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                Json a = Json::array();
                for (const std::string& s : v) a.push_back(s.empty() ? Json(nullptr) : Json(s));
                return a;
            } else return v;
        },
        r);
}

// Whether a widget puts anything on the screen at the alpha its canvas groups leave it.
bool drawsSomething(const GameObject& g, float alpha) {
    if (const Text* t = g.getComponent<Text>(); t && t->enabled() && !t->text.empty() && t->color.a * alpha > 0)
        return true;
    if (const Image* i = g.getComponent<Image>(); i && i->enabled() && i->color.a * alpha > 0) return true;
    const Slider* s = g.getComponent<Slider>();
    return s && s->enabled();
}

// Fills `e` in place; its strings are views of the widgets' own.
void uiElement(const GameObject& g, UiElement& e) {
    // Screen pixels from the bottom left, turned into the input's pixels from the top left.
    float x = 0, y = 0, w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (const RectTransform* rt = g.getComponent<RectTransform>()) rt->screenRect(x, y, w, h);
    const Text* t = g.getComponent<Text>();
    const Button* b = g.getComponent<Button>();
    e.name = g.name;
    e.text = t && t->enabled() ? std::string_view(t->text) : std::string_view();
    e.x = x;
    e.y = static_cast<float>(Screen::height()) - (y + h);
    e.w = w;
    e.h = h;
    e.interactable = b && b->enabled() && b->interactable;
}

// The tree under `g` as the screen shows it: inactive branches and branches faded out by a canvas group are skipped.
void visibleUi(const GameObject& g, float alpha, std::vector<UiElement>& out, size_t& n) {
    if (!g.activeSelf()) return;
    if (const CanvasGroup* cg = g.getComponent<CanvasGroup>(); cg && cg->enabled())
        alpha *= std::clamp(cg->alpha, 0.0f, 1.0f);
    if (alpha <= 0) return;
    if (drawsSomething(g, alpha)) {
        if (n == out.size()) out.emplace_back();
        uiElement(g, out[n++]);
    }
    for (const GameObject* child : g.transform().children()) visibleUi(*child, alpha, out, n);
}

Json visibleUiJson() {
    std::vector<UiElement> elements;
    visibleUi(elements);
    Json out = Json::array();
    for (const UiElement& e : elements) {
        Json j;
        j["name"] = std::string(e.name);
        j["text"] = std::string(e.text);
        j["rect"] = Json::array({number(e.x), number(e.y), number(e.w), number(e.h)});
        j["interactable"] = e.interactable;
        out.push_back(std::move(j));
    }
    return out;
}
// FNV-1a over the play: the scene, the clocks, the class-wide values, the objects and the random generator's place.
// The UI's texts and rects follow from these, so they are left out.
std::string checksum(const Json& state) {
    uint64_t h = 14695981039346656037ull;
    auto mix = [&h](const std::string& s) {
        for (unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ull;
        }
    };
    for (const char* key : {"frame", "time", "scene", "shared", "objects"}) mix(state[key].dump());
    mix(std::to_string(Random::position()));
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}
} // namespace

void visibleUi(std::vector<UiElement>& out) {
    static std::vector<Canvas*> canvases;
    canvases.clear();
    Runtime::get().findObjectsOfType<Canvas>(canvases);
    canvases.erase(std::remove_if(canvases.begin(), canvases.end(),
                                  [](const Canvas* c) {
                                      const Transform* p = c->gameObject().transform().parent();
                                      return !c->enabled() || c->worldSpace ||
                                             (p && p->gameObject().getComponentInParent<Canvas>());
                                  }),
                   canvases.end());
    // By drawing order, ties kept as found; an insertion sort, as there are a handful and nothing to allocate.
    for (size_t i = 1; i < canvases.size(); ++i)
        for (size_t j = i; j > 0 && canvases[j]->sortingOrder < canvases[j - 1]->sortingOrder; --j)
            std::swap(canvases[j], canvases[j - 1]);
    size_t n = 0;
    for (const Canvas* c : canvases) visibleUi(c->gameObject(), 1.0f, out, n);
    out.resize(n);
}

nlohmann::ordered_json dumpState(long long frame) {
    Json out;
    out["frame"] = frame;
    out["time"] = number(Time::time());
    const Scene* scene = SceneManager::activeScene();
    out["scene"] = scene ? Json(scene->name()) : Json(nullptr);
    Json shared = Json::object();
    visitSharedValues([&](const std::string& name, const SharedReading& value) { shared[name] = reading(value); });
    out["shared"] = std::move(shared);
    Json objects = Json::array();
    std::vector<GameObject*> live;
    Runtime::get().liveObjects(live);
    for (GameObject* g : live) {
        Json o;
        o["name"] = g->name;
        o["tag"] = g->tag;
        o["active"] = g->activeInHierarchy();
        o["position"] = vec(g->transform().position());
        o["rotation"] = vec(g->transform().eulerAngles());
        objects.push_back(std::move(o));
    }
    out["objects"] = std::move(objects);
    out["ui"] = visibleUiJson();
    out["checksum"] = checksum(out);
    return out;
}
