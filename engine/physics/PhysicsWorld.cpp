#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

// Colliders are prisms: a convex footprint in the x-z plane (world x -> box2d x, world z -> box2d y)
// times a height range in y. Box2D's tree is the broad phase and its GJK distance the narrow phase;
// nothing is simulated, so the world keeps its own sorted pair set and turns its changes into events.
// As in Box2D's own broad phase, only proxies that left their fat box query the tree; the candidate
// pairs (fat boxes overlapping) persist between steps and get the exact test every step. Volumes
// as large as the play area live in a tree of their own: one such box among small ones would make
// every internal node on its path span the field and every query walk most of the tree.

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
// A ray direction whose horizontal part is shorter than this (unit direction) counts as vertical.
constexpr float kVerticalRay = 1e-4f;
// Margin of the boxes handed to the tree, on top of its own: slow movers then touch the tree rarely.
constexpr float kFatMargin = 0.25f;
// Fast movers get their box stretched this many steps ahead, as Box2D predicts motion.
constexpr float kFatAhead = 4.0f;
// Colliders whose box grows wider than this go to the tree of large volumes, and back below the lower.
constexpr float kLargeEnter = 12.0f;
constexpr float kLargeLeave = 8.0f;
// Longest in-plane segment handed to the broad phase; far beyond any play field.
constexpr float kMaxRayLength = 1e5f;

