#include "engine/presentation/PresentationSystems.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/TrailRenderer.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <vector>

namespace {

// Components that are enabled and active, in the order they were enabled.
// While a pass runs, removals leave a hole that is swept afterwards, so indices stay valid.
template <class T>
class LiveList {
public:
    LiveList() { items_.reserve(256); }
    // The search makes a repeated add harmless: a component is held once and so advances once per
    // pass.
    void add(T* p) {
        if (std::find(items_.begin(), items_.end(), p) == items_.end()) items_.push_back(p);
    }
    void remove(T* p) {
        auto it = std::find(items_.begin(), items_.end(), p);
        if (it == items_.end()) return;
        // Erasing during a pass would shift later entries down, and the running loop would skip
        // one. The null keeps each index in place.
        if (iterating_ > 0) {
            *it = nullptr;
            dirty_ = true;
        } else {
            items_.erase(it);
        }
    }
    template <class F>
    void forEach(F&& f) {
        // A counter rather than a flag, because a callback may start another pass over the same
        // list; holes are swept when the outermost pass ends.
        ++iterating_;
        // Entries added during the pass wait for the next frame.
        size_t n = items_.size();
        // Reads by index because an add from the callback may reallocate the vector and invalidate
        // iterators. An entry removed and added again during the pass leaves a hole at its old
        // place and is visited next time.
        for (size_t i = 0; i < n; ++i)
            if (T* p = items_[i]) f(*p);
        --iterating_;
        sweep();
    }
    size_t size() const {
        // Holes are left out, so the count is right even when asked for during a pass.
        return static_cast<size_t>(std::count_if(items_.begin(), items_.end(), [](T* p) { return p != nullptr; }));
    }
    void clear() {
        items_.clear();
        dirty_ = false;
    }

private:
    void sweep() {
        if (iterating_ > 0 || !dirty_) return;
        items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
        dirty_ = false;
    }
    std::vector<T*> items_;
    int iterating_ = 0;
    bool dirty_ = false;
};

LiveList<Animator>& animators() {
    static LiveList<Animator> l;
    return l;
}
LiveList<ParticleSystem>& particleSystems() {
    static LiveList<ParticleSystem> l;
    return l;
}
LiveList<TrailRenderer>& trails() {
    static LiveList<TrailRenderer> l;
    return l;
}
LiveList<AudioSource>& audioSources() {
    static LiveList<AudioSource> l;
    return l;
}
LiveList<Button>& buttons() {
    static LiveList<Button> l;
    return l;
}

// ---------------------------------------------------------------- UI tap pass

// A canvas group that is invisible or lets rays through hides its whole subtree from taps.
bool raycastBlocked(const GameObject& obj) {
    // The walk starts at the object itself and ends at the root. One blocking group on the way is
    // enough, so a child with alpha 1 under a parent with alpha 0 still gets no taps. Disabled
    // groups are ignored.
    for (const GameObject* g = &obj; g; g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr)
        if (const CanvasGroup* cg = g->getComponent<CanvasGroup>(); cg && cg->enabled())
            if (cg->alpha <= 0.0f || !cg->blocksRaycasts) return true;
    return false;
}

int siblingIndex(const GameObject& obj) {
    const Transform* p = obj.transform().parent();
    if (!p) return static_cast<int>(obj.handleIndex()); // roots: creation order stands in for scene order
    const auto& ch = p->children();
    for (size_t i = 0; i < ch.size(); ++i)
        if (ch[i] == &obj) return static_cast<int>(i);
    return 0;
}

// True when `a` is drawn after `b` in a depth-first walk of the hierarchy (later siblings on top).
bool drawsAfter(const GameObject& a, const GameObject& b) {
    // Each chain is stored from the object upwards, so its topmost entry has the highest index.
    // Fixed arrays avoid an allocation per comparison.
    constexpr int kMaxDepth = 64;
    const GameObject* ca[kMaxDepth];
    const GameObject* cb[kMaxDepth];
    int na = 0, nb = 0;
    for (const GameObject* g = &a; g && na < kMaxDepth; ++na)
        ca[na] = g, g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr;
    for (const GameObject* g = &b; g && nb < kMaxDepth; ++nb)
        cb[nb] = g, g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr;
    // Walk down from the roots until the chains part.
    int ia = na - 1, ib = nb - 1;
    while (ia >= 0 && ib >= 0 && ca[ia] == cb[ib]) --ia, --ib;
    if (ia < 0) return false; // a is an ancestor of b (or the same object)
    if (ib < 0) return true;  // b is an ancestor of a
    // Both chains now point at the first differing ancestors, which share a parent or are both
    // roots. For root/A/x and root/B/y, the order of A and B decides, whatever x and y are.
    return siblingIndex(*ca[ia]) > siblingIndex(*cb[ib]);
}

int canvasOrder(const GameObject& obj) {
    const Canvas* c = obj.getComponentInParent<Canvas>();
    // Objects outside a canvas compete as if their sorting order were 0.
    return c ? c->sortingOrder : 0;
}

const GameObject* parentOf(const GameObject& g) {
    const Transform* p = g.transform().parent();
    return p ? &p->gameObject() : nullptr;
}

bool rectContains(const RectTransform& rt, Vector2 p) {
    float x, y, w, h;
    rt.screenRect(x, y, w, h);
    return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
}

// An image takes taps where it is drawn: enabled, seen, on a screen canvas.
bool catchesTaps(const Image& img, Vector2 p) {
    if (!img.raycastTarget || !img.enabled() || img.color.a <= 0.0f) return false;
    const GameObject& obj = img.gameObject();
    const RectTransform* rt = obj.getComponent<RectTransform>();
    const Canvas* canvas = obj.getComponentInParent<Canvas>();
    if (!rt || !canvas || !canvas->enabled() || canvas->worldSpace) return false;
    return !raycastBlocked(obj) && rectContains(*rt, p);
}

// The graphic drawn on top at a screen point: a button's rectangle or a visible image, by canvas order, then by
// the order the hierarchy is drawn in.
const GameObject* topmostHit(Vector2 p) {
    static std::vector<Image*> images = [] {
        std::vector<Image*> v;
        v.reserve(512);
        return v;
    }();
    const GameObject* best = nullptr;
    int bestOrder = 0;
    auto consider = [&](const GameObject& obj) {
        int order = canvasOrder(obj);
        if (!best || order > bestOrder || (order == bestOrder && drawsAfter(obj, *best))) {
            best = &obj;
            bestOrder = order;
        }
    };
    buttons().forEach([&](Button& b) {
        if (!b.isActiveAndEnabled() || raycastBlocked(b.gameObject()) || !b.containsScreenPoint(p)) return;
        consider(b.gameObject());
    });
    images.clear();
    Runtime::get().findObjectsOfType<Image>(images);
    for (const Image* img : images)
        if (catchesTaps(*img, p)) consider(img->gameObject());
    return best;
}

} // namespace

