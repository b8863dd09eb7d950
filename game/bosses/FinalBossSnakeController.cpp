/*
 * Turns the state of a snake body's animator into movement, aiming and venom. Each unpaused frame
 * with a player present, the animator first receives the remembered player position, then
 * actuaSegunEstado reads its current state and acts on it. That position is refreshed only in some
 * states, so the glides chase a stored point and not the live ship. Movement here changes z alone;
 * LandsapeGameController sets x from the limits computed here, and it also asks for the hole and
 * the background scroll.
 */
#include "game/bosses/FinalBossSnakeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/Animator.h"
#include "engine/render/Camera.h"
#include "game/bosses/FinalBossSnakeLifeController.h"
#include "game/bosses/SpaceSnakeHeadCollisionController.h"
#include "game/core/CameraShake.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"
#include "game/core/ScreenCorner.h"
#include "game/player/ControlPuntoDeMira.h"
#include "game/player/LandscapePlayerShooting.h"
#include "game/spawning/Orv_TextureOffset.h"

namespace {
// Null without a main camera or without a CameraShake on it, so callers test the result.
CameraShake* sacudidaCamara() {
    Camera* cam = Camera::main();
    return cam ? cam->getComponent<CameraShake>() : nullptr;
}
} // namespace

void FinalBossSnakeController::onStart() {
    scriptVidaFinalBossSnake = getComponent<FinalBossSnakeLifeController>();
    SnakeAnimatorController = getComponent<Animator>();
    // Without its state machine the snake has nothing to act on: it stays where it is.
    if (!SnakeAnimatorController) Log::missingReference(gameObject().name, "the snake's Animator");
    disparosVenenoLanzados = 0;
    // Overwrites any offset the component was given before the start.
    taraSerpienteZ = 7.47088f;
    controlaLimitesCamara();
}

// The limits lie symmetrically about x = 0: screenBounds.x 10 and objectWidth 2 give 8 and -8.
// Without a camera or a collider the last values stay in use.
void FinalBossSnakeController::controlaLimitesCamara() {
    if (Camera* cam = Camera::main()) screenBounds = esquinaPantalla(*cam);
    if (Collider* c = colliderPrincipal.get()) objectWidth = c->bounds().extents.x;
    limiteDer = screenBounds.x - objectWidth;
    limiteIzq = -limiteDer;
}

// The anchor aims taraSerpienteZ below the target: a player at z 0 gives about -7.47, one at z 5
// gives -2.47, which the cap turns into -4.5. The lerp covers a share of the remaining distance,
// 4% for factor 2 in a 0.02 s frame, so the glide slows as it nears.
void FinalBossSnakeController::serpientePrincipalBuscaJugador(Vector3 target, float acelerarMovimiento,
                                                              bool vuelvecasa) {
    float z = vuelvecasa ? target.z : target.z - taraSerpienteZ;
    Vector3 p = transform().position();
    p.z = Mathf::lerp(p.z, std::min(z, -4.5f), acelerarMovimiento * Time::deltaTime());
    transform().setPosition(p);
}

// Mirror image of the main snake's glide: the offset is added, so a player at z 0 gives about
// 7.47, and one at z -5 gives 2.47, raised to 4.5.
void FinalBossSnakeController::serpienteSecundariaBuscaJugador(Vector3 target, float acelerarMovimiento,
                                                               bool vuelvecasa) {
    float z = vuelvecasa ? target.z : target.z + taraSerpienteZ;
    Vector3 p = transform().position();
    p.z = Mathf::lerp(p.z, std::max(z, 4.5f), acelerarMovimiento * Time::deltaTime());
    transform().setPosition(p);
}

// An id other than 2 moves as the main snake. The offset applies to regresoSerpiente too, since
// vuelvecasa is passed as false.
void FinalBossSnakeController::busca(Vector3 target, float factor) {
    if (idSerpiente == 2) serpienteSecundariaBuscaJugador(target, factor, false);
    else serpientePrincipalBuscaJugador(target, factor, false);
}

// Each snake spits only at a ship that keeps to the far side of the field, the other snake's side.
void FinalBossSnakeController::recuerdaJugador(const GameObject& jugador, float probabilidad) {
    ultimaposicionRecordadaJugador = jugador.transform().position();
    Animator* anim = SnakeAnimatorController.get();
    if (!anim) return;
    float z = ultimaposicionRecordadaJugador.z;
    bool lado = idSerpiente == 2 ? z < -4.0f : z > 4.0f;
    // The chance is a percentage and is drawn only when the player is on the far side. The calling
    // states run this every frame, so the roll repeats and the last one before the state ends is
    // the one that stands.
    bool veneno = lado && Random::range(0.0f, 100.0f) < probabilidad;
    anim->setBool("disparaVeneno", veneno);
}

// The intro cutscene may force a move before the snake's first activation.
Animator* FinalBossSnakeController::animador() {
    if (!SnakeAnimatorController) SnakeAnimatorController = getComponent<Animator>();
    return SnakeAnimatorController.get();
}

void FinalBossSnakeController::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    Animator* anim = SnakeAnimatorController.get();
    if (GameObject* jugador = Runtime::get().findWithTag("Player"); jugador && anim) {
        anim->setFloat("posicionZNaveRival", ultimaposicionRecordadaJugador.z);
        anim->setFloat("posicionXNaveRival", ultimaposicionRecordadaJugador.x);
        actuaSegunEstado(anim->getCurrentAnimatorStateInfo(0), *jugador);
    }
    // Refreshed even without a player, because the snakes' x placement depends on these limits.
    controlaLimitesCamara();
}

