#include "game/bosses/LaserScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/LineRenderer.h"
#include "engine/presentation/ParticleSystem.h"
#include "game/player/PlayerKnockbackCollisionController.h"
#include "game/player/PlayerLifeController.h"

#include <algorithm>
#include <cmath>

float LaserScript::anchura(const LineRenderer& lr) { return lr.startWidth; }
void LaserScript::ponAnchura(LineRenderer& lr, float w) { lr.startWidth = lr.endWidth = w; }

void LaserScript::onBuilt() {
    lrWidth.reserve(lineRenderers.size());
    psChilds.reserve(8);
    // A shot runs these together: a growth and a shrink per strand, the hold and the switch-off. Their frames are
    // made now, so the first shot, late in a fight, takes them from the free lists.
    const int strands = static_cast<int>(lineRenderers.size());
    RoutineReservation frames;
    frames.add(strands, [this] { return GrowLaser({}, 0); });
    frames.add(strands, [this] { return ShrinkLaser({}); });
    frames.add(1, [this] { return HoldLaser(); });
    frames.add(1, [this] { return DisableLaser(0); });
}

void LaserScript::onStart() { preparaRayo(); }
void LaserScript::onHandOut() { preparaRayo(); }

void LaserScript::preparaRayo() {
    if (AudioSource* a = altavozLaser.get()) originalVolume = a->volume;
    // The authored widths are read once: later activations find the strands at 0.
    const bool primeraVez = lrWidth.size() != lineRenderers.size();
    if (primeraVez) lrWidth.clear();
    for (const auto& ref : lineRenderers) {
        LineRenderer* lr = ref.get();
        if (primeraVez) lrWidth.push_back(lr ? anchura(*lr) : 0.0f);
        if (!lr) continue;
        ponAnchura(*lr, 0);
        lr->setEnabled(false);
    }
    if (GameObject* vfx = psVFX.get()) {
        vfx->setActive(false);
        psChilds.clear();
        AddPSToList(*vfx, psChilds, true);
    }
}

// Collects from the direct children and, on request, from the object itself; deeper descendants
// are not searched.
void LaserScript::AddPSToList(GameObject& obj, std::vector<Ref<ParticleSystem>>& listToAdd, bool addFromObj) {
    if (addFromObj)
        if (auto* ps = obj.getComponent<ParticleSystem>()) listToAdd.push_back(ps);
    const auto& hijos = obj.transform().children();
    if (hijos.empty()) {
        Log::warningOnce({"LaserScript: '", obj.name, "' has no children"});
        return;
    }
    for (GameObject* h : hijos)
        if (auto* ps = h->getComponent<ParticleSystem>()) listToAdd.push_back(ps);
}

void LaserScript::EnablePS(std::vector<Ref<ParticleSystem>>& psList) {
    for (const auto& ref : psList) {
        ParticleSystem* ps = ref.get();
        // A system that is already emitting is left alone, so its effect is not started over.
        if (!ps || ps->isEmitting()) continue;
        ps->emission.enabled = true;
        ps->play();
    }
}

void LaserScript::DisablePS(std::vector<Ref<ParticleSystem>>& psList) {
    for (const auto& ref : psList) {
        ParticleSystem* ps = ref.get();
        if (!ps || !ps->isEmitting()) continue;
        ps->stop();
        ps->emission.enabled = false;
    }
}

void LaserScript::EnableLaser() {
    if (AudioSource* a = altavozLaser.get()) a->setVolume(originalVolume);
    for (const auto& ref : lineRenderers)
        if (LineRenderer* lr = ref.get()) lr->setEnabled(true);
    if (GameObject* vfx = psVFX.get()) {
        vfx->setActive(true);
        EnablePS(psChilds);
    }
    // Both flags are set before growth starts, since GrowLaser tests isStarting. Setting isOver to
    // false also ends a shrink or hold left from an earlier switch-off.
    isStarting = true;
    isOver = false;
    if (gameObject().activeInHierarchy()) GrowLaserCaller();
}

void LaserScript::GrowLaserCaller() {
    for (size_t i = 0; i < lineRenderers.size() && i < lrWidth.size(); ++i)
        if (lineRenderers[i]) startRoutine(GrowLaser(lineRenderers[i], lrWidth[i]), "GrowLaser");
}

// The strand swells past its authored width by growWidth, then settles back. With originalWidth 1,
// growWidth 0.5 and growSpeed 0.4 it goes 0.4, 0.8, 1.2, 1.5, then 1.3 and 1. The width only moves
// if growSpeed is positive.
Routine LaserScript::GrowLaser(Ref<LineRenderer> lr, float originalWidth) {
    const float tope = originalWidth + growWidth;
    while (isStarting && lr && anchura(*lr) < tope) {
        ponAnchura(*lr, std::min(anchura(*lr) + growSpeed, tope));
        co_await seconds(growWait);
    }
    co_await seconds(growWait);
    while (isStarting && lr && anchura(*lr) > originalWidth) {
        const float w = anchura(*lr);
        // The step back is half of growSpeed, but the test looks a full growSpeed ahead, so the
        // strand lands exactly on originalWidth instead of dropping below it.
        ponAnchura(*lr, w - growSpeed < originalWidth ? originalWidth : w - 0.5f * growSpeed);
        co_await seconds(growWait);
    }
}