b2Vec2 plane(Vector3 v) { return {v.x, v.z}; }
Vector3 absv(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct Interval {
    float lo, hi;
    bool empty() const { return !(lo <= hi); }
};
constexpr Interval kEverywhere{-kInf, kInf};
constexpr Interval kNowhere{kInf, -kInf};

// Parameters t where a + d t lies within [-h, h].
Interval slab(float a, float d, float h) {
    if (std::fabs(d) < 1e-12f) return std::fabs(a) <= h ? kEverywhere : kNowhere;
    float t0 = (-h - a) / d, t1 = (h - a) / d;
    if (t0 > t1) std::swap(t0, t1);
    return {t0, t1};
}
Interval intersect(Interval x, Interval y) { return {std::max(x.lo, y.lo), std::min(x.hi, y.hi)}; }
// Smallest interval holding both (the parts of a convex shape meet, so nothing is bridged wrongly).
Interval join(Interval x, Interval y) {
    if (x.empty()) return y;
    if (y.empty()) return x;
    return {std::min(x.lo, y.lo), std::max(x.hi, y.hi)};
}
Interval circleInterval(b2Vec2 o, b2Vec2 d, b2Vec2 c, float r) {
    b2Vec2 m = o - c;
    float a = b2Dot(d, d), b = b2Dot(m, d), k = b2Dot(m, m) - r * r;
    if (a < 1e-12f) return k <= 0 ? kEverywhere : kNowhere;
    float disc = b * b - a * k;
    if (disc < 0) return kNowhere;
    float s = std::sqrt(disc);
    return {(-b - s) / a, (-b + s) / a};
}
// Rectangle centred at c with unit axis u, half extents hu along u and hv across it.
Interval rectInterval(b2Vec2 o, b2Vec2 d, b2Vec2 c, b2Vec2 u, float hu, float hv) {
    b2Vec2 v = b2Cross(1.0f, u);
    b2Vec2 m = o - c;
    return intersect(slab(b2Dot(m, u), b2Dot(d, u), hu), slab(b2Dot(m, v), b2Dot(d, v), hv));
}

enum class EventKind : uint8_t { TriggerEnter, TriggerExit, CollisionEnter };

struct Body {
    Collider* collider = nullptr;
    int32_t proxy = b2_nullNode;
    bool used = false;    // holds a registered collider, or one removed since the last step
    bool removed = false; // not registered now; the slot is freed at the next purge
    bool stale = false;   // its pairs and candidates are dropped silently at the next purge
    uint32_t life = 0;    // counts registrations, so events of an earlier one are not delivered to a later
    bool valid = false;   // geometry is current and the collider takes part
    bool moved = false;   // fat box changed since its last query: look for new candidates
    uint8_t tree = 0;     // 0: ordinary colliders, 1: large volumes
    bool trigger = false;
    Collider::Shape kind = Collider::Shape::Box;
    int layer = 0;
    uint32_t root = 0; // handle index of the top-level object
    // Footprint: box corners, circle centre, or capsule segment ends.
    b2Vec2 verts[4];
    int32_t count = 0;
    float radius = 0;
    b2Vec2 centre{0, 0}, axis{1, 0}; // box frame: centre and unit local-x direction
    float hx = 0, hz = 0;            // box half extents in that frame
    float ymin = 0, ymax = 0;
    b2AABB aabb; // tight
    b2AABB fat;  // what the tree was last given; the tree only hears of moves that leave it
};

struct Event {
    uint32_t a, b;
    uint32_t lifeA, lifeB;
    EventKind kind;
};

uint64_t pairKey(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
}
uint32_t keyLo(uint64_t k) { return static_cast<uint32_t>(k >> 32); }
uint32_t keyHi(uint64_t k) { return static_cast<uint32_t>(k & 0xffffffffu); }

// Where a collider stands: its centre in the world and in the plane, its rotation and its absolute scale.
struct Placement {
    Vector3 p;
    b2Vec2 c;
    Quaternion q;
    Vector3 s;
};

// Each shape fills the body's footprint and height range and gives its tight box in the plane;
// false when its size is unusable.
bool boxShape(Body& b, const BoxCollider& box, const Placement& at, b2AABB& tight) {
    Vector3 h = absv(Vector3::scale(box.size, at.s) * 0.5f);
    if (!finite(h)) return false;
    Vector3 ax = at.q * Vector3::right(), ay = at.q * Vector3::up(), az = at.q * Vector3::forward();
    // The footprint is the box's yaw frame: a tilted box gets the rectangle around its shadow.
    b2Vec2 r = plane(ax);
    if (r.LengthSquared() < 1e-6f) {
        b2Vec2 f = plane(az);
        r = {f.y, -f.x};
    }
    r.Normalize();
    b2Vec2 n = b2Cross(1.0f, r);
    b2Vec2 a1 = h.x * plane(ax), a2 = h.y * plane(ay), a3 = h.z * plane(az);
    float ex = std::fabs(b2Dot(a1, r)) + std::fabs(b2Dot(a2, r)) + std::fabs(b2Dot(a3, r));
    float ez = std::fabs(b2Dot(a1, n)) + std::fabs(b2Dot(a2, n)) + std::fabs(b2Dot(a3, n));
    float ey = std::fabs(ax.y) * h.x + std::fabs(ay.y) * h.y + std::fabs(az.y) * h.z;
    b2Vec2 c = at.c, u = ex * r, v = ez * n;
    b.verts[0] = c - u - v;
    b.verts[1] = c + u - v;
    b.verts[2] = c + u + v;
    b.verts[3] = c - u + v;
    b.count = 4;
    b.radius = 0;
    b.centre = c;
    b.axis = r;
    b.hx = ex;
    b.hz = ez;
    b.ymin = at.p.y - ey;
    b.ymax = at.p.y + ey;
    b2Vec2 e{std::fabs(u.x) + std::fabs(v.x), std::fabs(u.y) + std::fabs(v.y)};
    tight = {c - e, c + e};
    return true;
}

bool sphereShape(Body& b, const SphereCollider& sphere, const Placement& at, b2AABB& tight) {
    float r = std::fabs(sphere.radius) * std::max({at.s.x, at.s.y, at.s.z});
    b.verts[0] = at.c;
    b.count = 1;
    b.radius = r;
    b.ymin = at.p.y - r;
    b.ymax = at.p.y + r;
    tight = {at.c - b2Vec2(r, r), at.c + b2Vec2(r, r)};
    return true;
}

bool capsuleShape(Body& b, const CapsuleCollider& cap, const Placement& at, b2AABB& tight) {
    float r = std::fabs(cap.radius) * std::max({at.s.x, at.s.y, at.s.z});
    int dir = std::clamp(cap.direction, 0, 2);
    float axisScale = dir == 0 ? at.s.x : dir == 1 ? at.s.y : at.s.z;
    float half = std::max(0.0f, std::fabs(cap.height) * axisScale * 0.5f - r);
    Vector3 local = dir == 0 ? Vector3::right() : dir == 1 ? Vector3::up() : Vector3::forward();
    Vector3 a = (at.q * local) * half;
    b2Vec2 p1 = plane(at.p + a), p2 = plane(at.p - a);
    b.verts[0] = p1;
    b.verts[1] = p2;
    // A capsule standing upright casts a circle.
    b.count = (p1 - p2).LengthSquared() > 1e-10f ? 2 : 1;
    if (b.count == 1) b.verts[0] = at.c;
    b.radius = r;
    float ey = std::fabs(a.y) + r;
    b.ymin = at.p.y - ey;
    b.ymax = at.p.y + ey;
    tight = {b2Min(p1, p2) - b2Vec2(r, r), b2Max(p1, p2) + b2Vec2(r, r)};
    return true;
}

// Builds the prism of a collider from its transform; false when the transform or size is unusable.
bool computeShape(Body& b) {
    const Collider& col = *b.collider;
    const Transform& t = col.gameObject().transform();
    Placement at;
    at.p = t.transformPoint(col.center);
    at.c = plane(at.p);
    at.q = t.rotation();
    at.s = absv(t.lossyScale());
    b.kind = col.shape();
    b2AABB tight{};
    bool ok = false;
    switch (b.kind) {
    case Collider::Shape::Box: ok = boxShape(b, static_cast<const BoxCollider&>(col), at, tight); break;
    case Collider::Shape::Sphere: ok = sphereShape(b, static_cast<const SphereCollider&>(col), at, tight); break;
    case Collider::Shape::Capsule: ok = capsuleShape(b, static_cast<const CapsuleCollider&>(col), at, tight); break;
    }
    b2Vec2 lo = tight.lowerBound, hi = tight.upperBound;
    if (!ok || !finite(at.p) || !std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) ||
        !std::isfinite(hi.y) || !std::isfinite(b.ymin) || !std::isfinite(b.ymax))
        return false;
    b.aabb = tight;
    return true;
}

