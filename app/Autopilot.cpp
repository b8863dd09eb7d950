#include "app/Autopilot.h"

#include "content/PhysicsLayers.h"
#include "content/art/RipperArt.h"
#include "content/scenes/MainMenuScene.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/LineRenderer.h"
#include "engine/presentation/Renderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace pilot {
uint64_t mix(uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

namespace {
float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
Vector2 clampInto(Vector2 p, Vector2 lo, Vector2 hi) {
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
}

// Distance between two boxes' edges; 0 when they overlap.
float gap(Vector2 a, Vector2 ha, Vector2 b, Vector2 hb) {
    float dx = std::max(0.0f, std::fabs(a.x - b.x) - ha.x - hb.x);
    float dz = std::max(0.0f, std::fabs(a.y - b.y) - ha.y - hb.y);
    return std::sqrt(dx * dx + dz * dz);
}

// Distance from point p to the segment from a to b.
float toSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).magnitude();
}

// How far the ship's hull is from what it may meet; 0 when they touch.
float gapTo(Vector2 ship, Vector2 shipHalf, const Seen& s, float t) {
    if (s.kind == Kind::Beam)
        return std::max(0.0f, toSegment(ship, s.at, s.to) - std::max(shipHalf.x, shipHalf.y) - s.half.x);
    return gap(ship, shipHalf, s.at + s.velocity * t, s.half);
}

// How close the ship may come to each kind before it counts as danger, and how much that danger weighs.
float margin(Kind k) {
    return k == Kind::Shot ? 1.1f : k == Kind::Wall ? 0.5f : k == Kind::Hazard || k == Kind::Beam ? 2.0f : 1.6f;
}
float weight(Kind k) { return k == Kind::Shot || k == Kind::Beam ? 10.0f : k == Kind::Wall ? 6.0f : 8.0f; }

// The ship's speed under a finger that leads it, units per second: what its position in the next moments assumes.
constexpr float kShipSpeed = 22.0f;
constexpr float kLookAhead[] = {0.05f, 0.2f, 0.35f, 0.55f, 0.8f};
constexpr float kLookWeight[] = {4.0f, 2.0f, 1.0f, 0.6f, 0.3f};

// The grid of destinations weighed in a frame: this many steps of this size each way from the ship.
constexpr int kSteps = 5;
constexpr float kSpacing = 0.7f;

// Whether `s` can come near any destination of the grid within the look-ahead: most of the field cannot.
bool withinReach(const Field& f, const Seen& s) {
    const float reach = kSteps * kSpacing;
    if (s.kind == Kind::Beam) return gapTo(f.ship, f.shipHalf + Vector2{reach, reach}, s, 0) < margin(s.kind);
    const float t = kLookAhead[std::size(kLookAhead) - 1];
    const Vector2 later = s.at + s.velocity * t;
    const Vector2 centre = (s.at + later) * 0.5f;
    const Vector2 sweep{s.half.x + std::fabs(later.x - s.at.x) * 0.5f, s.half.y + std::fabs(later.y - s.at.y) * 0.5f};
    return gap(f.ship, f.shipHalf + Vector2{reach, reach}, centre, sweep) < margin(s.kind);
}

float danger(const Field& f, const std::vector<const Seen*>& near, Vector2 c) {
    const Vector2 move = c - f.ship;
    const float distance = move.magnitude();
    // Where the ship would be at each moment looked at, the same for everything it may meet.
    Vector2 ships[std::size(kLookAhead)];
    for (size_t i = 0; i < std::size(kLookAhead); ++i) {
        const float along = distance > 0 ? std::min(1.0f, kLookAhead[i] * kShipSpeed / distance) : 1.0f;
        ships[i] = f.ship + move * along;
    }
    float sum = 0;
    for (const Seen* s : near) {
        const float m = margin(s->kind);
        for (size_t i = 0; i < std::size(kLookAhead); ++i) {
            const float t = kLookAhead[i];
            const Vector2& ship = ships[i];
            if (s->kind != Kind::Beam) {
                // Apart by the margin along either axis: too far, without the square root.
                const Vector2 at = s->at + s->velocity * t;
                if (std::fabs(ship.x - at.x) - f.shipHalf.x - s->half.x >= m ||
                    std::fabs(ship.y - at.y) - f.shipHalf.y - s->half.y >= m)
                    continue;
            }
            const float g = gapTo(ship, f.shipHalf, *s, t);
            if (g < m) {
                const float depth = 1.0f + (m - g) / m;
                sum += kLookWeight[i] * weight(s->kind) * depth * depth;
            }
        }
    }
    return sum;
}