namespace presentation {
void track(Animator& a) { animators().add(&a); }
void untrack(Animator& a) { animators().remove(&a); }
void track(ParticleSystem& p) { particleSystems().add(&p); }
void untrack(ParticleSystem& p) { particleSystems().remove(&p); }
void track(TrailRenderer& t) { trails().add(&t); }
void untrack(TrailRenderer& t) { trails().remove(&t); }
void track(AudioSource& s) { audioSources().add(&s); }
void untrack(AudioSource& s) { audioSources().remove(&s); }
void track(Button& b) { buttons().add(&b); }
void untrack(Button& b) { buttons().remove(&b); }

size_t liveAnimators() { return animators().size(); }
size_t liveParticleSystems() { return particleSystems().size(); }
size_t liveTrails() { return trails().size(); }
size_t liveAudioSources() { return audioSources().size(); }
size_t liveButtons() { return buttons().size(); }

void runUiInput() {
    if (!Input::getMouseButtonDown(0)) return;
    Vector3 m = Input::mousePosition();
    const GameObject* top = topmostHit(Vector2{m.x, m.y});
    if (!top) return;
    // The tap belongs to the button the hit graphic is part of; a card or a panel keeps it for itself.
    for (const GameObject* g = top; g; g = parentOf(*g)) {
        if (Button* b = const_cast<GameObject*>(g)->getComponent<Button>()) {
            if (b->interactable && b->isActiveAndEnabled()) b->click();
            return;
        }
        if (g->getComponent<Canvas>()) return;
    }
}
} // namespace presentation

void updatePresentation(float scaledDt, float unscaledDt) {
    // Taps come first, so the passes below already see what a click handler changed this frame.
    presentation::runUiInput();
    animators().forEach([&](Animator& a) {
        if (a.isActiveAndEnabled()) a.advance(a.updateUnscaled ? unscaledDt : scaledDt);
    });
    particleSystems().forEach([&](ParticleSystem& p) {
        if (p.isActiveAndEnabled()) p.simulate(scaledDt);
    });
    trails().forEach([&](TrailRenderer& t) {
        if (t.isActiveAndEnabled()) t.simulate(scaledDt);
    });
    audioSources().forEach([&](AudioSource& s) {
        // Audio runs on unscaled time and keeps advancing while the scaled step is 0; particles
        // and trails stand still then.
        if (s.isActiveAndEnabled()) s.advance(unscaledDt);
    });
}

void beginGuiPass() { ImmediateGui::beginPass(); }

void resetPresentation() {
    // This empties the lists without disabling anything: a component that is still enabled gets no
    // updates until it is tracked again.
    animators().clear();
    particleSystems().clear();
    trails().clear();
    audioSources().clear();
    buttons().clear();
    AudioListener::pause = false;
    // A fresh run reports its faults anew.
    Log::forgetReported();
    ImmediateGui::reset();
}