b2AABB fatten(const b2AABB& tight, b2Vec2 moved) {
    b2AABB f;
    b2Vec2 m(kFatMargin, kFatMargin);
    f.lowerBound = tight.lowerBound - m;
    f.upperBound = tight.upperBound + m;
    b2Vec2 ahead = kFatAhead * moved;
    (ahead.x < 0 ? f.lowerBound.x : f.upperBound.x) += ahead.x;
    (ahead.y < 0 ? f.lowerBound.y : f.upperBound.y) += ahead.y;
    return f;
}

bool isRound(const Body& b) { return b.kind != Collider::Shape::Box && b.count == 1; }

float segmentDistanceSquared(b2Vec2 p, b2Vec2 a, b2Vec2 b) {
    b2Vec2 ab = b - a;
    float t = b2Dot(p - a, ab) / b2Dot(ab, ab);
    t = std::clamp(t, 0.0f, 1.0f);
    return (p - (a + t * ab)).LengthSquared();
}

bool boxTouchesCircle(const Body& box, b2Vec2 p, float r) {
    b2Vec2 d = p - box.centre;
    b2Vec2 v = b2Cross(1.0f, box.axis);
    float ex = std::max(std::fabs(b2Dot(d, box.axis)) - box.hx, 0.0f);
    float ez = std::max(std::fabs(b2Dot(d, v)) - box.hz, 0.0f);
    return ex * ex + ez * ez <= r * r;
}

// Separating axes of two rectangles.
bool boxesTouch(const Body& a, const Body& b) {
    b2Vec2 av = b2Cross(1.0f, a.axis), bv = b2Cross(1.0f, b.axis);
    b2Vec2 d = b.centre - a.centre;
    const b2Vec2 axes[4] = {a.axis, av, b.axis, bv};
    for (const b2Vec2& n : axes) {
        float ra = a.hx * std::fabs(b2Dot(a.axis, n)) + a.hz * std::fabs(b2Dot(av, n));
        float rb = b.hx * std::fabs(b2Dot(b.axis, n)) + b.hz * std::fabs(b2Dot(bv, n));
        if (std::fabs(b2Dot(d, n)) > ra + rb) return false;
    }
    return true;
}