// The enemy the ship should line up under: the nearest ahead of it.
const Seen* targetAhead(const Field& f) {
    const Seen* best = nullptr;
    float bestAhead = 0;
    for (const Seen& s : f.seen) {
        if (s.kind != Kind::Enemy && s.kind != Kind::Hazard) continue;
        const float ahead = dot(s.at - f.ship, f.forward);
        if (ahead < 1.0f) continue;
        // Ships first: they shoot back, and a hazard is as often dodged as shot.
        const float rank = ahead + (s.kind == Kind::Hazard ? 6.0f : 0.0f);
        if (!best || rank < bestAhead) {
            best = &s;
            bestAhead = rank;
        }
    }
    return best;
}

const Seen* nearestPickup(const Field& f) {
    const Seen* best = nullptr;
    for (const Seen& s : f.seen)
        if (s.kind == Kind::Pickup && (!best || (s.at - f.ship).magnitude() < (best->at - f.ship).magnitude()))
            best = &s;
    return best;
}

float cost(const Field& f, const std::vector<const Seen*>& near, Vector2 c, const Seen* target, const Seen* pickup,
           float homeAlong) {
    float sum = danger(f, near, c);
    if (pickup) sum += 0.8f * (c - (pickup->at + pickup->velocity * 0.3f)).magnitude();
    if (target) {
        const Vector2 to = target->at - c;
        sum += 0.5f * std::fabs(cross(f.forward, to));
        const float ahead = dot(to, f.forward);
        if (ahead < 5.0f) sum += 0.6f * (5.0f - ahead);
    }
    sum += 0.12f * std::fabs(dot(c, f.forward) - homeAlong);
    sum += 0.04f * (c - f.ship).magnitude();
    return sum;
}
} // namespace

Vector2 chooseDestination(const Field& f) {
    const Seen* target = targetAhead(f);
    const Seen* pickup = nearestPickup(f);
    // Home is a little way in from the back edge of the field, where there is room to see what comes.
    const float homeAlong = std::min(dot(f.min, f.forward), dot(f.max, f.forward)) + 3.0f;
    // What could hurt the ship on its way to any destination weighed; kept between frames so as not to allocate.
    static thread_local std::vector<const Seen*> near;
    near.clear();
    if (near.capacity() < f.seen.size()) near.reserve(std::max<size_t>(512, f.seen.size()));
    for (const Seen& s : f.seen)
        if (s.kind != Kind::Pickup && withinReach(f, s)) near.push_back(&s);
    Vector2 best = clampInto(f.ship, f.min, f.max);
    float bestCost = cost(f, near, best, target, pickup, homeAlong);
    for (int i = -kSteps; i <= kSteps; ++i)
        for (int j = -kSteps; j <= kSteps; ++j) {
            const Vector2 c = clampInto(f.ship + Vector2{i * kSpacing, j * kSpacing}, f.min, f.max);
            const float k = cost(f, near, c, target, pickup, homeAlong);
            if (k < bestCost) {
                best = c;
                bestCost = k;
            }
        }
    return best;
}

bool MenuMemory::tappedWithin(std::string_view text, long long now, long long frames) const {
    for (const auto& [t, at] : taps)
        if (t == text && now - at < frames) return true;
    return false;
}

bool MenuMemory::tapped(std::string_view text) const {
    for (const auto& [t, at] : taps)
        if (t == text) return true;
    return false;
}

