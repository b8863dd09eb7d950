#include "app/StateDump.h"

#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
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
// FNV-1a over the bytes of the values, not their text: a second of play is checked in a recording, and printing every
// float of every object cost milliseconds each time.
class Fnv {
public:
    void bytes(const void* p, size_t n) {
        for (const unsigned char* c = static_cast<const unsigned char*>(p); n-- > 0; ++c) {
            h_ ^= *c;
            h_ *= 1099511628211ull;
        }
    }
    template <typename T> void value(T v) { bytes(&v, sizeof v); }
    // Length first, so that neighbouring strings cannot trade characters.
    void text(std::string_view s) {
        value(s.size());
        bytes(s.data(), s.size());
    }
    void vector(Vector3 v) {
        value(v.x);
        value(v.y);
        value(v.z);
    }
    uint64_t sum() const { return h_; }

private:
    uint64_t h_ = 14695981039346656037ull;
};
// What the checksum covers, in the dump: all but the UI.
Json playState(long long frame) {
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
    return out;
}

void mixShared(Fnv& f, const SharedReading& r) {
    f.value(r.index());
    std::visit(
        [&f](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return;
            else if constexpr (std::is_same_v<T, std::string>) f.text(v);
            else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                f.value(v.size());
                for (const std::string& s : v) f.text(s);
            } else f.value(v);
        },
        r);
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
    Json out = playState(frame);
    out["ui"] = visibleUiJson();
    const Preferences& prefs = Preferences::current();
    out["settings"] = {{"musicVolume", number(prefs.musicVolume)},
                       {"effectsVolume", number(prefs.effectsVolume)},
                       {"vibration", prefs.vibration},
                       {"screenShake", prefs.screenShake},
                       {"reducedFlashes", prefs.reducedFlashes},
                       {"dragAnywhere", prefs.dragAnywhere},
                       {"textSize", prefs.textSize == Preferences::TextSize::Large ? "large" : "normal"}};
    out["checksum"] = checksumText(playChecksum(frame));
    return out;
}

// The scene, the clocks, the class-wide values, the objects and the random generator's place: what the dump shows
// but the UI, whose texts and rects follow from these.
uint64_t playChecksum(long long frame) {
    Fnv f;
    f.value(frame);
    f.value(Time::time());
    const Scene* scene = SceneManager::activeScene();
    f.value(scene != nullptr);
    if (scene) f.text(scene->name());
    visitSharedValues([&f](const std::string& name, const SharedReading& value) {
        f.text(name);
        mixShared(f, value);
    });
    static std::vector<GameObject*> live; // kept, so a checksum in steady play allocates no list
    live.clear();
    Runtime::get().liveObjects(live);
    f.value(live.size());
    for (const GameObject* g : live) {
        f.text(g->name);
        f.text(g->tag);
        f.value(g->activeInHierarchy());
        f.vector(g->transform().position());
        f.vector(g->transform().eulerAngles());
    }
    f.value(Random::position());
    return f.sum();
}

std::string checksumText(uint64_t sum) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(sum));
    return buf;
}