bool footprintsOverlap(const Body& a, const Body& b) {
    // Exact shortcuts for the common pairs; GJK for the rest.
    bool ra = isRound(a), rb = isRound(b);
    if (ra && rb) {
        float r = a.radius + b.radius;
        return (a.verts[0] - b.verts[0]).LengthSquared() <= r * r;
    }
    bool ba = a.kind == Collider::Shape::Box, bb = b.kind == Collider::Shape::Box;
    if (ba && bb) return boxesTouch(a, b);
    if (ba && rb) return boxTouchesCircle(a, b.verts[0], b.radius);
    if (bb && ra) return boxTouchesCircle(b, a.verts[0], a.radius);
    if (ra && !bb) {
        float r = a.radius + b.radius;
        return segmentDistanceSquared(a.verts[0], b.verts[0], b.verts[1]) <= r * r;
    }
    if (rb && !ba) {
        float r = a.radius + b.radius;
        return segmentDistanceSquared(b.verts[0], a.verts[0], a.verts[1]) <= r * r;
    }
    b2DistanceInput in;
    in.proxyA.Set(a.verts, a.count, a.radius);
    in.proxyB.Set(b.verts, b.count, b.radius);
    in.transformA.SetIdentity();
    in.transformB.SetIdentity();
    in.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance < 10.0f * b2_epsilon;
}

// Parameters t where o + d t lies in the footprint.
Interval footprintInterval(const Body& b, b2Vec2 o, b2Vec2 d) {
    switch (b.kind) {
    case Collider::Shape::Box: return rectInterval(o, d, b.centre, b.axis, b.hx, b.hz);
    case Collider::Shape::Sphere: return circleInterval(o, d, b.verts[0], b.radius);
    case Collider::Shape::Capsule: {
        if (b.count == 1) return circleInterval(o, d, b.verts[0], b.radius);
        b2Vec2 seg = b.verts[1] - b.verts[0];
        float len = seg.Normalize();
        Interval i = join(circleInterval(o, d, b.verts[0], b.radius), circleInterval(o, d, b.verts[1], b.radius));
        return join(i, rectInterval(o, d, 0.5f * (b.verts[0] + b.verts[1]), seg, 0.5f * len, b.radius));
    }
    }
    return kNowhere;
}

} // namespace

struct PhysicsWorld::Impl {
    b2DynamicTree trees[2];
    const b2DynamicTree* queried = nullptr; // the tree a query callback is answering for
    std::vector<Body> bodies;
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> staleSlots; // slots whose pairs go at the next purge
    std::vector<uint64_t> pairs;        // sorted keys of the pairs overlapping after the last step
    std::vector<uint64_t> nextPairs;
    std::vector<uint64_t> candidates; // sorted keys of the pairs whose fat boxes overlap
    std::vector<uint64_t> found;
    std::vector<uint64_t> merged;
    std::vector<Event> events;
    uint32_t layerMask[Layers::Count];
    size_t registered = 0;
    bool delivering = false;
    // The two colliders of the event being delivered; cleared if one goes out of memory meanwhile.
    Collider* deliverA = nullptr;
    Collider* deliverB = nullptr;

    // Query state.
    uint32_t querySelf = 0;
    Vector3 rayOrigin;
    b2Vec2 rayPlaneOrigin, rayPlaneDir;
    float rayDy = 0, rayMax = 0, rayBest = 0, rayLength = 0;
    int rayMask = 0;
    int32_t rayHit = -1;

    Impl() {
        bodies.reserve(1024);
        freeSlots.reserve(1024);
        staleSlots.reserve(1024);
        pairs.reserve(4096);
        nextPairs.reserve(4096);
        candidates.reserve(8192);
        found.reserve(8192);
        merged.reserve(8192);
        events.reserve(1024);
        resetMatrix();
    }

    void resetMatrix() {
        for (uint32_t& m : layerMask) m = 0xffffffffu;
    }

    bool takesPart(uint32_t slot, uint32_t life) const {
        const Body& b = bodies[slot];
        return b.used && !b.removed && b.life == life && b.collider && b.collider->alive() &&
               b.collider->gameObject().activeInHierarchy();
    }

