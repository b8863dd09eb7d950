/*
 * Builds scenes from registered functions and moves them through loading, activation and
 * unloading. Requests go into queues that processFrameEnd works off in a fixed order: unloads,
 * then synchronous loads, then one step for the background loads. Building fills a scene without
 * starting its objects; activate makes it live and, for a single load, first removes the other
 * live scenes. The queues, the scene list and the active pointer share one static state.
 * Prototypes live in a hidden scene outside that list, which ordinary loads and unloads leave
 * alone.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <map>

namespace {
struct State {
    std::map<std::string, SceneBuilder, std::less<>> registry;
    // A reference to the list held by Scene, so changes made here are seen there too.
    std::vector<std::unique_ptr<Scene>>& scenes = Scene::built(); // built scenes, activated or waiting
    std::vector<std::shared_ptr<AsyncOperation>> operations;
    struct SyncLoad {
        std::string name;
        LoadSceneMode mode;
    };
    std::vector<SyncLoad> syncLoads;
    std::vector<Scene*> unloads;
    Scene* active = nullptr;
    std::unique_ptr<Scene> prototypes;
};
State& st() {
    static State s;
    return s;
}

// Returns null for an unregistered name. The scene joins the list before its builder runs, and
// activation is left to the caller.
Scene* build(std::string_view name) {
    auto it = st().registry.find(name);
    if (it == st().registry.end()) return nullptr;
    st().scenes.push_back(std::make_unique<Scene>(std::string(name)));
    Scene* s = st().scenes.back().get();
    it->second(*s);
    // As with a template's copies: buffers are sized now, so objects first switched on in play allocate nothing.
    // Index loops: an onBuilt may build more objects into the scene.
    const auto& objects = s->objects();
    for (size_t i = 0; i < objects.size(); ++i) {
        const auto& components = objects[i]->components();
        for (size_t j = 0; j < components.size(); ++j)
            if (components[j]->alive()) components[j]->onBuilt();
    }
    return s;
}

// The roots are gathered into their own list first, so the loop does not depend on a container
// that destruction may change.
void destroyScene(Scene* s) {
    std::vector<GameObject*> roots;
    s->rootObjects(roots);
    for (GameObject* r : roots) Runtime::get().destroy(*r);
}

// Frees the scene, so s must not be used afterwards. If it was the active one, the first scene
// left in the list takes over, or null when the list is empty.
void eraseScene(Scene* s) {
    auto& v = st().scenes;
    v.erase(std::remove_if(v.begin(), v.end(), [s](auto& p) { return p.get() == s; }), v.end());
    if (st().active == s) st().active = v.empty() ? nullptr : v.front().get();
}
} // namespace

// Registering a name again replaces its builder.
void SceneManager::registerScene(std::string name, SceneBuilder builder) {
    st().registry[std::move(name)] = std::move(builder);
}

bool SceneManager::exists(std::string_view name) { return st().registry.find(name) != st().registry.end(); }

std::vector<std::string> SceneManager::registeredNames() {
    std::vector<std::string> v;
    for (auto& [k, b] : st().registry) v.push_back(k);
    return v;
}

void SceneManager::loadScene(std::string_view name, LoadSceneMode mode) {
    if (!exists(name)) {
        Log::error("Scene '" + std::string(name) + "' does not exist");
        return;
    }
    st().syncLoads.push_back({std::string(name), mode});
    // Outside a frame the whole frame-end pass runs now, so queued unloads and a step of the
    // background loads happen along with this load.
    if (!Runtime::get().inFrame()) processFrameEnd();
}

// The result is non-null even for an unknown name: that operation comes back cancelled and is not
// queued.
std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = std::string(name);
    op->mode_ = mode;
    if (!exists(name)) {
        Log::error("Scene '" + std::string(name) + "' does not exist");
        op->cancelled_ = true;
        return op;
    }
    st().operations.push_back(op);
    return op;
}

void SceneManager::unloadScene(Scene* scene) {
    if (!scene) return;
    st().unloads.push_back(scene);
    if (!Runtime::get().inFrame()) processFrameEnd();
}

Scene* SceneManager::activeScene() { return st().active; }

// Scenes that are built but still waiting for activation are not found.
Scene* SceneManager::findScene(std::string_view name) {
    for (auto& s : st().scenes)
        if (s->activated_ && s->name_ == name) return s.get();
    return nullptr;
}

const std::vector<std::unique_ptr<Scene>>& SceneManager::loadedScenes() { return st().scenes; }

Scene& SceneManager::prototypeScene() {
    if (!st().prototypes) {
        st().prototypes = std::make_unique<Scene>("(prototypes)");
        st().prototypes->hidden_ = true;
    }
    return *st().prototypes;
}

// The order matters: old scenes are destroyed before the new one is marked live and its roots are
// activated, so starting objects do not meet the previous scene.
void SceneManager::activate(Scene* s, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Everything else that is live goes; scenes still loading in the background stay.
        std::vector<Scene*> old;
        for (auto& p : st().scenes)
            if (p.get() != s && p->activated_) old.push_back(p.get());
        // Works from a copied list because eraseScene removes entries from the one scanned above.
        for (Scene* o : old) {
            destroyScene(o);
            eraseScene(o);
        }
    }
    s->activated_ = true;
    // An additive scene becomes the active one only when there is none yet.
    if (mode == LoadSceneMode::Single || !st().active) st().active = s;
    std::vector<GameObject*> roots;
    s->rootObjects(roots);
    Runtime::get().activateRoots(roots);
}

void SceneManager::processFrameEnd() {
    State& S = st();
    for (Scene* s : S.unloads) {
        // The pointer is compared, not followed: the scene may already have been freed, for
        // instance by an earlier request for the same scene.
        bool known = std::any_of(S.scenes.begin(), S.scenes.end(), [s](auto& p) { return p.get() == s; });
        if (!known) continue;
        destroyScene(s);
        eraseScene(s);
    }
    S.unloads.clear();

    if (!S.syncLoads.empty()) {
        // The queue is emptied before the loop, so a load requested by a builder or during
        // activation does not disturb the list being walked.
        auto loads = std::move(S.syncLoads);
        S.syncLoads.clear();
        for (auto& l : loads) {
            if (l.mode == LoadSceneMode::Single) {
                // A single load supersedes every load still waiting in the background.
                for (auto& op : S.operations) {
                    op->cancelled_ = true;
                    // A background scene may already be built, so its objects and the scene itself
                    // are released here.
                    if (op->scene_) {
                        destroyScene(op->scene_);
                        eraseScene(op->scene_);
                        op->scene_ = nullptr;
                    }
                }
                S.operations.clear();
            }
            if (Scene* s = build(l.name)) activate(s, l.mode);
        }
    }

    // A background load takes at least three passes: the first builds and reports 0.45, the second
    // reports 0.9, and the third activates if that is allowed. The index loop and the copied
    // shared pointer hold up when activation starts further loads and the list grows.
    for (size_t i = 0; i < S.operations.size(); ++i) {
        auto op = S.operations[i];
        if (op->cancelled_ || op->done_) continue;
        if (!op->scene_) {
            op->scene_ = build(op->sceneName_);
            op->progress_ = 0.45f;
            continue;
        }
        if (op->progress_ < 0.9f) {
            op->progress_ = 0.9f;
            continue;
        }
        if (!op->allowSceneActivation) continue; // held at 0.9
        Scene* s = op->scene_;
        op->progress_ = 1.0f;
        // Marked done before activation, so code that runs during activation already sees a
        // finished load.
        op->done_ = true;
        activate(s, op->mode_);
    }
    S.operations.erase(std::remove_if(S.operations.begin(), S.operations.end(),
                                      [](auto& op) { return op->done_ || op->cancelled_; }),
                       S.operations.end());
}

// Pending work is dropped first, then objects are destroyed while their scenes still exist.
// Templates forget their prototypes before the hidden scene that holds them is freed.
void SceneManager::unloadAll() {
    State& S = st();
    for (auto& op : S.operations) op->cancelled_ = true;
    S.operations.clear();
    S.syncLoads.clear();
    S.unloads.clear();
    std::vector<Scene*> all;
    for (auto& p : S.scenes) all.push_back(p.get());
    for (Scene* s : all) destroyScene(s);
    S.scenes.clear();
    S.active = nullptr;
    Template::clearPrototypes();
    if (S.prototypes) {
        destroyScene(S.prototypes.get());
        S.prototypes.reset();
    }
}

// Captures the operation by reference, so the caller must keep it alive until the wait ends.
routine_detail::WaitAwaiter operation(const AsyncOperation& op) {
    return until([&op] { return op.isDone(); });
}