void LaserScript::UpdateLaser() {
    if (AudioSource* a = altavozLaser.get()) {
        if (a->clip != audioLaserLoop) a->clip = audioLaserLoop;
        a->loop = true;
        if (!a->isPlaying()) a->play();
    }
    GameObject* fp = firePoint.get();
    if (!fp) {
        Log::warningOnce("There is no fire point in the inspector.");
        return;
    }
    const Vector3 origen = fp->transform().position();
    for (const auto& ref : lineRenderers)
        if (LineRenderer* lr = ref.get()) lr->setPosition(0, origen);
    GameObject* ep = endPoint.get();
    if (!ep) {
        Log::missingReference(gameObject().name, "the beam's end point");
        return;
    }
    const Vector3 fin = ep->transform().position();
    // The beam is always drawn to its end point; its rays only decide whom it hurts.
    bool encendido = false;
    for (const auto& ref : lineRenderers) {
        LineRenderer* lr = ref.get();
        if (!lr || !lr->enabled()) continue;
        lr->setPosition(1, fin);
        encendido = true;
    }
    if (encendido) lanzaRayos(origen, fin);
}

float LaserScript::semiAnchoDanyo() const {
    float w = 0;
    for (const auto& ref : lineRenderers)
        if (const LineRenderer* lr = ref.get(); lr && lr->enabled()) w = std::max(w, anchura(*lr) * lr->widthMultiplier);
    return 0.5f * w;
}

// The beam hurts over the band it is drawn over, its widest strand: rays side by side across it, closer together
// than anything they must find. Each ray's first hit decides for its line, so an obstacle shields what lies
// behind it only.
void LaserScript::lanzaRayos(Vector3 origen, Vector3 fin) {
    const Vector3 dir = fin - origen;
    const Vector3 plano{dir.x, 0, dir.z};
    const Vector3 lado = plano.sqrMagnitude() > 1e-10f ? Vector3{-plano.z, 0, plano.x}.normalized() : Vector3{};
    const float h = semiAnchoDanyo();
    const int tramos = static_cast<int>(std::ceil(2 * h / kPasoRayos));
    for (int i = 0; i <= tramos; ++i) {
        const float desvio = tramos == 0 ? 0 : -h + 2 * h * static_cast<float>(i) / static_cast<float>(tramos);
        RaycastHit hit;
        if (Physics::raycast(origen + lado * desvio, dir, hit, 1e30f, capasRayo) && golpeaJugador(hit)) return;
    }
}

bool LaserScript::golpeaJugador(const RaycastHit& hit) {
    if (!hit.collider) return false;
    GameObject& otro = hit.collider->gameObject();
    if (!otro.compareTag("Player")) return false;
    PlayerLifeController* vida = otro.getComponent<PlayerLifeController>();
    // An invincible ship is neither hurt nor pushed, also in the frame its time runs out.
    if (!vida || vida->tempInvencible > 0 || vida->invencible) return false;
    vida->GetDamage(danyoLaser);
    auto* empuje = otro.getComponent<PlayerKnockbackCollisionController>();
    Collider* propio = getComponent<Collider>();
    // The ordinary sideways-and-down shove: straight away from the cannon would be down the beam, holding the
    // ship in it until it dies.
    if (empuje && propio) empuje->SpaceshipKnockBackSystem(*propio, 2 * empuje->desplazamientoColision);
    return true;
}

void LaserScript::DisableLaserCaller(float timer) { startRoutine(DisableLaser(timer), "DisableLaser"); }

Routine LaserScript::DisableLaser(float timer) {
    // The delay also serves as the drop in volume: from 0.8 with a timer of 0.5, 0.3 is requested.
    // EnableLaser restores originalVolume for the next shot.
    if (AudioSource* a = altavozLaser.get()) a->setVolume(a->volume - timer);
    // The flags flip before the two callers below, because the shrink and hold loops run only
    // while isOver is true.
    isStarting = false;
    isOver = true;
    ShrinkLaserCaller();
    HoldLaserCaller();
    if (psVFX) DisablePS(psChilds);
    co_await seconds(timer);
    // If EnableLaser ran during the wait, the strands and the sound belong to the new shot and
    // must stay on.
    if (isStarting) co_return;
    // Ends HoldLaser, whose UpdateLaser calls would otherwise start the stopped sound again.
    isOver = false;
    for (const auto& ref : lineRenderers)
        if (LineRenderer* lr = ref.get()) lr->setEnabled(false);
    // The hum goes with the strands, whatever volume the switch-off left it.
    if (AudioSource* a = altavozLaser.get()) a->stop();
}

void LaserScript::ShrinkLaserCaller() {
    for (const auto& ref : lineRenderers)
        if (ref) startRoutine(ShrinkLaser(ref), "ShrinkLaser");
}

Routine LaserScript::ShrinkLaser(Ref<LineRenderer> lr) {
    // Not clamped at 0: the last tick may leave a strand just below.
    while (isOver && lr && anchura(*lr) > 0) {
        // With a width of 1 and a shrinkSpeed of 0.3 the strand passes 0.7, 0.4 and 0.1 and ends
        // at -0.2. If the switch-off delay runs out sooner, the loop stops at the width reached.
        ponAnchura(*lr, anchura(*lr) - shrinkSpeed);
        co_await seconds(growWait);
    }
}

void LaserScript::HoldLaserCaller() { startRoutine(HoldLaser(), "HoldLaser"); }

// Keeps the fading beam attached to its points, and still able to hurt, until DisableLaser clears
// isOver.
Routine LaserScript::HoldLaser() {
    while (isOver) {
        UpdateLaser();
        co_await seconds(updateWait);
    }
}