    // Drops the pairs of colliders removed since the last step and frees the slots not taken back.
    void purge() {
        if (staleSlots.empty() || delivering) return;
        auto gone = [this](uint64_t k) { return bodies[keyLo(k)].stale || bodies[keyHi(k)].stale; };
        pairs.erase(std::remove_if(pairs.begin(), pairs.end(), gone), pairs.end());
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(), gone), candidates.end());
        for (uint32_t s : staleSlots) {
            Body& b = bodies[s];
            b.stale = false;
            if (!b.removed) continue;
            if (b.collider && b.collider->releasedSlot == static_cast<int32_t>(s)) b.collider->releasedSlot = -1;
            b.collider = nullptr;
            b.removed = false;
            b.used = false;
            freeSlots.push_back(s);
        }
        staleSlots.clear();
    }

    // The prism and flags of one collider from its current transform; the tree is left alone.
    bool update(Body& b) {
        b.valid = false;
        if (!b.used || b.removed || !b.collider->alive()) return false;
        if (!computeShape(b)) {
            Log::warningOnce({"Collider on '", b.collider->gameObject().name,
                              "' has a non-finite position or size and is left out of contacts and rays"});
            return false;
        }
        GameObject& go = b.collider->gameObject();
        b.valid = true;
        b.trigger = b.collider->isTrigger;
        b.layer = go.layer & (Layers::Count - 1);
        b.root = go.transform().root().gameObject().handleIndex();
        return true;
    }

    // Brings every collider's prism and tree proxy up to its current transform.
    void refresh() {
        for (uint32_t i = 0; i < bodies.size(); ++i) {
            Body& b = bodies[i];
            b2Vec2 before = b.aabb.GetCenter();
            if (!update(b)) continue;
            // A new fat box when the collider leaves its box, or shrank far inside it (a beam cut short).
            b2AABB fat = fatten(b.aabb, b.aabb.GetCenter() - before);
            if (!b.fat.Contains(b.aabb) || b.fat.GetPerimeter() > 2.0f * fat.GetPerimeter() + 4.0f) {
                b.fat = fat;
                b.moved = true;
                b2Vec2 e = b.fat.GetExtents();
                float wide = 2.0f * std::max(e.x, e.y);
                uint8_t want = b.tree ? (wide > kLargeLeave ? 1 : 0) : (wide > kLargeEnter ? 1 : 0);
                if (want != b.tree) {
                    trees[b.tree].DestroyProxy(b.proxy);
                    b.tree = want;
                    b.proxy = trees[want].CreateProxy(b.fat, slotData(i));
                } else {
                    trees[b.tree].MoveProxy(b.proxy, b.fat, b2Vec2(0, 0));
                }
            }
        }
    }

    static void* slotData(uint32_t slot) { return reinterpret_cast<void*>(static_cast<uintptr_t>(slot)); }
    uint32_t slotOf(int32_t proxyId) const {
        return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(queried->GetUserData(proxyId)));
    }

    bool QueryCallback(int32_t proxyId) {
        uint32_t other = slotOf(proxyId);
        // A neighbour still waiting for its own query will report the pair itself.
        const Body& o = bodies[other];
        if (other != querySelf && !(o.moved && o.valid)) found.push_back(pairKey(querySelf, other));
        return true;
    }

    bool touching(const Body& a, const Body& b) const {
        if (!a.valid || !b.valid || !b2TestOverlap(a.aabb, b.aabb)) return false;
        if (a.ymin > b.ymax || b.ymin > a.ymax) return false;
        if (!((layerMask[a.layer] >> b.layer) & 1u)) return false;
        if (a.root == b.root) return false;
        return footprintsOverlap(a, b);
    }

    void findPairs() {
        // New candidates: whatever the proxies that moved in the tree now overlap.
        found.clear();
        for (uint32_t i = 0; i < bodies.size(); ++i) {
            Body& b = bodies[i];
            if (!b.moved || !b.valid) continue;
            b.moved = false;
            querySelf = i;
            for (const b2DynamicTree& t : trees) {
                queried = &t;
                t.Query(this, b.fat);
            }
        }
        if (!found.empty()) {
            std::sort(found.begin(), found.end());
            merged.clear();
            std::set_union(candidates.begin(), candidates.end(), found.begin(), found.end(), std::back_inserter(merged));
            candidates.swap(merged);
        }
        // Candidates whose fat boxes parted are dropped; the rest get the exact test, in key order.
        nextPairs.clear();
        size_t kept = 0;
        for (uint64_t k : candidates) {
            const Body& a = bodies[keyLo(k)];
            const Body& b = bodies[keyHi(k)];
            if (!b2TestOverlap(a.fat, b.fat)) continue;
            candidates[kept++] = k;
            if (touching(a, b)) nextPairs.push_back(k);
        }
        candidates.resize(kept);
    }

    // Compares the new pair set with the last one; pairs that ended because a party left are dropped silently.
    void collectEvents() {
        events.clear();
        size_t i = 0, j = 0;
        while (i < pairs.size() || j < nextPairs.size()) {
            if (j == nextPairs.size() || (i < pairs.size() && pairs[i] < nextPairs[j])) {
                uint32_t a = keyLo(pairs[i]), b = keyHi(pairs[i]);
                ++i;
                if (bodies[a].valid && bodies[b].valid && (bodies[a].trigger || bodies[b].trigger))
                    events.push_back({a, b, bodies[a].life, bodies[b].life, EventKind::TriggerExit});
            } else if (i == pairs.size() || nextPairs[j] < pairs[i]) {
                uint32_t a = keyLo(nextPairs[j]), b = keyHi(nextPairs[j]);
                ++j;
                bool trig = bodies[a].trigger || bodies[b].trigger;
                events.push_back(
                    {a, b, bodies[a].life, bodies[b].life, trig ? EventKind::TriggerEnter : EventKind::CollisionEnter});
            } else {
                ++i;
                ++j;
            }
        }
        pairs.swap(nextPairs);
    }

    void deliverSide(bool sideA, EventKind kind) {
        Collider* self = sideA ? deliverA : deliverB;
        if (!self) return;
        GameObject* go = &self->gameObject();
        Ref<GameObject> alive(go);
        for (size_t i = 0;; ++i) {
            // Re-read everything: a handler may deactivate, destroy or add to either object.
            Collider* other = sideA ? deliverB : deliverA;
            if (!other || !alive || !go->activeInHierarchy()) return;
            const auto& comps = go->components();
            if (i >= comps.size()) return;
            Component* c = comps[i].get();
            if (!c->alive() || !c->enabled()) continue;
            switch (kind) {
            case EventKind::TriggerEnter: c->onTriggerEnter(*other); break;
            case EventKind::TriggerExit: c->onTriggerExit(*other); break;
            case EventKind::CollisionEnter: c->onCollisionEnter(*other); break;
            }
        }
    }

    void deliver() {
        delivering = true;
        for (size_t e = 0; e < events.size(); ++e) {
            Event ev = events[e];
            // A party that left before its event's turn voids the event for both.
            if (!takesPart(ev.a, ev.lifeA) || !takesPart(ev.b, ev.lifeB)) continue;
            deliverA = bodies[ev.a].collider;
            deliverB = bodies[ev.b].collider;
            deliverSide(true, ev.kind);
            deliverSide(false, ev.kind);
        }
        deliverA = deliverB = nullptr;
        delivering = false;
    }

    // Ray against one prism: the entry parameter along the unit ray, if it is ahead and within reach.
    void testRay(uint32_t slot) {
        const Body& b = bodies[slot];
        if (!b.valid || b.layer == Layers::IgnoreRaycast || !((static_cast<uint32_t>(rayMask) >> b.layer) & 1u)) return;
        Interval f = footprintInterval(b, rayPlaneOrigin, rayPlaneDir);
        if (f.empty()) return;
        float mid = 0.5f * (b.ymin + b.ymax), half = 0.5f * (b.ymax - b.ymin);
        Interval t = intersect(f, slab(rayOrigin.y - mid, rayDy, half));
        // Behind the origin, or around it: a volume the ray starts in is not a hit.
        if (t.empty() || t.lo <= 0.0f) return;
        if (t.lo > rayMax) return;
        if (rayHit < 0 || t.lo < rayBest) {
            rayBest = t.lo;
            rayHit = static_cast<int32_t>(slot);
        }
    }

    float RayCastCallback(const b2RayCastInput& input, int32_t proxyId) {
        testRay(slotOf(proxyId));
        // Clip the broad phase to the best hit so far (a little past it, for rounding).
        if (rayHit >= 0) return std::min(input.maxFraction, rayBest / rayLength * (1.0f + 1e-5f) + 1e-7f);
        return input.maxFraction;
    }
};