const UiElement* chooseButton(const std::vector<UiElement>& ui, AutopilotDifficulty difficulty,
                              const MenuMemory& memory, long long now) {
    auto offered = [&](std::string_view text) {
        return std::any_of(ui.begin(), ui.end(), [&](const UiElement& e) { return e.interactable && e.text == text; });
    };
    const char* level = difficulty == AutopilotDifficulty::Original ? "Original" : "Normal";
    // "Original" is locked until the mission has been won once: then the mission is flown on "Normal".
    if (!offered(level) && offered("Normal") && !memory.tapped(level)) {
        if (difficulty == AutopilotDifficulty::Original)
            Log::warningOnce("Autopilot: 'Original' is not offered yet; the mission is flown on 'Normal'");
        level = "Normal";
    }
    struct Step {
        std::initializer_list<const char*> texts;
        bool afterDifficulty;
    };
    // The way through, its last steps first: whichever of them shows is the furthest the screen has come.
    const Step steps[] = {
        {{"Start Mission", "Iniciar Misión"}, true},
        {{level}, false},
        {{"Prologue"}, false},
        {{"Confirm", "Confirmar"}, false},
        {{"New Game", "Nueva Partida"}, false},
        {{"Story Mode", "Modo Historia"}, false},
        {{"Continue", "Continuar"}, false},
        {{"ENGLISH"}, false},
        {{"RESUME", "REANUDAR"}, false},
    };
    constexpr long long kRetryFrames = 120;
    const bool difficultyChosen = memory.tapped(level);
    for (const Step& step : steps) {
        if (step.afterDifficulty && !difficultyChosen) continue;
        for (const char* text : step.texts)
            for (const UiElement& e : ui)
                if (e.interactable && e.text == text && e.w > 0 && e.h > 0 &&
                    !memory.tappedWithin(text, now, kRetryFrames))
                    return &e;
    }
    return nullptr;
}
} // namespace pilot

namespace {
constexpr float kFlyingHeight = 5.0f;
// The finger rests this far behind the ship along its flight: the ship settles that far ahead of it.
constexpr float kFingerLead = 1.5f;
// How far the finger leaves its resting point in one frame; the ship's touch pad stays under it.
constexpr float kFingerReach = 1.0f;
constexpr long long kTapFrames = 2;
constexpr long long kSkipFrames = 90;
// The casual pilot's errors: where it thinks things are, where it aims (units), and the pickups it misses.
constexpr float kDodgeError = 0.3f;
constexpr float kAimError = 0.4f;
constexpr uint64_t kMissedPickupPercent = 20;

uint64_t keyOf(const GameObject& g) { return (static_cast<uint64_t>(g.handleIndex()) << 32) | g.handleGeneration(); }

bool overlaps(Vector2 at, Vector2 half, Vector2 lo, Vector2 hi) {
    return at.x + half.x >= lo.x && at.x - half.x <= hi.x && at.y + half.y >= lo.y && at.y - half.y <= hi.y;
}

// The hero's side and the field's volume are never in the way; most objects are, cheaply, one of them.
bool harmless(const GameObject& g) {
    using namespace PhysicsLayers;
    return g.layer == Boundary || g.layer == Ship || g.layer == ShipTouch || g.layer == PlayerShot || g.layer == Ally ||
           g.layer == AllyShot;
}

bool kindOf(const GameObject& g, pilot::Kind& out) {
    if (harmless(g)) return false;
    if (g.layer == PhysicsLayers::Pickup) out = pilot::Kind::Pickup;
    else if (g.layer == PhysicsLayers::EnemyShot || g.compareTag("EnemyShoot")) out = pilot::Kind::Shot;
    else if (g.layer == PhysicsLayers::Enemy)
        out = g.compareTag("EnemyShip") || g.compareTag("SpecialEnemy") ? pilot::Kind::Enemy : pilot::Kind::Hazard;
    else if (!g.compareTag("Untagged") && g.tagContains("Limite")) out = pilot::Kind::Wall;
    else return false;
    return true;
}
} // namespace

Autopilot::Autopilot(AutopilotDifficulty difficulty, bool endAtMenu, PilotSkill skill, uint64_t seed)
    : difficulty_(difficulty), endAtMenu_(endAtMenu), skill_(skill), seed_(seed), noise_(seed) {
    field_.seen.reserve(512);
    if (skill_ == PilotSkill::Casual)
        for (auto& seen : seenBefore_) seen.reserve(512);
    live_.reserve(4096);
    tracks_.reserve(512);
    nextTracks_.reserve(512);
    ui_.reserve(64);
    beams_.reserve(64);
    glows_.reserve(16);
}