// Thresholds compare the normalised time with fractions of the state's length in seconds, so the snake's
// states are kept short enough for them to be reached.
void FinalBossSnakeController::actuaSegunEstado(const AnimatorStateInfo& estado, const GameObject& jugador) {
    Animator& anim = *SnakeAnimatorController.get();
    const float t = estado.normalizedTime, largo = estado.length;
    GameObject* casa = regresoSerpiente.get();

    // For a 1.5 s state the threshold is 0.75, reached after 0.75 x 1.5 = 1.125 s.
    if ((estado.isName("Death") || estado.isName("Hit")) && t > largo / 2) {
        // Hit clears the flag that SerpienteSeRetira raised, so one withdrawal is not played
        // twice; Death latches "muerto" instead.
        if (estado.isName("Death")) anim.setBool("muerto", true);
        else anim.setBool("retiradaSerpiente", false);
        if (casa) busca(casa->transform().position(), 0.2f);
    }
    if (estado.isName("Desaparece")) {
        if (casa) busca(casa->transform().position(), 0.2f);
        return;
    }
    if (estado.isName("Descansa") || estado.isName("Aparecer")) {
        // Reopens the single shot that the next DisparoVeneno state may fire.
        disparosVenenoLanzados = 0;
        recuerdaJugador(jugador, 75);
    }
    if (estado.isName("Moverse")) busca(ultimaposicionRecordadaJugador, 2.0f);
    // The bite corrects its aim only at its start: a 1.1 s state gives a threshold of 0.2, after
    // which z stays put.
    if ((estado.isName("ZonaAtaqueA") || estado.isName("ZonaAtaqueB")) && t < largo / 5.5f)
        busca(ultimaposicionRecordadaJugador, 1.25f);
    if (estado.isName("RugidoPreAtaque")) {
        if (ControlPuntoDeMira* mira = scriptPuntoDeMira.get()) mira->enfocado = true;
        // This flag also closes the checkpoint restores of LandsapeGameController, which act only
        // while the weapon is off.
        if (LandscapePlayerShooting* arma = LandscapePlayerShooting::instance.get()) arma->shootingIsActive = true;
        disparosVenenoLanzados = 0;
        recuerdaJugador(jugador, 70);
    }
    if (estado.isName("DisparoVeneno")) {
        // The count limits a spit to one shot, released past a third of the length (0.5 for a 1.5
        // s state). Before and after the shot the remembered position follows the ship.
        if (disparosVenenoLanzados == 0 && t > largo / 3) DisparoVenenoSerpiente();
        else ultimaposicionRecordadaJugador = jugador.transform().position();
    }
}

void FinalBossSnakeController::DisparoVenenoSerpiente() {
    // Counted even without a shot to fire, so that one spit is one attempt.
    disparosVenenoLanzados += 1;
    GameObject* boca = posicionSalidaDisparoVeneno.get();
    if (!templateDisparoVeneno || !boca) {
        Log::missingReference(gameObject().name, !boca ? "posicionSalidaDisparoVeneno" : "templateDisparoVeneno");
        return;
    }
    Vector3 m = boca->transform().position();
    // The shot leaves on the y = 0 plane and takes neither the height nor the rotation of the
    // mouth.
    spawnFromPool(*templateDisparoVeneno, {m.x, 0, m.z}, Quaternion::identity());
}

void FinalBossSnakeController::pararParallax() {
    for (const Ref<Orv_TextureOffset>& capa : scriptsFondoPantalla)
        if (Orv_TextureOffset* c = capa.get()) {
            c->pararScroll = true;
            // The target is relative to where the layer is now: an offset of 0.4 gives 1.4.
            c->OffsetObjetivo = c->offset + 1;
        }
}

void FinalBossSnakeController::activaParallax() {
    for (const Ref<Orv_TextureOffset>& capa : scriptsFondoPantalla)
        if (Orv_TextureOffset* c = capa.get()) c->pararScroll = false;
}

GameObject* FinalBossSnakeController::muestraAgujero() {
    GameObject* marca = posicionAgujeroSuelo.get();
    if (!marca || !SnakeHitParticles) {
        Log::missingReference(gameObject().name, !marca ? "posicionAgujeroSuelo" : "SnakeHitParticles");
        return nullptr;
    }
    if (auto* cabeza = gameObject().getComponentInChildren<SpaceSnakeHeadCollisionController>(true)) {
        Vector3 p = marca->transform().position();
        // Only x follows the head; the marker keeps its own y and z. Without a head it is used
        // where it stands.
        p.x = cabeza->transform().position().x;
        marca->transform().setPosition(p);
    }
    return spawnFromPool(*SnakeHitParticles, marca->transform().position(), Quaternion::identity(), &transform());
}

// The shake starts even when no hole can be shown. The caller keeps the returned instance to tell
// whether a hole is already open.
GameObject* FinalBossSnakeController::AgujeroSueloConInstancia(bool) {
    if (CameraShake* sacudida = sacudidaCamara()) sacudida->shake = true;
    return muestraAgujero();
}

void FinalBossSnakeController::AgujeroSueloNormal(bool paraTambienParallax) {
    Animator* anim = animador();
    // Tested before pararParallax, so a call outside surfacing leaves the background scrolling.
    if (!anim || !anim->getCurrentAnimatorStateInfo(0).isTag("APARECE")) return;
    if (paraTambienParallax) pararParallax();
    muestraAgujero();
    if (CameraShake* sacudida = sacudidaCamara()) {
        sacudida->shake = false;
        sacudida->timeOfShake = 1.5f;
    }
}

void FinalBossSnakeController::forzarAparicionSerpiente() {
    if (Animator* anim = animador()) anim->setBool("apareceSerpiente", true);
}

void FinalBossSnakeController::forzarRetiradaSerpiente() {
    if (Animator* anim = animador()) {
        anim->setBool("retiradaEspecial", true);
        anim->setBool("apareceSerpiente", false);
    }
}
