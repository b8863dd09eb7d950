// The component runtime: lifecycle bookkeeping, routines, repeating calls, destroys and lookups.
// The frame loop (engine/loop/FrameLoop.h) runs its phases in their order.
#pragma once

#include "engine/core/GameObject.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Runtime {
public:
    static Runtime& get();

    // Frame phases. Inside a frame, destroys wait for endFrame and scene loads for the frame's end.
    void beginFrame() { inFrame_ = true; }
    // The phase's callback of every started, enabled and active component that has one, lower execution order first.
    void runCallbacks(Phase phase);
    void runRoutines();
    void runInvokes();
    // Due delayed destroys, then every deferred one.
    void endFrame();
    bool inFrame() const { return inFrame_; }
    // Forgets every routine, repeating call and pending start or destroy, once the scenes are gone.
    void clear();

    // Object lifetime.
    void destroy(GameObject& obj, float delay = 0.0f);
    void destroy(Component& c, float delay = 0.0f);
    // Objects made at run time in a live scene become active before the next step or frame phase.
    void queueActivation(GameObject& obj) { pendingActivations_.push_back(Ref<GameObject>(&obj)); }

    // Lookups over active objects of loaded scenes.
    GameObject* findWithTag(std::string_view tag) const;
    GameObject* find(std::string_view name) const;
    void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    template <class T>
    T* findObjectOfType() const {
        for (auto& [order, list] : lists_)
            for (Component* c : list)
                if (c && c->alive() && c->owner_->activeInHierarchy())
                    if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    void findObjectsOfType(std::vector<T*>& out) const {
        for (auto& [order, list] : lists_)
            for (Component* c : list)
                if (c && c->alive() && c->owner_->activeInHierarchy())
                    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    // Every live object of the activated scenes, in creation order.
    void liveObjects(std::vector<GameObject*>& out) const;
    // The same, only those active in their hierarchy (pooled copies at rest are left out).
    void activeObjects(std::vector<GameObject*>& out) const;

    // Used by GameObject / Component.
    void registerComponent(Component& c);
    void unregisterComponent(Component& c);
    void onHierarchyActiveChanged(GameObject& root) {
        GameObject* r = &root;
        activateRoots(&r, 1);
    }
    // One batch: every creation of the batch runs before any enable.
    void activateRoots(GameObject* const* roots, size_t count);
    void activateRoots(const std::vector<GameObject*>& roots) { activateRoots(roots.data(), roots.size()); }
    void onComponentEnabledChanged(Component& c);
    void startRoutine(Component& owner, Routine routine, std::string_view name);
    void stopRoutine(Component& owner, std::string_view name);
    void stopAllRoutines(Component& owner);
    bool isRoutineRunning(const Component& owner, std::string_view name) const;
    void scheduleInvoke(Component& owner, std::string_view name, void (Component::*m)(), float delay, float interval,
                        bool repeat);
    void cancelInvoke(Component& owner, std::string_view name);
    bool isInvoking(const Component& owner, std::string_view name) const;
    // Runs queued first activations now (before a step or a frame phase).
    void runPendingStarts();

    // Counters for tests and benchmarks.
    size_t routineCount() const;
    size_t componentCount() const;

private:
    Runtime();
    struct RoutineEntry {
        Ref<Component> owner;
        Routine::Handle handle;
        char name[40] = {};
        bool cancelled = false;
        bool running = false;
    };
    struct InvokeEntry {
        Ref<Component> owner;
        void (Component::*method)() = nullptr;
        char name[40] = {};
        double nextTime = 0;
        float interval = 0;
        bool repeat = false;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Ref<Object> target;
        bool isObject;
        double at;
    };
    void activateTree(GameObject& root, std::vector<Component*>& created);
    void deactivateTree(GameObject& root);
    void queueStart(Component& c);
    void flushDestroys();
    void markDestroyed(GameObject& obj);
    void compactLists();
    void fireEnable(Component& c);
    void fireDisable(Component& c);
    void joinPhases(Component& c);
    void leavePhases(Component& c);

    // Every component by execution order, for lookups; and per phase the running components (started, enabled,
    // active) whose class overrides its callback, each list sorted by when its components were added.
    std::map<int, std::vector<Component*>> lists_;
    struct PhaseEntry {
        uint64_t sequence;
        Component* component; // null once it left, until the lists are compacted
    };
    std::map<int, std::vector<PhaseEntry>> phaseLists_[kPhaseCount];
    const std::vector<PhaseEntry>* passList_ = nullptr;
    size_t passCursor_ = 0;
    uint64_t nextSequence_ = 1;
    std::vector<Component*> pendingStarts_;
    std::vector<RoutineEntry> routines_;
    std::vector<InvokeEntry> invokes_;
    std::vector<DelayedDestroy> delayed_;
    std::vector<GameObject*> doomed_;
    std::vector<GameObject*> doomedScratch_;
    std::vector<Component*> doomedComponents_;
    std::vector<Component*> batchScratch_;
    std::vector<Ref<GameObject>> pendingActivations_;
    int startDepth_ = 0;
    size_t startInsert_ = 0;
    bool inFrame_ = false;
    bool listsDirty_ = false;
};

// Convenience wrappers used throughout the game code.
inline void destroy(GameObject& obj, float delay = 0.0f) { Runtime::get().destroy(obj, delay); }
inline void destroy(Component& c, float delay = 0.0f) { Runtime::get().destroy(c, delay); }