void Autopilot::feed(long long frame) {
    if (playGesture(frame)) return;
    const Scene* scene = SceneManager::activeScene();
    const std::string_view name = scene ? std::string_view(scene->name()) : std::string_view();
    if (name != scene_) {
        scene_ = name;
        // The run's way through the game, for whoever checks it.
        Log::info("Autopilot: scene '" + scene_ + "'");
        sceneSince_ = frame;
        memory_.taps.clear();
        waits_ = 0;
        tracks_.clear();
    }
    if (endAtMenu_ && played_ && name == kMainMenuSceneName) {
        lift();
        Application::quitRequested = true;
        return;
    }
    GameObject* ship = nullptr;
    live_.clear();
    Runtime::get().activeObjects(live_);
    for (GameObject* g : live_)
        if (g->layer == PhysicsLayers::Ship && g->compareTag("Player") && g->activeInHierarchy()) {
            ship = g;
            break;
        }
    if (ship && skill_ == PilotSkill::Idle) {
        // The ship is left to itself; a stage has been played all the same.
        lift();
        played_ = true;
        return;
    }
    if (ship && steer(*ship, frame)) {
        played_ = true;
        return;
    }
    lift();
    menus(frame);
}

void Autopilot::lift() {
    if (!steering_) return;
    Input::fingerUp(0);
    steering_ = false;
}

bool Autopilot::playGesture(long long frame) {
    while (gestureNext_ < gestureLength_ && gesture_[gestureNext_].frame <= frame) {
        const Touch& t = gesture_[gestureNext_++];
        if (t.verb == Touch::Down) Input::fingerDown(0, t.at);
        else if (t.verb == Touch::Move) Input::fingerMove(0, t.at);
        else Input::fingerUp(0);
    }
    return gestureNext_ < gestureLength_;
}

void Autopilot::tap(Vector2 screen, long long frame) {
    gesture_[0] = {Touch::Down, frame, screen};
    gesture_[1] = {Touch::Up, frame + kTapFrames, screen};
    gestureLength_ = 2;
    gestureNext_ = 0;
    lastTap_ = frame;
    playGesture(frame);
}

void Autopilot::doubleTap(Vector2 screen, long long frame) {
    // The second tap well inside the quarter second that tells a double tap from two single ones.
    gesture_[0] = {Touch::Down, frame, screen};
    gesture_[1] = {Touch::Up, frame + kTapFrames, screen};
    gesture_[2] = {Touch::Down, frame + 2 * kTapFrames + 1, screen};
    gesture_[3] = {Touch::Up, frame + 3 * kTapFrames + 1, screen};
    gestureLength_ = 4;
    gestureNext_ = 0;
    lastTap_ = frame;
    playGesture(frame);
}

void Autopilot::swipe(Vector2 from, Vector2 to, long long frame) {
    // A quick stroke: down, three moves, up, all within a tenth of a second.
    constexpr int kMoves = 3;
    gesture_[0] = {Touch::Down, frame, from};
    for (int i = 1; i <= kMoves; ++i)
        gesture_[i] = {Touch::Move, frame + i, from + (to - from) * (static_cast<float>(i) / (kMoves + 1))};
    gesture_[kMoves + 1] = {Touch::Up, frame + kMoves + 1, to};
    gestureLength_ = kMoves + 2;
    gestureNext_ = 0;
    lastTap_ = frame;
    playGesture(frame);
}

Vector2 Autopilot::velocityOf(uint64_t key, Vector2 at, long long frame) {
    // The tracks are sorted by key: a binary search, and the next frame's list is built in the same order.
    auto it = std::lower_bound(tracks_.begin(), tracks_.end(), key,
                               [](const Track& t, uint64_t k) { return t.key < k; });
    Vector2 v;
    if (it != tracks_.end() && it->key == key && frame > it->frame)
        v = (at - it->at) * (60.0f / static_cast<float>(frame - it->frame));
    nextTracks_.push_back({key, at, frame});
    return v;
}

void Autopilot::gather(const Camera& camera, long long frame) {
    const Vector3 a = camera.viewportToWorldPoint({0, 0, 0});
    const Vector3 b = camera.viewportToWorldPoint({1, 1, 0});
    const Vector2 lo{std::min(a.x, b.x), std::min(a.z, b.z)}, hi{std::max(a.x, b.x), std::max(a.z, b.z)};
    // The ship keeps clear of the screen's edges, where what comes in is not yet seen.
    field_.min = lo + Vector2{1.2f, 1.6f};
    field_.max = hi - Vector2{1.2f, 1.6f};
    field_.seen.clear();
    nextTracks_.clear();
    for (GameObject* g : live_) {
        pilot::Kind kind;
        if (!g->activeInHierarchy() || !kindOf(*g, kind)) continue;
        const Collider* c = g->getComponent<Collider>();
        if (!c || !c->enabled()) continue;
        const Bounds box = c->bounds();
        const Vector2 at{box.center.x, box.center.z}, half{box.extents.x, box.extents.z};
        if (!overlaps(at, half, lo, hi)) continue;
        const uint64_t key = keyOf(*g);
        const Vector2 velocity = velocityOf(key, at, frame);
        if (skill_ == PilotSkill::Casual) {
            // Now and then a pickup goes unnoticed, for as long as it stays.
            if (kind == pilot::Kind::Pickup && pilot::mix(key ^ seed_) % 100 < kMissedPickupPercent) continue;
            field_.seen.push_back({kind, at + misjudge(key), half, velocity});
            continue;
        }
        field_.seen.push_back({kind, at, half, velocity});
    }
    std::sort(nextTracks_.begin(), nextTracks_.end(), [](const Track& x, const Track& y) { return x.key < y.key; });
    tracks_.swap(nextTracks_);
    gatherBeams(frame, lo, hi);
}

