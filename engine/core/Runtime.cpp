/*
 * Drives the life of game objects and components, from creation through frame callbacks, routines
 * and repeating calls to deletion. Activation walks the object tree, gathers components and runs
 * onCreate, then onEnable; onStart waits in a queue, and a component joins the phase lists that
 * runCallbacks walks once it has started. Components, routines and calls that leave are nulled or
 * flagged and swept later, so that removal does not shift entries under a running loop. Destroying
 * kills the handles first; flushDestroys deletes at once outside a frame, or from endFrame within
 * one.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cstring>

namespace {
// An unnamed routine's view has no data at all: memcpy and memcmp must not see its null pointer, even for 0 bytes.
void copyName(char (&dst)[40], std::string_view src) {
    // At most 39 characters are kept, leaving the last byte for the terminator: a name of 45
    // characters is stored as its first 39.
    size_t n = std::min(src.size(), sizeof(dst) - 1);
    if (n > 0) std::memcpy(dst, src.data(), n);
    dst[n] = '\0';
}
// The stored name may have been cut, so the other is measured with the same limit. Against a name
// of 45 characters both lengths come to 39, and two long names that differ only after that count
// as equal.
bool sameName(const char (&a)[40], std::string_view b) {
    size_t n = std::strlen(a);
    return n == std::min(b.size(), sizeof(a) - 1) && (n == 0 || std::memcmp(a, b.data(), n) == 0);
}
// Waits are compared with a little slack so that summed frame times reach round numbers.
constexpr double kTimeSlack = 1e-5;
} // namespace

Runtime::Runtime() {
    // Working sizes of a busy stage, so that play does not grow them.
    routines_.reserve(256);
    invokes_.reserve(512);
    delayed_.reserve(64);
    pendingStarts_.reserve(256);
    pendingActivations_.reserve(256);
    batchScratch_.reserve(512);
}

Runtime& Runtime::get() {
    static Runtime rt;
    return rt;
}

// ---------------------------------------------------------------- registration

void Runtime::registerComponent(Component& c) {
    // Phase lists are sorted by this number, so a component that leaves and comes back takes its
    // old position within its execution order.
    c.sequence_ = nextSequence_++;
    lists_[c.executionOrder_].push_back(&c);
    // Its phases' lists are made now, while the scene is built, so that joining them in play does not allocate.
    for (int p = 0; p < kPhaseCount; ++p)
        if (c.phases_ & (1u << p)) {
            auto& list = phaseLists_[p][c.executionOrder_];
            if (list.capacity() == 0) list.reserve(256);
        }
    GameObject& o = *c.owner_;
    // A component added to an object that is already live gets its callbacks now.
    if (o.activeCached_) {
        // Set before onCreate, so that enabling the component from inside it does not create it
        // twice. Such a change may already have fired onEnable, hence the enableFired_ check
        // afterwards.
        c.created_ = true;
        c.onCreate();
        if (c.enabled_ && o.activeCached_ && !c.enableFired_) {
            fireEnable(c);
            queueStart(c);
        }
    }
}

// Entries are nulled, not erased, because a pass may be under way. This has to happen before the
// component is deleted, or a later pass would follow a dangling pointer.
void Runtime::unregisterComponent(Component& c) {
    auto it = lists_.find(c.executionOrder_);
    if (it != lists_.end()) {
        for (Component*& p : it->second)
            if (p == &c) p = nullptr;
        listsDirty_ = true;
    }
    leavePhases(c);
    if (c.startQueued_)
        for (Component*& p : pendingStarts_)
            if (p == &c) p = nullptr;
}

// Must not run during runCallbacks, whose cursor is an index into one of these lists.
void Runtime::compactLists() {
    if (!listsDirty_) return;
    for (auto& [order, list] : lists_) list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    for (auto& lists : phaseLists_)
        for (auto& [order, list] : lists)
            list.erase(std::remove_if(list.begin(), list.end(), [](const PhaseEntry& e) { return !e.component; }),
                       list.end());
    listsDirty_ = false;
}

// onEnable may disable or destroy the component, so its state is read again afterwards. One that
// has not started yet joins the phase lists in runPendingStarts, after onStart.
void Runtime::fireEnable(Component& c) {
    c.enableFired_ = true;
    c.onEnable();
    if (c.started_ && c.enableFired_ && c.alive()) joinPhases(c);
}

// The flag falls and the phase entries go before onDisable runs, so a nested change sees the
// component as already disabled and does not fire it again.
void Runtime::fireDisable(Component& c) {
    c.enableFired_ = false;
    leavePhases(c);
    c.onDisable();
}

namespace {
// Finds the first entry whose sequence is not below the given one: in 4, 7, 9, asking for 7 gives
// index 1 and asking for 8 gives index 2, the place to insert. Nulled entries keep their sequence,
// so the search works across them.
template <class List>
auto entryOf(List& list, uint64_t sequence) {
    return std::lower_bound(list.begin(), list.end(), sequence,
                            [](const auto& e, uint64_t s) { return e.sequence < s; });
}
} // namespace

void Runtime::joinPhases(Component& c) {
    if (c.inPhaseLists_ || !c.phases_) return;
    c.inPhaseLists_ = true;
    for (int p = 0; p < kPhaseCount; ++p) {
        if (!(c.phases_ & (1u << p))) continue;
        auto& list = phaseLists_[p][c.executionOrder_];
        auto at = entryOf(list, c.sequence_);
        if (at != list.end() && at->sequence == c.sequence_) {
            at->component = &c; // left this frame and back before the lists were compacted
            continue;
        }
        // With the cursor at 3, an insert at index 2 or 3 pushes the component being called to 4;
        // moving the cursor along keeps it from being called twice. An insert at 4 or later is
        // still reached in this pass.
        const size_t index = static_cast<size_t>(at - list.begin());
        list.insert(at, PhaseEntry{c.sequence_, &c});
        // Joining behind the running pass's cursor: the pass already went by this place.
        if (&list == passList_ && index <= passCursor_) ++passCursor_;
    }
}

void Runtime::leavePhases(Component& c) {
    if (!c.inPhaseLists_) return;
    c.inPhaseLists_ = false;
    for (int p = 0; p < kPhaseCount; ++p) {
        if (!(c.phases_ & (1u << p))) continue;
        auto lists = phaseLists_[p].find(c.executionOrder_);
        if (lists == phaseLists_[p].end()) continue;
        auto at = entryOf(lists->second, c.sequence_);
        if (at != lists->second.end() && at->sequence == c.sequence_) at->component = nullptr;
    }
    listsDirty_ = true;
}

// ---------------------------------------------------------------- activation

void Runtime::activateTree(GameObject& obj, std::vector<Component*>& created) {
    // The parent's cached answer stands for the whole chain above it, so parents must be settled
    // before their children, as the top-down walk does.
    const GameObject* parent = obj.transform_.parent_;
    bool want = obj.activeSelf_ && obj.alive() && obj.scene_ && obj.scene_->activated_ &&
                (!parent || parent->activeCached_);
    if (want == obj.activeCached_) {
        // Children may still differ (e.g. a child created under a live parent).
        if (want)
            for (GameObject* ch : obj.transform_.children_) activateTree(*ch, created);
        return;
    }
    if (want) {
        // Components are only gathered here; activateRoots calls them once the whole batch is
        // marked active.
        obj.activeCached_ = true;
        for (auto& c : obj.components_) created.push_back(c.get());
        for (GameObject* ch : obj.transform_.children_) activateTree(*ch, created);
    } else {
        deactivateTree(obj);
    }
}

void Runtime::deactivateTree(GameObject& obj) {
    if (!obj.activeCached_) return;
    // Dropped before the callbacks, so that startRoutine refuses this object if onDisable tries to
    // start something.
    obj.activeCached_ = false;
    for (auto& up : obj.components_) {
        Component& c = *up;
        if (c.enableFired_) fireDisable(c);
        stopAllRoutines(c);
    }
    for (GameObject* ch : obj.transform_.children_) deactivateTree(*ch);
}

void Runtime::activateRoots(GameObject* const* roots, size_t count) {
    // Batches share one scratch stack so that activation (pool hand-outs) does not allocate.
    size_t begin = batchScratch_.size();
    for (size_t r = 0; r < count; ++r) activateTree(*roots[r], batchScratch_);
    // Callbacks may activate more objects and come back in here. The nested batch is stacked past
    // end and cut off on return, so begin to end keeps its entries; the vector may grow meanwhile,
    // so it is read by index.
    size_t end = batchScratch_.size();
    if (end == begin) return;
    // Creation of the whole batch first, then enabling, so no component sees a half-made neighbour.
    bool ordered = false;
    // A stable insertion sort, skipped when all orders are 0: orders 0, 5, 0, -5 become -5, 0, 0,
    // 5, with equal ones left in tree order.
    for (size_t i = begin; i < end; ++i) ordered |= batchScratch_[i]->executionOrder_ != 0;
    if (ordered)
        for (size_t i = begin + 1; i < end; ++i)
            for (size_t j = i; j > begin && batchScratch_[j - 1]->executionOrder_ > batchScratch_[j]->executionOrder_; --j)
                std::swap(batchScratch_[j - 1], batchScratch_[j]);
    for (size_t i = begin; i < end; ++i) {
        Component* c = batchScratch_[i];
        if (!c->created_ && c->alive() && c->owner_->activeCached_) {
            c->created_ = true;
            c->onCreate();
        }
    }
    // State is checked again at each turn, since an earlier callback may have enabled, deactivated
    // or destroyed the component.
    for (size_t i = begin; i < end; ++i) {
        Component* c = batchScratch_[i];
        if (c->created_ && c->enabled_ && !c->enableFired_ && c->alive() && c->owner_->activeCached_) {
            fireEnable(*c);
            queueStart(*c);
        }
    }
    batchScratch_.resize(begin);
}

void Runtime::onComponentEnabledChanged(Component& c) {
    if (!c.owner_->activeCached_ || !c.alive()) return;
    if (c.enabled_ && !c.enableFired_) {
        // Reached when another component's onCreate enables this one before its own turn in the
        // batch; the batch then finds created_ set and passes over it.
        if (!c.created_) {
            c.created_ = true;
            c.onCreate();
        }
        fireEnable(c);
        queueStart(c);
    } else if (!c.enabled_ && c.enableFired_) {
        fireDisable(c);
    }
}

void Runtime::queueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    // While starts are running, new ones go right behind the current one: if the component at
    // index 2 queues two, they land at 3 and 4, and the one that was at 3 moves to 5.
    if (startDepth_ > 0) {
        // Started right after the component whose first activation made it.
        pendingStarts_.insert(pendingStarts_.begin() + static_cast<std::ptrdiff_t>(startInsert_++), &c);
    } else {
        // Lower execution orders first, whichever batch queued them: an object activated while another is being
        // created still starts after the stage controller of the same load.
        auto at = pendingStarts_.end();
        while (at != pendingStarts_.begin() && *(at - 1) && (*(at - 1))->executionOrder_ > c.executionOrder_) --at;
        // The walk stops at an equal order, so ties keep the order they were queued in: order 0
        // added to -10, 0, 5 lands between 0 and 5.
        pendingStarts_.insert(at, &c);
    }
}

void Runtime::runPendingStarts() {
    // A nested call can return at once, because the outer loop reads the queue's size on every
    // turn and so reaches what was added.
    if (startDepth_ > 0) return;
    for (size_t i = 0; i < pendingActivations_.size(); ++i)
        if (GameObject* g = pendingActivations_[i].get()) onHierarchyActiveChanged(*g);
    pendingActivations_.clear();
    if (pendingStarts_.empty()) return;
    ++startDepth_;
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i];
        startInsert_ = i + 1;
        if (!c) continue;
        // Cleared even if the start is skipped below; queueStart would otherwise refuse the
        // component when it is next enabled.
        c->startQueued_ = false;
        // A component still disabled waits until it is enabled again.
        if (!c->started_ && c->alive() && c->enabled_ && c->owner_->activeCached_) {
            c->started_ = true;
            c->onStart();
            if (c->enableFired_ && c->alive()) joinPhases(*c);
        }
    }
    pendingStarts_.clear();
    --startDepth_;
}

// ---------------------------------------------------------------- frame phases

void Runtime::runCallbacks(Phase phase) {
    // The lists hold the running components in the order they were added to their objects. One that starts running
    // during the pass is called in it if its place is still ahead; entries that leave read as null until compacted.
    for (auto& [order, list] : phaseLists_[static_cast<int>(phase)]) {
        passList_ = &list;
        for (passCursor_ = 0; passCursor_ < list.size(); ++passCursor_) {
            Component* c = list[passCursor_].component;
            // An earlier callback in this pass may have disabled, deactivated or destroyed the
            // component, so its state is checked right before the call.
            if (!c || !c->started_ || !c->enableFired_ || !c->owner_->activeCached_ || !c->alive()) continue;
            switch (phase) {
            case Phase::PhysicsStep: c->onPhysicsStep(); break;
            case Phase::Frame: c->onFrame(); break;
            case Phase::LateFrame: c->onLateFrame(); break;
            case Phase::GUI: c->onGUI(); break;
            }
        }
    }
    passList_ = nullptr;
}

void Runtime::endFrame() {
    for (size_t i = 0; i < delayed_.size();) {
        if (Time::time_ + kTimeSlack >= delayed_[i].at) {
            // Target and kind are read out before the last entry overwrites this one. i stays put,
            // so the moved entry is examined next; a target that is already gone is simply
            // dropped.
            Object* o = delayed_[i].target.get();
            bool isObj = delayed_[i].isObject;
            delayed_[i] = delayed_.back();
            delayed_.pop_back();
            if (o) {
                if (isObj) markDestroyed(*static_cast<GameObject*>(o));
                else destroy(*static_cast<Component*>(o));
            }
        } else {
            ++i;
        }
    }
    // Deletion comes before compaction because unregistering leaves new nulls in the lists.
    flushDestroys();
    compactLists();
    inFrame_ = false;
}

// ---------------------------------------------------------------- routines

void Runtime::startRoutine(Component& owner, Routine routine, std::string_view name) {
    // From here the frame belongs to the runtime: release empties the Routine, so the handle must
    // end up in routines_ or be destroyed.
    Routine::Handle h = routine.release();
    if (!h) return;
    if (!owner.alive() || !owner.owner_->activeCached_) {
        Log::warning("Routine '" + std::string(name) + "' not started: object '" + owner.owner_->name + "' is inactive");
        h.destroy();
        return;
    }
    routines_.push_back(RoutineEntry{Ref<Component>(&owner), h, {}, false, true});
    size_t idx = routines_.size() - 1;
    copyName(routines_[idx].name, name);
    h.resume(); // runs to its first wait now
    // The entry may have moved while the body ran.
    for (size_t i = routines_.size(); i-- > 0;) {
        if (routines_[i].handle == h) {
            routines_[i].running = false;
            // A body that threw also counts as done, since the promise logs the exception and lets
            // the coroutine finish. A stop requested from inside the body is carried out here, now
            // that it is suspended.
            if (h.done() || routines_[i].cancelled) {
                h.destroy();
                routines_[i].handle = {};
            }
            break;
        }
    }
}

// Stops all of the owner's routines with this name. An empty name matches only the unnamed ones,
// unlike in cancelInvoke, where it matches every call.
void Runtime::stopRoutine(Component& owner, std::string_view name) {
    for (RoutineEntry& e : routines_) {
        if (!e.handle || !sameName(e.name, name)) continue;
        if (e.owner.get() != &owner) continue;
        // A frame cannot be destroyed while its body is executing. It is flagged instead, and the
        // code that resumed it frees it at its next wait or its end.
        if (e.running) {
            e.cancelled = true;
        } else {
            e.handle.destroy();
            e.handle = {};
        }
    }
}

void Runtime::stopAllRoutines(Component& owner) {
    for (RoutineEntry& e : routines_) {
        if (!e.handle) continue;
        // destroy kills the component before calling this, so its own entries already read a null
        // owner and cannot be told from those of other dead owners. With a dead owner, all
        // ownerless entries are therefore ended.
        Component* c = e.owner.get();
        if (c && c != &owner) continue;
        if (!c && owner.alive()) continue; // a dead owner's routine is collected in runRoutines
        if (e.running) {
            e.cancelled = true;
        } else {
            e.handle.destroy();
            e.handle = {};
        }
    }
}

bool Runtime::isRoutineRunning(const Component& owner, std::string_view name) const {
    for (const RoutineEntry& e : routines_)
        if (e.handle && !e.cancelled && e.owner.get() == &owner && sameName(e.name, name)) return true;
    return false;
}

void Runtime::runRoutines() {
    // Routines started during the pass have already run to their first wait, so the count is fixed
    // and they are looked at next time. Finished entries are emptied in place and erased after the
    // loop, which keeps the indexes steady.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = routines_[i];
        if (!e.handle) continue;
        Component* c = e.owner.get();
        if (e.cancelled || !c || !c->owner_->activeCached_) {
            e.handle.destroy();
            e.handle = {};
            continue;
        }
        // A wait of 0.5 s begun at time 2.0 in frame 10 has resumeAt 2.5; the slack makes it ready
        // at 2.499995, but not before frame 11. Until has no frame rule: its condition is tested
        // once per pass.
        const RoutineWait& w = e.handle.promise().wait;
        bool ready = false;
        switch (w.kind) {
        case RoutineWait::Kind::None: ready = true; break;
        case RoutineWait::Kind::NextFrame: ready = Time::frameCount_ > w.afterFrame; break;
        case RoutineWait::Kind::GameSeconds:
            ready = Time::frameCount_ > w.afterFrame && Time::time_ + kTimeSlack >= w.resumeAt;
            break;
        case RoutineWait::Kind::RealSeconds:
            ready = Time::frameCount_ > w.afterFrame && Time::realTime_ + kTimeSlack >= w.resumeAt;
            break;
        case RoutineWait::Kind::Until: ready = !w.until || w.until(); break;
        }
        if (!ready) continue;
        Routine::Handle h = e.handle;
        e.running = true;
        h.resume();
        RoutineEntry& after = routines_[i]; // the vector may have grown
        after.running = false;
        if (h.done() || after.cancelled) {
            h.destroy();
            after.handle = {};
        }
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const RoutineEntry& e) { return !e.handle; }),
                    routines_.end());
}

size_t Runtime::routineCount() const {
    // Emptied entries stay in the vector until runRoutines erases them, so its size would count
    // too many.
    size_t n = 0;
    for (const RoutineEntry& e : routines_) n += e.handle ? 1 : 0;
    return n;
}

size_t Runtime::componentCount() const {
    size_t n = 0;
    for (auto& [o, l] : lists_)
        for (Component* c : l) n += c ? 1 : 0;
    return n;
}

// ---------------------------------------------------------------- repeating calls

void Runtime::scheduleInvoke(Component& owner, std::string_view name, void (Component::*m)(), float delay,
                             float interval, bool repeat) {
    InvokeEntry e;
    e.owner = Ref<Component>(&owner);
    e.method = m;
    copyName(e.name, name);
    // A negative delay counts as 0, which makes the call due in the next pass of runInvokes.
    e.nextTime = Time::time_ + std::max(0.0f, delay);
    e.interval = interval;
    e.repeat = repeat;
    invokes_.push_back(e);
}

// Entries are only flagged, as this may be called from a method that runInvokes is calling; the
// erase follows at the end of that pass.
void Runtime::cancelInvoke(Component& owner, std::string_view name) {
    for (InvokeEntry& e : invokes_)
        if (e.owner.get() == &owner && (name.empty() || sameName(e.name, name))) e.cancelled = true;
}

bool Runtime::isInvoking(const Component& owner, std::string_view name) const {
    for (const InvokeEntry& e : invokes_)
        if (!e.cancelled && e.owner.get() == &owner && (name.empty() || sameName(e.name, name))) return true;
    return false;
}

void Runtime::runInvokes() {
    // Calls scheduled from inside a call wait for the next pass, even with no delay.
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        // Calls repeat to catch up when the interval is shorter than a frame, within reason.
        for (int guard = 0; guard < 16; ++guard) {
            InvokeEntry& e = invokes_[i];
            Component* c = e.owner.get();
            if (e.cancelled || !c) {
                e.cancelled = true;
                break;
            }
            if (Time::time_ + kTimeSlack < e.nextTime) break;
            // The entry is updated before the call: a one-shot is already spent when its method
            // runs, so isInvoking no longer counts it there.
            bool repeat = e.repeat;
            auto m = e.method;
            // With an interval of 0.01, nextTime 1.00 and the clock at 1.033, calls are made for
            // 1.00, 1.01, 1.02 and 1.03, then 1.04 ends the loop. An interval of 0 or less gives
            // at most one call per pass.
            if (repeat) e.nextTime += e.interval > 0 ? e.interval : Time::deltaTime_ > 0 ? Time::deltaTime_ : 1.0;
            else e.cancelled = true;
            // Calls wait while their object is inactive; the schedule keeps its rhythm.
            if (c->owner_->activeCached_) (c->*m)();
            if (!repeat || e.interval <= 0) break;
        }
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeEntry& e) { return e.cancelled; }),
                   invokes_.end());
}

// ---------------------------------------------------------------- destruction

void Runtime::destroy(GameObject& obj, float delay) {
    // A second destroy does nothing, as the first killed the handle. With a delay nothing is
    // killed yet: 2 s asked for at time 10 takes effect in the first endFrame at about 12 or
    // later.
    if (!obj.alive()) return;
    if (delay > 0) {
        delayed_.push_back({Ref<Object>(static_cast<Object*>(&obj)), true, Time::time_ + delay});
        return;
    }
    markDestroyed(obj);
    // Outside a frame the object is gone when this returns, so the caller must not touch obj
    // afterwards.
    if (!inFrame_) flushDestroys();
}

void Runtime::destroy(Component& c, float delay) {
    if (!c.alive()) return;
    if (delay > 0) {
        delayed_.push_back({Ref<Object>(static_cast<Object*>(&c)), false, Time::time_ + delay});
        return;
    }
    HandleTable::kill(c.handleIndex());
    stopAllRoutines(c);
    doomedComponents_.push_back(&c);
    if (!inFrame_) flushDestroys();
}

// Handles go stale for the whole subtree now, while the memory stays until flushDestroys. Parents
// enter doomed_ ahead of their children, so their callbacks run first; a child destroyed earlier
// is passed over.
void Runtime::markDestroyed(GameObject& obj) {
    if (!obj.alive()) return;
    HandleTable::kill(obj.handleIndex());
    for (auto& c : obj.components_) {
        if (c->alive()) HandleTable::kill(c->handleIndex());
    }
    doomed_.push_back(&obj);
    for (GameObject* ch : obj.transform_.children_) markDestroyed(*ch);
}

void Runtime::flushDestroys() {
    // Components removed on their own.
    while (!doomedComponents_.empty()) {
        // Single components go before whole objects because their owner_ must still exist. Once
        // out of components_, they do not get a second onDestroy if the owner is doomed too.
        Component* c = doomedComponents_.back();
        doomedComponents_.pop_back();
        GameObject& o = *c->owner_;
        if (c->enableFired_) fireDisable(*c);
        if (c->created_) c->onDestroy();
        unregisterComponent(*c);
        auto& v = o.components_;
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it->get() == c) {
                v.erase(it);
                break;
            }
    }
    if (doomed_.empty()) return;
    std::vector<GameObject*>& doomed = doomedScratch_;
    doomed.swap(doomed_);
    // Callbacks first, for every doomed object, then deletion.
    for (GameObject* o : doomed) {
        bool wasActive = o->activeCached_;
        o->activeCached_ = false;
        for (auto& up : o->components_) {
            Component& c = *up;
            if (wasActive && c.enableFired_) fireDisable(c);
            if (c.created_) c.onDestroy();
            stopAllRoutines(c);
        }
    }
    for (GameObject* o : doomed) {
        // Registrations and tree links are cut for the whole batch before any object is deleted,
        // so a surviving parent keeps no pointer to a freed child and the order of deletion does
        // not matter.
        for (auto& up : o->components_) unregisterComponent(*up);
        if (GameObject* p = o->transform_.parent_) {
            auto& sib = p->transform_.children_;
            sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
            o->transform_.parent_ = nullptr;
        }
        for (GameObject* ch : o->transform_.children_) ch->transform_.parent_ = nullptr;
        o->transform_.children_.clear();
    }
    for (GameObject* o : doomed) {
        Scene* s = o->scene_;
        // The erase keeps the remaining objects in order, which findWithTag relies on to return
        // the earliest match.
        auto& objs = s->objects_;
        for (auto it = objs.begin(); it != objs.end(); ++it)
            if (it->get() == o) {
                objs.erase(it);
                break;
            }
    }
    doomed.clear();
    if (!doomed_.empty()) flushDestroys(); // destroyed from inside onDestroy
}

// ---------------------------------------------------------------- lookups

GameObject* Runtime::findWithTag(std::string_view tag) const {
    // Deterministic: the first match in scene order, then creation order.
    for (auto& s : Scene::built()) {
        if (!s->activated_) continue;
        for (auto& o : s->objects_)
            if (o->activeCached_ && o->alive() && o->tag == tag) return o.get();
    }
    return nullptr;
}

// Matches are appended and out is not cleared, so a caller reusing a vector must empty it first.
void Runtime::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    for (auto& s : Scene::built()) {
        if (!s->activated_) continue;
        for (auto& o : s->objects_)
            if (o->activeCached_ && o->alive() && o->tag == tag) out.push_back(o.get());
    }
}

GameObject* Runtime::find(std::string_view name) const {
    for (auto& s : Scene::built()) {
        if (!s->activated_) continue;
        for (auto& o : s->objects_)
            if (o->activeCached_ && o->alive() && o->name == name) return o.get();
    }
    return nullptr;
}

// Unlike activeObjects, this includes objects that are switched off.
void Runtime::liveObjects(std::vector<GameObject*>& out) const {
    for (auto& s : Scene::built()) {
        if (!s->activated_) continue;
        for (auto& o : s->objects_)
            if (o->alive()) out.push_back(o.get());
    }
}

void Runtime::activeObjects(std::vector<GameObject*>& out) const {
    for (auto& s : Scene::built()) {
        if (!s->activated_) continue;
        for (auto& o : s->objects_)
            if (o->activeCached_ && o->alive()) out.push_back(o.get());
    }
}

void Runtime::clear() {
    inFrame_ = false;
    // Flushed first, because the onDisable and onDestroy callbacks it runs may still use the
    // routines and queues emptied below.
    flushDestroys();
    // Entries hold bare coroutine handles, so clearing the vector alone would leak their frames.
    for (RoutineEntry& e : routines_)
        if (e.handle) e.handle.destroy();
    routines_.clear();
    invokes_.clear();
    delayed_.clear();
    pendingStarts_.clear();
    pendingActivations_.clear();
    compactLists();
}