// Never destroyed: colliders that outlive static teardown still find it.
PhysicsWorld& PhysicsWorld::get() {
    static PhysicsWorld* w = new PhysicsWorld;
    return *w;
}

PhysicsWorld::PhysicsWorld() : impl_(new Impl) {}

void PhysicsWorld::add(Collider& c) {
    if (c.proxyId >= 0) return;
    Impl& w = *impl_;
    uint32_t slot;
    int32_t back = c.releasedSlot;
    c.releasedSlot = -1;
    if (back >= 0 && static_cast<size_t>(back) < w.bodies.size() && w.bodies[static_cast<size_t>(back)].removed &&
        w.bodies[static_cast<size_t>(back)].collider == &c) {
        // Re-enabled before the next step: the same slot, whose old pairs still go at the purge.
        slot = static_cast<uint32_t>(back);
    } else if (!w.freeSlots.empty()) {
        slot = w.freeSlots.back();
        w.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(w.bodies.size());
        w.bodies.emplace_back();
    }
    Body& b = w.bodies[slot];
    bool stale = b.stale;
    uint32_t life = b.life + 1;
    b = Body{};
    b.stale = stale;
    b.life = life;
    b.collider = &c;
    b.used = true;
    b.moved = true;
    if (!computeShape(b)) {
        b.aabb.lowerBound = b.aabb.upperBound = b2Vec2(0, 0);
    }
    b.fat = fatten(b.aabb, b2Vec2(0, 0));
    b2Vec2 e = b.fat.GetExtents();
    b.tree = 2.0f * std::max(e.x, e.y) > kLargeEnter ? 1 : 0;
    b.proxy = w.trees[b.tree].CreateProxy(b.fat, Impl::slotData(slot));
    c.proxyId = static_cast<int32_t>(slot);
    ++w.registered;
}