void Autopilot::gatherBeams(long long frame, Vector2 lo, Vector2 hi) {
    // Looking through every object's parts is dear; beams come with their objects, so a look now and then finds them.
    constexpr long long kBeamSearchFrames = 10;
    if (frame - beamsFound_ >= kBeamSearchFrames) {
        beamsFound_ = frame;
        beams_.clear();
        glows_.clear();
        for (GameObject* g : live_) {
            if (harmless(*g) || !g->activeInHierarchy()) continue;
            if (LineRenderer* l = g->getComponent<LineRenderer>()) beams_.push_back(l);
            if (const Renderer* r = g->getComponent<Renderer>(); r && r->art == kRipperBeamGlowArt) glows_.push_back(g);
        }
    }
    // A swelling glow: the beam will run from it straight down the screen, toward the ship's side.
    constexpr float kGlowSeen = 0.05f, kBeamHalf = 1.0f, kBeamLength = 60.0f;
    for (const Ref<GameObject>& ref : glows_) {
        const GameObject* g = ref.get();
        if (!g || !g->activeInHierarchy() || g->transform().localScale().y < kGlowSeen) continue;
        const Vector3 p = g->transform().position();
        const Vector2 from{p.x, p.z};
        field_.seen.push_back({pilot::Kind::Beam, from, {kBeamHalf, kBeamHalf}, {}, from - field_.forward * kBeamLength});
    }
    for (const Ref<LineRenderer>& ref : beams_) {
        const LineRenderer* l = ref.get();
        if (!l || !l->isActiveAndEnabled() || l->positionCount() < 2) continue;
        // A strand hurts from its first frame, while it is still growing from nothing.
        constexpr float kThinnest = 0.4f;
        const float half = std::max(kThinnest, 0.5f * std::max(l->startWidth, l->endWidth) * l->widthMultiplier);
        const Transform& t = l->gameObject().transform();
        for (int i = 0; i + 1 < l->positionCount(); ++i) {
            const Vector3 a = l->useWorldSpace ? l->getPosition(i) : t.transformPoint(l->getPosition(i));
            const Vector3 b = l->useWorldSpace ? l->getPosition(i + 1) : t.transformPoint(l->getPosition(i + 1));
            const Vector2 from{a.x, a.z}, to{b.x, b.z};
            const Vector2 mid = (from + to) * 0.5f;
            const Vector2 span{std::fabs(to.x - from.x) * 0.5f + half, std::fabs(to.y - from.y) * 0.5f + half};
            if (!overlaps(mid, span, lo, hi)) continue;
            field_.seen.push_back({pilot::Kind::Beam, from, {half, half}, {}, to});
        }
    }
}

