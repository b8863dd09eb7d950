/*
 * Turns the live scene into one DrawList per call of build. The camera's view is cached in a
 * projector, world components are gathered and sorted into drawing order, and their looks,
 * particles, trails and lines are projected to canvas pixels; then canvases and finally the
 * immediate GUI are appended, so later commands lie on top. Art from the world and from UI images
 * passes through the same drawArt and drawShape, with a ShapeMap deciding where local points land.
 * The helpers share scratch vectors held as members, so a shape must be finished before the next
 * starts.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MotionBlend.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/presentation/LineRenderer.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/Renderer.h"
#include "engine/presentation/TrailRenderer.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kCircleSegments = 20;
constexpr int kDiscSegments = 8;     // a particle's disc, small on screen
constexpr int kMaxDiscSegments = 40; // a big one stays round: a segment every few pixels of its rim
constexpr float kDiscPixelsPerSegment = 6;
constexpr float kGlowMid = 0.4f;      // the inner ring takes this share of the halo's width
constexpr float kGlowMidAlpha = 0.45f; // and fades to this share of its alpha
constexpr float kFlashWash = 0.85f;    // a full hit flash leaves a trace of the look's own colours

// Positive when b lies counter-clockwise of a with y up; triangulate builds its area, corner and
// inside tests on this sign.
float cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// A vector too short to have a direction becomes zero instead of being divided by almost nothing;
// strip tests for that zero.
Vector2 normalized(Vector2 v) {
    float m = v.magnitude();
    return m > 1e-6f ? v * (1.0f / m) : Vector2{};
}

// A "_Blend" below 1 is the damage flash; reduced flashes keep only part of its wash toward white.
float flashBlend(const Material& m) {
    // With _Blend 0.2 and a flash strength of 0.5 the result is 1 - 0.8 * 0.5 = 0.6, a wash of 0.4
    // instead of 0.8.
    const float b = Mathf::clamp01(m.getFloat("_Blend"));
    return 1.0f - (1.0f - b) * Preferences::current().flashStrength();
}

// A red tint and the damage flash must show: the material colour multiplies the shape, and a "_Blend"
// below 1 washes it toward white.
Color shade(Color c, const Material* m, bool tinted, bool flashesWhite) {
    if (!m) return c;
    if (tinted && flashesWhite) {
        // The darkest channel tells how far the tint is from white: (1, 0.3, 0.3) gives 0.7, so at
        // full flash strength the shape moves 0.85 * 0.7 = 0.595 of the way. The target carries
        // the shape's own alpha, so only the colour changes.
        const float away = 1.0f - std::min({m->color.r, m->color.g, m->color.b});
        c = Color::lerp(c, Color{1, 1, 1, c.a}, kFlashWash * away * Preferences::current().flashStrength());
    } else if (tinted) {
        c = c * m->color;
    }
    if (m->hasFloat("_Blend")) {
        // Pulls the three channels toward 1 and leaves alpha alone: a channel of 0.2 at b = 0.5
        // becomes 0.6.
        float b = flashBlend(*m);
        c.r = 1.0f + (c.r - 1.0f) * b;
        c.g = 1.0f + (c.g - 1.0f) * b;
        c.b = 1.0f + (c.b - 1.0f) * b;
    }
    return c;
}

// Ear clipping of a simple polygon of either winding; `work` and `out` are caller scratch.
void triangulate(const std::vector<Vector2>& p, std::vector<int>& work, std::vector<int>& out) {
    // The result holds indices into p, three per triangle and n - 2 triangles in total; fewer than
    // three points leave it empty.
    out.clear();
    const int n = static_cast<int>(p.size());
    if (n < 3) return;
    work.clear();
    float area = 0;
    for (int i = 0; i < n; ++i) {
        work.push_back(i);
        area += cross(p[static_cast<size_t>(i)], p[static_cast<size_t>((i + 1) % n)]);
    }
    // The sum is twice the signed area, negative for clockwise order. Reversing the index list
    // rather than the points lets the corner tests below assume one winding and keeps the indices
    // valid for the caller's vertices.
    if (area < 0) std::reverse(work.begin(), work.end());
    auto at = [&](int i) { return p[static_cast<size_t>(i)]; };
    int guard = 4 * n;
    while (work.size() > 3 && guard-- > 0) {
        const int m = static_cast<int>(work.size());
        bool clipped = false;
        for (int i = 0; i < m && !clipped; ++i) {
            int a = work[static_cast<size_t>((i + m - 1) % m)], b = work[static_cast<size_t>(i)],
                c = work[static_cast<size_t>((i + 1) % m)];
            Vector2 pa = at(a), pb = at(b), pc = at(c);
            if (cross(pb - pa, pc - pb) <= 0) continue; // reflex or flat corner
            bool empty = true;
            for (int j = 0; j < m && empty; ++j) {
                int q = work[static_cast<size_t>(j)];
                if (q == a || q == b || q == c) continue;
                Vector2 pq = at(q);
                // Only a point strictly inside blocks the ear; one lying on an edge does not.
                if (cross(pb - pa, pq - pa) > 0 && cross(pc - pb, pq - pb) > 0 && cross(pa - pc, pq - pc) > 0)
                    empty = false;
            }
            if (!empty) continue;
            out.push_back(a);
            out.push_back(b);
            out.push_back(c);
            work.erase(work.begin() + i);
            clipped = true;
        }
        if (!clipped) break; // self-touching outline: fan the rest
    }
    // Also emits the last triangle: a square loses one ear above, and its remaining three corners
    // make the second.
    for (size_t k = 1; k + 1 < work.size(); ++k) {
        out.push_back(work[0]);
        out.push_back(work[k]);
        out.push_back(work[k + 1]);
    }
}
} // namespace

// ---------------------------------------------------------------- projection

void SceneRenderer::Projector::setUp(const Camera& cam) {
    // toCanvas and pixelsPerUnit read only the values copied here, so this must run before
    // anything in the world is drawn. The camera uses its drawn pose, as drawRenderer and
    // drawParticles do for their objects.
    const Transform& t = cam.gameObject().transform();
    position = MotionBlend::drawnPosition(t);
    inverseRotation = MotionBlend::drawnRotation(t).inverse();
    orthographic = cam.orthographic;
    halfHeight = cam.orthographicSize;
    tanHalfFov = std::tan(cam.fieldOfView * 0.5f * Mathf::Deg2Rad);
    aspect = cam.aspect();
    width = static_cast<float>(Screen::width());
    height = static_cast<float>(Screen::height());
}

Vector2 SceneRenderer::Projector::toCanvas(Vector3 world) const {
    Vector3 v = inverseRotation * (world - position);
    // Half the visible height at the point's depth. The floor on v.z keeps that depth positive for
    // a point level with or behind the camera.
    float halfH = orthographic ? halfHeight : std::max(1e-5f, v.z) * tanHalfFov;
    float halfW = halfH * aspect;
    // Viewport coordinates run from 0 to 1 starting at the bottom left, while the canvas counts y
    // downward, hence the flip below. With halfHeight 10 and height 1920, a point 5 units above
    // the centre gets vy 0.75 and lands at y = 480.
    float vx = v.x / halfW * 0.5f + 0.5f;
    float vy = v.y / halfH * 0.5f + 0.5f;
    return {vx * width, height - vy * height};
}

float SceneRenderer::Projector::pixelsPerUnit(Vector3 world) const {
    float halfH = halfHeight;
    if (!orthographic) {
        Vector3 v = inverseRotation * (world - position);
        halfH = std::max(1e-5f, v.z) * tanHalfFov;
    }
    // The view is 2 * halfH units high: 1920 pixels over 20 units is 96 per unit.
    return halfH > 0 ? height / (2.0f * halfH) : 0.0f;
}

Vector3 SceneRenderer::ObjectPose::apply(Vector2 local) const {
    // An art point (x, z) travels in a Vector2, so local.y feeds z here, and scale.y plays no
    // part.
    return position + rotation * Vector3{local.x * scale.x, 0.0f, local.y * scale.z};
}

Vector2 SceneRenderer::ShapeMap::map(Vector2 local) const {
    // In a UI rectangle one local unit is the full width or height, so (0.5, 0.5) is the top right
    // corner. The world branch adds shift before the pose, so a scrolled look's slide is scaled
    // and turned with it.
    if (ui) return {cx + local.x * w, cy - local.y * h};
    return proj->toCanvas(pose.apply(local + shift));
}

float SceneRenderer::ShapeMap::pixelsPerUnit() const {
    // A halo's width needs one number for two axes: the shorter side in the UI, the larger scale
    // in the world. fabs keeps it positive for a mirrored object.
    if (ui) return std::min(w, h);
    return proj->pixelsPerUnit(pose.position) * std::max(std::fabs(pose.scale.x), std::fabs(pose.scale.z));
}

// ---------------------------------------------------------------- frame

SceneRenderer::SceneRenderer() {
    // These buffers are cleared but not freed between frames, so they keep their capacity. A
    // 64-corner outline makes 62 triangles, or 186 indices, which fits the 192 of tris_.
    objects_.reserve(1024);
    items_.reserve(1024);
    canvases_.reserve(16);
    order_.reserve(64);
    local_.reserve(64);
    canvas_.reserve(64);
    ears_.reserve(64);
    tris_.reserve(192);
    stripPts_.reserve(128);
    stripWidths_.reserve(128);
    stripColors_.reserve(128);
}

void SceneRenderer::build(DrawList& out) {
    out.clear();
    Camera* cam = Camera::main();
    // drawUi reads this: without a camera proj_ is not set up for the frame, so world canvases are
    // skipped while screen canvases and the GUI are still drawn.
    haveCamera_ = cam != nullptr;
    out.background = cam ? cam->backgroundColor : Color{0, 0, 0, 1};
    out.sceneryOnly = cam && cam->sceneryOnly;
    if (cam) {
        proj_.setUp(*cam);
        collectWorld();
        for (const WorldItem& it : items_) {
            // collectWorld set type from the component's dynamic type, so these static casts match
            // it. For type 0 art is never null, because a renderer whose look isn't found is not
            // collected. A new kind of item needs a branch in both places.
            switch (it.type) {
            case 0: drawRenderer(out, *static_cast<Renderer*>(it.component), *it.art); break;
            case 1: drawParticles(out, *static_cast<ParticleSystem*>(it.component)); break;
            case 2: drawTrail(out, *static_cast<TrailRenderer*>(it.component)); break;
            default: drawLine(out, *static_cast<LineRenderer*>(it.component)); break;
            }
        }
    }
    drawUi(out);
    drawGui(out);
    out.end();
}

void SceneRenderer::collectWorld() {
    objects_.clear();
    items_.clear();
    Runtime::get().liveObjects(objects_);
    uint32_t seq = 0;
    for (GameObject* g : objects_) {
        if (!g->activeInHierarchy()) continue;
        for (const auto& up : g->components()) {
            Component* c = up.get();
            if (!c->alive() || !c->enabled()) continue;
            WorldItem it{0, 0, 0, 0, 0, c, nullptr};
            if (auto* r = dynamic_cast<Renderer*>(c)) {
                it.order = r->sortingOrder;
                it.art = ArtLibrary::find(r->art);
                if (!it.art) {
                    // An empty name is skipped silently; only a name that finds nothing is
                    // reported.
                    if (!r->art.empty()) reportMissingArt(r->art);
                    continue;
                }
                it.layer = it.art->layer;
                it.type = 0;
            } else if (dynamic_cast<ParticleSystem*>(c)) {
                it.type = 1;
            } else if (dynamic_cast<TrailRenderer*>(c)) {
                it.type = 2;
            } else if (dynamic_cast<LineRenderer*>(c)) {
                it.type = 3;
            } else {
                continue;
            }
            // Numbers the collected items without repeats. As the last key of the sort it leaves
            // no ties, so std::sort, which is not stable, still gives a definite order.
            it.seq = seq++;
            it.height = g->transform().position().y;
            if (it.type == 3) {
                // A world-space line need not lie near its object, so the mean height of its
                // points ranks it: heights 1 and 3 give 2. A line without points keeps the
                // object's height, which also avoids dividing by zero.
                const auto* l = static_cast<LineRenderer*>(c);
                const auto& ps = l->positions();
                if (!ps.empty() && l->useWorldSpace) {
                    float y = 0;
                    for (const Vector3& p : ps) y += p.y;
                    it.height = y / static_cast<float>(ps.size());
                }
            }
            items_.push_back(it);
        }
    }
    // Height comes first, so the lowest is drawn first; sortingOrder decides only between exactly
    // equal heights, and the art's layer only after that. An object 0.001 higher covers a lower
    // one whatever their sorting orders are.
    std::sort(items_.begin(), items_.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.height != b.height) return a.height < b.height;
        if (a.order != b.order) return a.order < b.order;
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.seq < b.seq;
    });
}

void SceneRenderer::reportMissingArt(const std::string& name) {
    Log::warningOnce({"Unknown art '", name, "'; the renderer draws nothing"});
}

// ---------------------------------------------------------------- art

void SceneRenderer::drawRenderer(DrawList& out, Renderer& r, const Art& art) {
    const Transform& t = r.gameObject().transform();
    ShapeMap map;
    map.pose = {MotionBlend::drawnPosition(t), MotionBlend::drawnRotation(t), t.lossyScale()};
    map.proj = &proj_;
    const Material* mat = r.materials.empty() ? nullptr : &r.materials.front();
    Vector2 offset = mat ? mat->mainTextureOffset : Vector2{};
    // A zero tileSize marks a look that does not scroll. It is drawn once, and for a glare the
    // flash strength goes in as the tint's alpha, which dims fills and halos alike.
    if (art.tileSize.x == 0 && art.tileSize.y == 0) {
        const float alpha = r.flash ? Preferences::current().flashStrength() : 1.0f;
        drawArt(out, art, map, mat, Color{1, 1, 1, alpha}, DrawKind::Shape, &r.gameObject());
        return;
    }
    // A scrolling layer slides by its texture offset and is drawn again one repeat further on,
    // so the pair always covers the layer's own extent.
    float sx = -Mathf::repeat(offset.x, 1.0f) * art.tileSize.x;
    // repeat brings the offset into the range from 0 to 1, so the slide is never more than one
    // tile back. An offset of 0.25 with a tile of 40 gives -10, and the two copies sit at -10 and
    // 30.
    float sz = -Mathf::repeat(offset.y, 1.0f) * art.tileSize.y;
    for (int ix = 0; ix < (art.tileSize.x > 0 && sx != 0 ? 2 : 1); ++ix)
        for (int iz = 0; iz < (art.tileSize.y > 0 && sz != 0 ? 2 : 1); ++iz) {
            // Must be set before markLayer, which reads the layer's origin through the map.
            map.shift = {sx + static_cast<float>(ix) * art.tileSize.x, sz + static_cast<float>(iz) * art.tileSize.y};
            const bool layer = markLayer(out, art, map, mat);
            drawArt(out, art, map, mat, Color{1, 1, 1, 1}, DrawKind::Shape, &r.gameObject());
            if (layer) out.endLayer();
        }
}

bool SceneRenderer::markLayer(DrawList& out, const Art& art, const ShapeMap& map, const Material* mat) {
    // Only a map that is affine over the look (an orthographic camera) draws the same pixels wherever it lands.
    if (!proj_.orthographic) return false;
    DrawLayer l;
    l.art = &art;
    // Three mapped points describe the affine map: where local (0, 0) lands, and how far one unit
    // along x and along z moves from there.
    l.origin = map.map({0, 0});
    l.axisX = map.map({1, 0}) - l.origin;
    l.axisZ = map.map({0, 1}) - l.origin;
    if (mat) {
        l.color = mat->color;
        // The same value shade applies, so the recorded blend agrees with the colours of the
        // vertices.
        if (mat->hasFloat("_Blend")) l.blend = flashBlend(*mat);
    }
    out.beginLayer(l);
    return true;
}

void SceneRenderer::drawArt(DrawList& out, const Art& art, const ShapeMap& map, const Material* mat, Color tint,
                            DrawKind kind, const GameObject* src) {
    // drawShape passes this on to shade, so it must be set before the loops below.
    flashesWhite_ = art.tintFlashesWhite;
    // Every halo first, so a shape's glow never covers its neighbours.
    bool anyGlow = false;
    for (const ArtShape& s : art.shapes) anyGlow |= s.glow.a > 0 && s.glowWidth > 0;
    if (anyGlow) {
        out.begin(DrawKind::Glow, DrawBlend::Additive, src);
        for (const ArtShape& s : art.shapes) drawShape(out, s, map, mat, tint, true);
    }
    out.begin(kind, DrawBlend::Alpha, src);
    for (const ArtShape& s : art.shapes) drawShape(out, s, map, mat, tint, false);
    out.end();
}

// Builds the outline in local_, maps it point by point to canvas_, then emits either the halo or
// the filled body. Because the two vectors keep the same order, triangles found in local units
// also fit the canvas vertices.
void SceneRenderer::drawShape(DrawList& out, const ArtShape& s, const ShapeMap& map, const Material* mat, Color tint,
                              bool glowPass) {
    if (glowPass && (s.glow.a <= 0 || s.glowWidth <= 0)) return;
    // Outline in local units.
    local_.clear();
    if (s.kind == ArtShape::Kind::Circle) {
        if (s.points.empty() || s.radius <= 0) return;
        Vector2 c = s.points[0];
        for (int i = 0; i < kCircleSegments; ++i) {
            float a = 2.0f * Mathf::PI * static_cast<float>(i) / kCircleSegments;
            local_.push_back({c.x + std::cos(a) * s.radius, c.y + std::sin(a) * s.radius});
        }
    } else if (s.kind == ArtShape::Kind::Polyline) {
        // A ribbon of the given width around the path, as an outline: one side out, the other back.
        const size_t n = s.points.size();
        if (n < 2) return;
        float hw = s.radius * 0.5f;
        for (int side = 0; side < 2; ++side) {
            for (size_t k = 0; k < n; ++k) {
                size_t i = side == 0 ? k : n - 1 - k;
                // An end point stands in for its missing neighbour, so its normal follows the one
                // segment it has. n path points give 2n outline points; a width of 0.2 puts them
                // 0.1 to either side.
                Vector2 prev = s.points[i > 0 ? i - 1 : i], next = s.points[i + 1 < n ? i + 1 : i];
                Vector2 d = normalized(next - prev);
                Vector2 nrm{-d.y, d.x};
                local_.push_back(s.points[i] + nrm * (side == 0 ? hw : -hw));
            }
        }
    } else {
        if (s.points.size() < 3) return;
        local_.assign(s.points.begin(), s.points.end());
    }

    // The returns above leave at least three points in local_, so the first one exists.
    float minZ = local_[0].y, maxZ = local_[0].y;
    for (Vector2 p : local_) minZ = std::min(minZ, p.y), maxZ = std::max(maxZ, p.y);

    canvas_.clear();
    for (Vector2 p : local_) canvas_.push_back(map.map(p));

    if (glowPass) {
        Color g = shade(s.glow, mat, s.tinted, flashesWhite_) * tint;
        // These vertices carry the full glow colour and get no triangles here; glowRing finds them
        // from this index and uses them as its inner edge.
        size_t first = out.vertices().size();
        for (Vector2 p : canvas_) out.addVertex(p, g);
        glowRing(out, first, canvas_.size(), g, s.glowWidth * map.pixelsPerUnit());
        return;
    }

    Color from = shade(s.fill, mat, s.tinted, flashesWhite_) * tint;
    Color to = shade(s.gradient ? s.fillTo : s.fill, mat, s.tinted, flashesWhite_) * tint;
    if (from.a <= 0 && to.a <= 0) return;
    int base = static_cast<int>(out.vertices().size());
    float span = maxZ - minZ;
    for (size_t i = 0; i < canvas_.size(); ++i) {
        // Runs from 0 at the lowest z to 1 at the highest: with z from -1 to 3, a point at z = 0
        // gets 0.25. An outline with no extent in z stays at 0 instead of dividing by zero.
        float t = span > 1e-6f ? (local_[i].y - minZ) / span : 0.0f;
        out.addVertex(canvas_[i], s.gradient ? Color::lerp(from, to, t) : from);
    }
    // The triangle indices start at 0 for this outline; adding base turns them into indices of the
    // whole list.
    triangulate(local_, ears_, tris_);
    for (size_t i = 0; i + 2 < tris_.size(); i += 3)
        out.addTriangle(base + tris_[i], base + tris_[i + 1], base + tris_[i + 2]);
}

// Pushes two rings away from the outline's mean point and joins them with four triangles per edge.
// For a width of 10 pixels the middle ring lies 4 out with 0.45 of the alpha, and the outer one 10
// out with none.
void SceneRenderer::glowRing(DrawList& out, size_t first, size_t count, Color glow, float widthPx) {
    if (count < 2 || widthPx <= 0.05f) return;
    Vector2 c{};
    for (size_t i = 0; i < count; ++i) c = c + out.vertices()[first + i].position;
    c = c * (1.0f / static_cast<float>(count));
    Color mid = glow.withAlpha(glow.a * kGlowMidAlpha), outer = glow.withAlpha(0);
    int base = static_cast<int>(first);
    int midBase = static_cast<int>(out.vertices().size());
    for (size_t i = 0; i < count; ++i) {
        // Taken by value, because addVertex may grow the vector and move its elements.
        Vector2 p = out.vertices()[first + i].position;
        Vector2 d = normalized(p - c);
        out.addVertex(p + d * (widthPx * kGlowMid), mid);
        out.addVertex(p + d * widthPx, outer);
    }
    const int n = static_cast<int>(count);
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        int in0 = base + i, in1 = base + j;
        // The new vertices alternate between middle and outer ring, so point i has its pair at
        // midBase + 2 * i; j wraps to 0 to close the ring.
        int m0 = midBase + 2 * i, m1 = midBase + 2 * j;
        int o0 = m0 + 1, o1 = m1 + 1;
        out.addTriangle(in0, m0, m1);
        out.addTriangle(in0, m1, in1);
        out.addTriangle(m0, o0, o1);
        out.addTriangle(m0, o1, m1);
    }
}

// ---------------------------------------------------------------- particles, trails, lines

void SceneRenderer::drawParticles(DrawList& out, ParticleSystem& ps) {
    if (ps.particles().empty()) return;
    const Transform& t = ps.gameObject().transform();
    ObjectPose pose{MotionBlend::drawnPosition(t), MotionBlend::drawnRotation(t), t.lossyScale()};
    out.begin(DrawKind::Particles, ps.additive ? DrawBlend::Additive : DrawBlend::Alpha, &ps.gameObject());
    for (const ParticleSystem::Particle& p : ps.particles()) {
        float life = p.lifetime > 0 ? Mathf::clamp01(p.age / p.lifetime) : 1.0f;
        Color col = Color::lerp(ps.startColor, ps.endColor, life);
        if (ps.flash) col.a *= Preferences::current().flashStrength();
        if (col.a <= 0) continue;
        Vector3 world = ps.worldSpace ? p.position
                                      : pose.position + pose.rotation * Vector3::scale(pose.scale, p.position);
        // size is a diameter, and the radius never falls below one pixel. The radius also sets the
        // segment count: 120 pixels give 20, 30 give 5 raised to 8, and 300 give 50 cut to 40.
        float r = std::max(1.0f, p.size * 0.5f * proj_.pixelsPerUnit(world));
        Vector2 c = proj_.toCanvas(world);
        // A bright core fading to its rim, then a halo out to twice the radius.
        const int segments =
            std::clamp(static_cast<int>(r / kDiscPixelsPerSegment), kDiscSegments, kMaxDiscSegments);
        int centre = out.addVertex(c, col);
        int ring = static_cast<int>(out.vertices().size());
        Color rim = col.withAlpha(col.a * 0.7f), halo = col.withAlpha(0);
        for (int i = 0; i < segments; ++i) {
            float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
            Vector2 d{std::cos(a), std::sin(a)};
            out.addVertex(c + d * r, rim);
            out.addVertex(c + d * (2.0f * r), halo);
        }
        for (int i = 0; i < segments; ++i) {
            int j = (i + 1) % segments;
            // Rim and halo vertices alternate from ring onward; a segment takes one triangle for
            // the core and two for the halo band.
            int r0 = ring + 2 * i, r1 = ring + 2 * j;
            out.addTriangle(centre, r0, r1);
            out.addTriangle(r0, r0 + 1, r1 + 1);
            out.addTriangle(r0, r1 + 1, r1);
        }
    }
    out.end();
}

// Lays a ribbon along pts inside a command the caller has already opened. widths and colors are
// read at the same indices, so they need an entry for each point; widths are full widths in
// pixels.
void SceneRenderer::strip(DrawList& out, const std::vector<Vector2>& pts, const std::vector<float>& widths,
                          const std::vector<Color>& colors) {
    const size_t n = pts.size();
    if (n < 2) return;
    Vector2 lastNormal{1, 0};
    int base = static_cast<int>(out.vertices().size());
    for (size_t i = 0; i < n; ++i) {
        // The direction runs from the previous point to the next, which shares a bend between both
        // sides. Where those two coincide there is no direction, and the last normal is reused so
        // the ribbon keeps its width.
        Vector2 d = normalized(pts[i + 1 < n ? i + 1 : i] - pts[i > 0 ? i - 1 : i]);
        Vector2 nrm = (d.x == 0 && d.y == 0) ? lastNormal : Vector2{-d.y, d.x};
        lastNormal = nrm;
        float hw = std::max(0.0f, widths[i]) * 0.5f;
        out.addVertex(pts[i] + nrm * hw, colors[i]);
        out.addVertex(pts[i] - nrm * hw, colors[i]);
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        int a = base + static_cast<int>(2 * i);
        out.addTriangle(a, a + 1, a + 3);
        out.addTriangle(a, a + 3, a + 2);
    }
}

void SceneRenderer::drawTrail(DrawList& out, TrailRenderer& t) {
    const auto& pts = t.points();
    // One stored point is enough, since the object's current position is added as the last. Ages
    // are divided by time, so it must be positive.
    if (pts.empty() || t.time <= 0) return;
    stripPts_.clear();
    stripWidths_.clear();
    stripColors_.clear();
    const Transform& at = t.gameObject().transform();
    Vector3 head = MotionBlend::drawnPosition(at);
    // The points were laid where the object really was; drawn, it lags its steps, and its trail lags with it
    // rather than poking out ahead.
    const Vector3 lag = head - at.position();
    float ppu = proj_.pixelsPerUnit(head);
    auto add = [&](Vector3 w, float age) {
        float k = Mathf::clamp01(age / t.time); // 0 at the object, 1 at the oldest end
        stripPts_.push_back(proj_.toCanvas(w));
        // With widths 0.15 and 0, a point at half the trail's time and 96 pixels per unit is 0.075
        // * 96 = 7.2 pixels wide.
        stripWidths_.push_back((t.startWidth + (t.endWidth - t.startWidth) * k) * ppu);
        stripColors_.push_back(Color::lerp(t.startColor, t.endColor, k));
    };
    for (const TrailRenderer::Point& p : pts) add(p.position + lag, p.age);
    add(head, 0);
    out.begin(DrawKind::Trail, DrawBlend::Additive, &t.gameObject());
    strip(out, stripPts_, stripWidths_, stripColors_);
    out.end();
}

void SceneRenderer::drawLine(DrawList& out, LineRenderer& l) {
    const auto& ps = l.positions();
    // Two points are the least that make a ribbon, and they keep n - 1 below from being zero.
    if (ps.size() < 2) return;
    const Transform& t = l.gameObject().transform();
    stripPts_.clear();
    stripWidths_.clear();
    stripColors_.clear();
    const size_t n = ps.size();
    for (size_t i = 0; i < n; ++i) {
        Vector3 w = l.useWorldSpace ? ps[i] : t.transformPoint(ps[i]);
        float k = static_cast<float>(i) / static_cast<float>(n - 1);
        stripPts_.push_back(proj_.toCanvas(w));
        // Measured at each point, so under a perspective camera a line narrows with distance.
        stripWidths_.push_back((l.startWidth + (l.endWidth - l.startWidth) * k) * l.widthMultiplier *
                               proj_.pixelsPerUnit(w));
        stripColors_.push_back(l.colorGradient.evaluate(k));
    }
    bool visible = false;
    for (float w : stripWidths_) visible |= w > 0.0f;
    if (!visible) return;
    DrawBlend blend = l.additive ? DrawBlend::Additive : DrawBlend::Alpha;
    out.begin(DrawKind::Line, blend, &l.gameObject());
    if (l.additive) {
        // A soft wide sheath around a glowing beam.
        for (size_t i = 0; i < n; ++i) {
            // The sheath borrows the scratch vectors, and the factors are divided out again for
            // the core. A 10 pixel beam is first drawn 26 wide at 0.3 of its alpha.
            stripWidths_[i] *= 2.6f;
            stripColors_[i].a *= 0.3f;
        }
        strip(out, stripPts_, stripWidths_, stripColors_);
        for (size_t i = 0; i < n; ++i) {
            stripWidths_[i] /= 2.6f;
            stripColors_[i].a /= 0.3f;
        }
    }
    strip(out, stripPts_, stripWidths_, stripColors_);
    out.end();
}

// ---------------------------------------------------------------- UI

void SceneRenderer::drawUi(DrawList& out) {
    canvases_.clear();
    Runtime::get().findObjectsOfType<Canvas>(canvases_);
    // A canvas inside another canvas is drawn with its parent's tree.
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [](Canvas* c) {
                                       // The search starts at the parent, so a canvas cannot be
                                       // dropped for finding itself.
                                       const Transform* p = c->gameObject().transform().parent();
                                       return !c->enabled() || (p && p->gameObject().getComponentInParent<Canvas>());
                                   }),
                    canvases_.end());
    // Insertion sort: stable like the scene order, and unlike std::stable_sort it needs no buffer.
    for (size_t i = 1; i < canvases_.size(); ++i)
        for (size_t j = i; j > 0 && canvases_[j - 1]->sortingOrder > canvases_[j]->sortingOrder; --j)
            std::swap(canvases_[j - 1], canvases_[j]);
    // Panels in the play field first, then the screen's own layers on top.
    if (haveCamera_)
        for (Canvas* c : canvases_)
            if (c->worldSpace) drawWorldUiTree(out, c->gameObject(), 1.0f, c->worldUnitsPerPixel);
    for (Canvas* c : canvases_) {
        if (c->worldSpace) continue;
        // Counted before the tree is drawn, so turnSince turns only what this canvas added.
        const size_t firstVertex = out.vertices().size(), firstText = out.textCount();
        drawUiTree(out, c->gameObject(), 1.0f, c->scaleFactor());
        if (c->turned) out.turnSince(firstVertex, firstText, static_cast<float>(Screen::height()));
    }
}

void SceneRenderer::drawWorldUiTree(DrawList& out, GameObject& g, float alpha, float unitsPerPixel) {
    if (!g.activeSelf()) return;
    // alpha carries the product of the groups above: 0.5 inside 0.5 draws at 0.25. At zero the
    // whole subtree is skipped.
    if (const CanvasGroup* cg = g.getComponent<CanvasGroup>(); cg && cg->enabled()) alpha *= Mathf::clamp01(cg->alpha);
    if (alpha <= 0.0f) return;
    if (const Image* img = g.getComponent<Image>(); img && img->enabled() && !img->art.empty()) {
        Color c = img->color.withAlpha(img->color.a * alpha);
        const Art* art = ArtLibrary::find(img->art);
        if (!art) {
            reportMissingArt(img->art);
        } else if (c.a > 0) {
            Vector2 size{100, 100};
            if (const RectTransform* rt = g.getComponent<RectTransform>()) size = rt->sizeDelta;
            const Transform& t = g.transform();
            ShapeMap map;
            // Art lies in the local x-z plane; a panel faces along its own z, so turn z onto y.
            Vector3 ls = t.lossyScale();
            // One local unit of art covers a full side, so the scale is the panel's size in world
            // units: 200 pixels at 0.01 units each make 2.
            map.pose = {MotionBlend::drawnPosition(t), MotionBlend::drawnRotation(t) * Quaternion::euler(-90, 0, 0),
                        Vector3{size.x * unitsPerPixel * ls.x, 1, size.y * unitsPerPixel * ls.y}};
            map.proj = &proj_;
            drawArt(out, *art, map, nullptr, c, DrawKind::UiImage, &g);
        }
    }
    for (GameObject* ch : g.transform().children()) drawWorldUiTree(out, *ch, alpha, unitsPerPixel);
}

namespace {
// A filled rectangle in screen pixels (origin top left), its corners rounded by `radius` when that shows.
void roundedRect(DrawList& out, float x, float top, float w, float h, float radius, Color c) {
    // A radius above half the shorter side would make the corner arcs overlap.
    const float r = std::min(radius, std::min(w, h) * 0.5f);
    if (r <= 0.5f) {
        out.addRect(x, top, w, h, c);
        return;
    }
    // A fan around the centre through four quarter arcs.
    int centre = out.addVertex({x + w * 0.5f, top + h * 0.5f}, c);
    int first = static_cast<int>(out.vertices().size());
    const Vector2 corners[4] = {{x + w - r, top + r}, {x + w - r, top + h - r}, {x + r, top + h - r}, {x + r, top + r}};
    constexpr int kArc = 5;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= kArc; ++i) {
            // The first corner runs from -90 to 0 degrees and each next one a quarter turn
            // further, matching the order of corners. Six points per corner make 24 on the rim.
            float a = (static_cast<float>(k) - 1.0f + static_cast<float>(i) / kArc) * Mathf::PI * 0.5f;
            out.addVertex(corners[k] + Vector2{std::cos(a), std::sin(a)} * r, c);
        }
    int last = static_cast<int>(out.vertices().size()) - 1;
    for (int i = first; i < last; ++i) out.addTriangle(centre, i, i + 1);
    out.addTriangle(centre, last, first);
}
} // namespace

// Draws an object and then its children, so they lie on top of it. Within one object the order is
// choice ring, image, slider, text. scale turns reference pixels into canvas pixels.
void SceneRenderer::drawUiTree(DrawList& out, GameObject& g, float alpha, float scale) {
    if (!g.activeSelf()) return;
    if (const CanvasGroup* cg = g.getComponent<CanvasGroup>(); cg && cg->enabled()) alpha *= Mathf::clamp01(cg->alpha);
    if (alpha <= 0.0f) return;
    // A turned canvas is laid out on the turned screen; drawUi turns what it drew back onto the canvas.
    const Canvas* canvas = g.getComponentInParent<Canvas>();
    const Vector2 screen = canvas ? canvas->layoutScreen()
                                  : Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    float x = 0, y = 0, w = screen.x, h = screen.y;
    if (const RectTransform* rt = g.getComponent<RectTransform>()) rt->layoutRect(x, y, w, h);
    // layoutRect measures y from the bottom, the draw list from the top: y = 100 and h = 200 on a
    // screen 1920 high give 1620.
    float top = screen.y - (y + h);

    if (const Button* b = g.getComponent<Button>(); b && b->enabled() && !b->interactable) {
        if (b->marksChoice) {
            // The ring hugs the button's own corners, a few reference pixels out.
            const Image* img = g.getComponent<Image>();
            const float grow = 10.0f * scale;
            // The radius grows with the margin, so ring and button corners share their centres: at
            // scale 1, a corner of 20 gets a ring of 30. The ring is drawn before the image, which
            // covers its middle.
            const float radius = (img ? img->cornerRadius * scale : 0.0f) + grow;
            out.begin(DrawKind::UiImage, DrawBlend::Alpha, &g);
            roundedRect(out, x - grow, top - grow, w + 2 * grow, h + 2 * grow, radius,
                        b->choiceRing.withAlpha(b->choiceRing.a * alpha));
            out.end();
        } else {
            // The reduced alpha is also handed to the children, so a label on the button dims with
            // it.
            alpha *= Button::kDisabledAlpha;
        }
    }

    if (const Image* img = g.getComponent<Image>(); img && img->enabled()) {
        Color c = img->color.withAlpha(img->color.a * alpha);
        if (!img->art.empty()) {
            if (const Art* art = ArtLibrary::find(img->art)) {
                ShapeMap map;
                map.ui = true;
                map.cx = x + w * 0.5f, map.cy = top + h * 0.5f, map.w = w, map.h = h;
                drawArt(out, *art, map, nullptr, c, DrawKind::UiImage, &g);
            } else {
                reportMissingArt(img->art);
            }
        } else if (c.a > 0) {
            out.begin(DrawKind::UiImage, DrawBlend::Alpha, &g);
            if (img->edgeWidth > 0 && img->edgeColor.a > 0) {
                // The edge is a larger rectangle beneath the fill, not a hollow frame, so a
                // translucent fill lets its colour through.
                const float e = img->edgeWidth * scale;
                roundedRect(out, x - e, top - e, w + 2 * e, h + 2 * e, img->cornerRadius * scale + e,
                            img->edgeColor.withAlpha(img->edgeColor.a * alpha));
            }
            roundedRect(out, x, top, w, h, img->cornerRadius * scale, c);
            out.end();
        }
    }
    if (const Slider* s = g.getComponent<Slider>(); s && s->enabled()) {
        out.begin(DrawKind::UiSliderBackground, DrawBlend::Alpha, &g);
        out.addRect(x, top, w, h, s->background.withAlpha(s->background.a * alpha));
        out.begin(DrawKind::UiSliderFill, DrawBlend::Alpha, &g);
        // At zero nothing is added, and end drops the empty fill command.
        float fw = w * Mathf::clamp01(s->normalizedValue());
        if (fw > 0) out.addRect(x, top, fw, h, s->fill.withAlpha(s->fill.a * alpha));
        out.end();
    }
    if (Text* t = g.getComponent<Text>(); t && t->enabled() && !t->text.empty()) {
        TextAlign a = t->align == Text::Align::Left ? TextAlign::Left
                      : t->align == Text::Align::Right ? TextAlign::Right
                                                       : TextAlign::Center;
        out.addText(t->fitted(w, h, scale), x, top, w, h, t->color.withAlpha(t->color.a * alpha), a, t->bold, &g);
    }
    for (GameObject* ch : g.transform().children()) drawUiTree(out, *ch, alpha, scale);
}

// ---------------------------------------------------------------- immediate GUI

void SceneRenderer::drawGui(DrawList& out) {
    const auto& quads = ImmediateGui::quads();
    // Indices are sorted instead of the quads, which leaves the GUI's own list as it is; equal
    // depths keep their list order.
    order_.clear();
    for (size_t i = 0; i < quads.size(); ++i) order_.push_back(static_cast<int>(i));
    // Lower depth draws on top, so it goes last.
    std::sort(order_.begin(), order_.end(), [&](int a, int b) {
        int da = quads[static_cast<size_t>(a)].depth, db = quads[static_cast<size_t>(b)].depth;
        return da != db ? da > db : a < b;
    });
    for (int i : order_) {
        const ImmediateGui::Quad& q = quads[static_cast<size_t>(i)];
        if (q.color.a <= 0) continue;
        out.begin(DrawKind::GuiQuad, DrawBlend::Alpha, nullptr);
        out.addRect(q.rect.x, q.rect.y, q.rect.w, q.rect.h, q.color);
        out.end();
    }
    // Buttons follow the quads and take no part in the depth sort, so they cover them.
    for (const ImmediateGui::ButtonDraw& b : ImmediateGui::buttons()) {
        const GuiRect& r = b.rect;
        out.begin(DrawKind::GuiButton, DrawBlend::Alpha, nullptr);
        out.addRect(r.x, r.y, r.w, r.h, Color{0.75f, 0.82f, 0.95f, 0.9f});
        // Inset by 2 pixels, so the lighter rectangle beneath shows as a border.
        out.addRect(r.x + 2, r.y + 2, r.w - 4, r.h - 4, Color{0.10f, 0.13f, 0.22f, 0.92f});
        out.end();
        const float size = std::max(10.0f, r.h * 0.45f);
        TextFit::fit(b.label, size, size * 0.5f, false, r.w, r.h, guiLabel_);
        // guiLabel_ is refilled for the next button; addText copies the lines into the list's own
        // slot, so this is fine to reuse.
        out.addText(guiLabel_, r.x, r.y, r.w, r.h, Color{1, 1, 1, 1}, TextAlign::Center, false, nullptr);
    }
}