void PhysicsWorld::remove(Collider& c) {
    if (c.proxyId < 0) return;
    Impl& w = *impl_;
    uint32_t slot = static_cast<uint32_t>(c.proxyId);
    c.proxyId = -1;
    if (slot >= w.bodies.size() || w.bodies[slot].collider != &c) {
        Log::error("Collider on '" + c.gameObject().name + "' was not registered with the physics world");
        return;
    }
    Body& b = w.bodies[slot];
    w.trees[b.tree].DestroyProxy(b.proxy);
    b.proxy = b2_nullNode;
    b.valid = false;
    b.removed = true;
    if (!b.stale) {
        b.stale = true;
        w.staleSlots.push_back(slot);
    }
    c.releasedSlot = static_cast<int32_t>(slot);
    --w.registered;
}

void PhysicsWorld::forget(Collider& c) {
    remove(c);
    Impl& w = *impl_;
    // The slot must not point at memory about to go.
    size_t s = static_cast<size_t>(c.releasedSlot);
    if (c.releasedSlot >= 0 && s < w.bodies.size() && w.bodies[s].collider == &c) w.bodies[s].collider = nullptr;
    c.releasedSlot = -1;
    if (w.deliverA == &c) w.deliverA = nullptr;
    if (w.deliverB == &c) w.deliverB = nullptr;
}

void PhysicsWorld::step() {
    Impl& w = *impl_;
    if (w.delivering) {
        Log::error("Physics step requested from inside a contact callback; ignored");
        return;
    }
    w.purge();
    w.refresh();
    w.findPairs();
    w.collectEvents();
    w.deliver();
}