bool Autopilot::steer(GameObject& ship, long long frame) {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const Vector3 p = ship.transform().position();
    const Vector3 onScreen = camera->worldToViewportPoint(p);
    if (onScreen.x < 0 || onScreen.x > 1 || onScreen.y < 0 || onScreen.y > 1) return false;

    field_.ship = {p.x, p.z};
    if (const Collider* hull = ship.getComponent<Collider>()) {
        const Bounds b = hull->bounds();
        field_.shipHalf = {b.extents.x, b.extents.z};
    }
    if (camera->rolledToLandscape()) {
        // The ship's nose points against its forward axis; it says which way a landscape stage runs.
        const Vector3 nose = ship.transform().forward() * -1.0f;
        if (std::fabs(nose.x) > 0.3f) field_.forward = {nose.x > 0 ? 1.0f : -1.0f, 0};
        else if (field_.forward.x == 0) field_.forward = {1, 0};
    } else {
        field_.forward = {0, 1};
    }
    gather(*camera, frame);
    if (skill_ == PilotSkill::Casual) seeLate(frame);

    Vector2 destination = pilot::chooseDestination(field_);
    if (skill_ == PilotSkill::Casual) {
        // The aim wanders: a new error every half second.
        if (frame % 30 == 0) aimError_ = Vector2{draw(), draw()} * kAimError;
        destination = destination + aimError_;
        destination = {std::clamp(destination.x, field_.min.x, field_.max.x),
                       std::clamp(destination.y, field_.min.y, field_.max.y)};
    }
    const Vector2 rest = field_.ship - field_.forward * kFingerLead;
    Vector2 step = destination - field_.forward * kFingerLead - rest;
    if (const float m = step.magnitude(); m > kFingerReach) step = step * (kFingerReach / m);
    const Vector2 finger = rest + step;
    const Vector3 s = camera->worldToScreenPoint({finger.x, kFlyingHeight, finger.y});
    if (!steering_) {
        Input::fingerDown(0, {s.x, s.y});
        steering_ = true;
    } else {
        Input::fingerMove(0, {s.x, s.y});
    }
    return true;
}

float Autopilot::draw() {
    // Between -1 and 1, from the pilot's own stream: the game's random numbers are left alone.
    noise_ += 0x9E3779B97F4A7C15ull;
    return static_cast<float>(pilot::mix(noise_) >> 40) / static_cast<float>(1ull << 23) - 1.0f;
}

Vector2 Autopilot::misjudge(uint64_t key) const {
    // Each object is misjudged its own way and keeps it: a person's error is a bias, not a flicker.
    const uint64_t h = pilot::mix(key ^ (seed_ * 0xD1B54A32D192ED03ull));
    const auto unit = [](uint64_t bits) { return static_cast<float>(bits & 0xFFFF) / 32767.5f - 1.0f; };
    return Vector2{unit(h), unit(h >> 16)} * kDodgeError;
}

void Autopilot::seeLate(long long frame) {
    // Today's field goes into the ring; the one seen a reaction time ago is what the pilot acts on. Until the field
    // has been in view that long, nothing is seen yet.
    if (frame != seenLast_ + 1) seenSince_ = frame;
    seenLast_ = frame;
    const size_t n = seenBefore_.size();
    seenBefore_[static_cast<size_t>(frame) % n] = field_.seen;
    if (frame - seenSince_ < kReactionFrames) field_.seen.clear();
    else field_.seen = seenBefore_[static_cast<size_t>(frame - kReactionFrames) % n];
}

void Autopilot::menus(long long frame) {
    if (frame - sceneSince_ < 20 || frame - lastTap_ < 20) return;
    // A look at the screen every few frames is as quick as a player reads it, and reading it is dear.
    constexpr long long kLookFrames = 4;
    if (frame % kLookFrames != 0) return;
    visibleUi(ui_);
    const float height = static_cast<float>(Screen::height());
    if (const UiElement* e = pilot::chooseButton(ui_, difficulty_, memory_, frame)) {
        memory_.taps.emplace_back(e->text, frame);
        tap({e->x + e->w / 2, height - (e->y + e->h / 2)}, frame);
        return;
    }
    // A screen that waits for a gesture (a door, a banner, a cutscene, the results, the lever) gets one now and then,
    // where no button is: a double tap, which any tap would also do, and a swipe, in turn.
    if (frame - sceneSince_ < kSkipFrames || frame - lastTap_ < kSkipFrames) return;
    const float width = static_cast<float>(Screen::width());
    for (const Vector2 top : {Vector2{width / 2, height / 2}, Vector2{width / 2, height * 0.15f},
                              Vector2{width / 2, height * 0.85f}}) {
        const bool onButton = std::any_of(ui_.begin(), ui_.end(), [&](const UiElement& e) {
            return e.interactable && top.x >= e.x && top.x <= e.x + e.w && top.y >= e.y && top.y <= e.y + e.h;
        });
        if (!onButton) {
            const Vector2 at{top.x, height - top.y};
            if (waits_++ % 2 == 0) doubleTap(at, frame);
            else swipe(at - Vector2{0, height * 0.15f}, at + Vector2{0, height * 0.15f}, frame);
            return;
        }
    }
}