void PhysicsWorld::clear() {
    Impl& w = *impl_;
    for (Body& b : w.bodies) {
        if (b.used && b.proxy != b2_nullNode) w.trees[b.tree].DestroyProxy(b.proxy);
        if (b.collider) {
            b.collider->proxyId = -1;
            b.collider->releasedSlot = -1;
        }
    }
    w.bodies.clear();
    w.freeSlots.clear();
    w.staleSlots.clear();
    w.pairs.clear();
    w.nextPairs.clear();
    w.candidates.clear();
    w.found.clear();
    w.events.clear();
    w.registered = 0;
    w.deliverA = w.deliverB = nullptr;
}

bool PhysicsWorld::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    hit = RaycastHit{};
    Impl& w = *impl_;
    float len = ray.direction.magnitude();
    if (!finite(ray.origin) || !std::isfinite(len) || len < 1e-12f || std::isnan(maxDistance)) {
        Log::warning("Ray cast with an unusable origin or direction; nothing is hit");
        return false;
    }
    if (maxDistance <= 0) return false;
    Vector3 dir = ray.direction / len;
    // Objects may have moved since the step: rays see them where they are now.
    w.refresh();
    w.rayOrigin = ray.origin;
    w.rayPlaneOrigin = plane(ray.origin);
    w.rayMax = maxDistance;
    w.rayMask = layerMask;
    w.rayHit = -1;
    w.rayBest = kInf;
    b2Vec2 d = plane(dir);
    bool vertical = d.Length() < kVerticalRay;
    if (vertical) {
        // A camera looking straight down: whatever lies under the point, topmost first.
        w.rayPlaneDir = b2Vec2(0, 0);
        w.rayDy = dir.y > 0 ? 1.0f : -1.0f;
        b2AABB box;
        box.lowerBound = box.upperBound = w.rayPlaneOrigin;
        struct PointQuery {
            Impl* w;
            bool QueryCallback(int32_t proxyId) {
                w->testRay(w->slotOf(proxyId));
                return true;
            }
        } q{&w};
        for (const b2DynamicTree& t : w.trees) {
            w.queried = &t;
            t.Query(&q, box);
        }
    } else {
        w.rayPlaneDir = d;
        w.rayDy = dir.y;
        w.rayLength = std::min(maxDistance, kMaxRayLength);
        b2RayCastInput in;
        in.p1 = w.rayPlaneOrigin;
        in.p2 = w.rayPlaneOrigin + w.rayLength * d;
        for (const b2DynamicTree& t : w.trees) {
            w.queried = &t;
            in.maxFraction = w.rayHit >= 0 ? std::min(1.0f, w.rayBest / w.rayLength * (1.0f + 1e-5f) + 1e-7f) : 1.0f;
            t.RayCast(&w, in);
        }
    }
    if (w.rayHit < 0) return false;
    hit.collider = w.bodies[static_cast<uint32_t>(w.rayHit)].collider;
    hit.distance = w.rayBest;
    hit.point = vertical ? Vector3{ray.origin.x, ray.origin.y + w.rayDy * w.rayBest, ray.origin.z}
                         : ray.origin + dir * w.rayBest;
    return true;
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= Layers::Count || b < 0 || b >= Layers::Count) {
        Log::error("Layer collision between " + std::to_string(a) + " and " + std::to_string(b) +
                   " ignored: layers run from 0 to 31");
        return;
    }
    Impl& w = *impl_;
    if (collide) {
        w.layerMask[a] |= 1u << b;
        w.layerMask[b] |= 1u << a;
    } else {
        w.layerMask[a] &= ~(1u << b);
        w.layerMask[b] &= ~(1u << a);
    }
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    if (a < 0 || a >= Layers::Count || b < 0 || b >= Layers::Count) return false;
    return (impl_->layerMask[a] >> b) & 1u;
}

void PhysicsWorld::resetLayerCollisions() { impl_->resetMatrix(); }

size_t PhysicsWorld::colliderCount() const { return impl_->registered; }

size_t PhysicsWorld::pairCount() const {
    Impl& w = *impl_;
    w.purge();
    size_t n = 0;
    for (uint64_t k : w.pairs) n += (!w.bodies[keyLo(k)].stale && !w.bodies[keyHi(k)].stale) ? 1 : 0;
    return n;
}

size_t PhysicsWorld::slotCount() const { return impl_->bodies.size(); }
