/*
 * Runs a stage from its checkpoint to its end. onCreate restores the phase clock, the score and
 * some ally energy; onStart then spawns the ship, hands it the health held here and sizes its bar.
 * Each unpaused frame grants lives for score, plays their pulses, frees pickup slots, advances the
 * clock and moves the health bar, or shows the game over once muerteJugador is set. The remaining
 * methods are operations for other code, and most pick the portrait or landscape component
 * according to the mode flags.
 */
#include "game/core/GameController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/presentation/Animator.h"
#include "engine/scene/Pool.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"
#include "game/core/ControlaLimiteJuego.h"
#include "game/core/PauseMenuController.h"
#include "game/core/PoolHelpers.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/player/LandscapePlayerController.h"
#include "game/player/LandscapePlayerLifeController.h"
#include "game/player/LandscapePlayerShooting.h"
#include "game/player/PlayerLifeController.h"
#include "game/player/PlayerShooting.h"
#include "game/player/PortraitPlayerController.h"
#include "game/story/DialogController.h"
#include "game/story/MasterDialogController.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {
// Writes `prefix` and `n` into `t` only when the text differs, so steady frames build no strings.
void showNumber(Text& t, const char* prefix, int n) {
    // Room for a short prefix and an int of up to 11 characters; the prefix length isn't checked.
    char buf[32];
    size_t len = std::strlen(prefix);
    std::memcpy(buf, prefix, len);
    auto res = std::to_chars(buf + len, buf + sizeof(buf), n);
    size_t total = static_cast<size_t>(res.ptr - buf);
    if (t.text.size() != total || t.text.compare(0, total, buf, total) != 0) t.text.assign(buf, total);
}
} // namespace

GameController::GameController() { setExecutionOrder(-100); }

// ---------------------------------------------------------------- creation

void GameController::onCreate() {
    if (currentWeaponPower < 1) currentWeaponPower = 1;

    Application::setTargetFrameRate(60);
    AudioListener::pause = false;
    PauseMenuController::pauseMenuEnabled = false;
    // Counts pulses still to be played, not lives owed: otorgaVidaExtra has already credited the
    // lives, so clearing this loses none.
    vidasacumuladas = 0;

    controlaVidasPorPuntuacionSegunDif();

    // Clock and score resume from what the checkpoint stored. The results screen keeps the running
    // score, since that is the figure it goes on to increase.
    contadorTiempoFase = MasterDialogController::checkpointActual;
    if (!isResultsScreenScene) puntuacionJugador = MasterDialogController::puntosAlmacenados;

    controlaReseteoVidaAliados();

    FinalBossDeployed = false;
    Input::multiTouchEnabled = false;
    Screen::setOrientation(ScreenOrientation::Portrait);

    // A negative count must be raised to zero before the cast, which would otherwise turn it into
    // an enormous size.
    droppedPickups.assign(static_cast<size_t>(std::max(0, numeroMaximoPickUpEnPantalla)), Ref<GameObject>());
    pickUpsDisponibles = muestrapickUpsDisponibles;

    // Drawn once here because the death branch of onFrame runs every frame and must keep to the
    // same dialog. The index is checked against the list's size before use, which also covers an
    // empty list.
    numdialogoAleatorioMuerte = Random::range(0, static_cast<int>(scriptsDialogoMuerte.size()));

    // The flags have to differ: SpawnMainPlayer tests landscape first while the other methods test
    // portrait first, so with both set they would look for different components on the ship. With
    // neither set, the ship spawns as portrait but the bar and the pause block are not handled.
    if (modoPortrait == modoLandscape)
        Log::warningOnce("GameController: exactly one of modoPortrait and modoLandscape should be set");
}

// Sets the scores that vidasPorPuntuacion compares against. It picks the higher ones for
// "Original" only; any other difficulty text gets the lower set.
void GameController::controlaVidasPorPuntuacionSegunDif() {
    if (QelNewGameMenuController::dificultadActual == "Original") {
        puntuacionVida1 = 25000;
        puntuacionVida2 = 50000;
        puntuacionVida3 = 75000;
    } else {
        puntuacionVida1 = 20000;
        puntuacionVida2 = 35000;
        puntuacionVida3 = 60000;
    }
}

// Applies only when a MasterDialogController on this object has HistoriaPrologueFase1 set. A start
// from zero or from the first checkpoint refills all three allies; the second refills CAT and HAWK
// and leaves RIZO with what it had. At any other checkpoint the energies carry over unchanged.
void GameController::controlaReseteoVidaAliados() {
    MasterDialogController* script = getComponent<MasterDialogController>();
    if (!script || !script->HistoriaPrologueFase1) return;
    // Exact comparisons: checkpoint times are stored and compared as the same float values.
    float c = MasterDialogController::checkpointActual;
    if (c == script->Fase1TiempocheckPoint1 || c == 0) {
        energiaActualRIZO = MAXenergiaActualRIZO;
        energiaActualCAT = MAXenergiaActualCAT;
        energiaActualHAWK = MAXenergiaActualHAWK;
    } else if (c == script->Fase1TiempocheckPoint2) {
        energiaActualCAT = MAXenergiaActualCAT;
        energiaActualHAWK = MAXenergiaActualHAWK;
    }
}

void GameController::onDestroy() {
    // Releases only what onStart took, so that holds and releases stay paired: the results screen
    // takes no hold, and an object destroyed before onStart has none either.
    if (holdsAwake_) Device::releaseAwake();
    holdsAwake_ = false;
}

// ---------------------------------------------------------------- first activation

void GameController::onStart() {
    muerteJugador = false;
    // A stage is played without touching the screen for long stretches; the results screen is not.
    if (!isResultsScreenScene) {
        Device::holdAwake();
        holdsAwake_ = true;
    }

    // Has to come before the bar is set up below, which reads the maximum health from the ship's
    // life component. Without a template, a ship already assigned to InstanciaMainPlayer is used.
    if (templateplayer) InstanciaMainPlayer = SpawnMainPlayer();

    GameObject* ship = InstanciaMainPlayer.get();
    if (modoPortrait) {
        if (ship)
            if (auto* life = ship->getComponent<PlayerLifeController>())
                if (Slider* bar = MainPlayerSlider.get()) bar->setMaxValue(life->MAXPlayerHealth);
        FinalBossSlider = MUESTRAPortraitFinalBossSlider;
    } else if (modoLandscape) {
        if (ship)
            if (auto* life = ship->getComponent<LandscapePlayerLifeController>())
                if (Slider* bar = MainPlayerSlider.get()) bar->setMaxValue(life->MAXPlayerHealth);
    }

    // Keeps the configured pulse length, because contGetLife itself is counted down and has to be
    // refilled for the next pulse.
    originalcontGetLife = contGetLife;
    if (GameObject* panel = OLDcanvasGameOver.get()) panel->setActive(false);
    muestraVidas();
    actualizarPuntuacion();
}

// Returns null when there is no template or the spawn fails. Without camera limits both edges
// count as 0, and the offsets below are taken from there.
GameObject* GameController::SpawnMainPlayer() {
    if (!templateplayer) return nullptr;
    float izq = 0, inf = 0;
    if (ControlaLimiteJuego* limits = ControlaLimiteJuego::ofMainCamera()) {
        izq = limits->limiteIzq;
        inf = limits->limiteInf;
    } else {
        Log::warning("GameController: the main camera has no ControlaLimiteJuego; the ship spawns at the centre line");
    }

    Vector3 pos;
    // Landscape enters from 2.5 units beyond the left limit. Portrait uses z as the vertical of
    // the screen: with a lower limit of -10 the ship starts at -12.5, out of view, or at -8 when
    // iniciaDentroPantalla is set.
    if (modoLandscape) pos = {izq - 2.5f, playerPositionY, spawnPlayer.z};
    else pos = {spawnPlayer.x, playerPositionY, iniciaDentroPantalla ? inf + 2.0f : inf - 2.5f};

    GameObject* ship = spawnFromPool(*templateplayer, pos, Quaternion::identity());
    if (!ship) {
        Log::error("GameController: could not spawn '" + templateplayer->name() + "'");
        return nullptr;
    }

    if (modoLandscape) {
        auto* mover = ship->getComponent<LandscapePlayerController>();
        if (!mover) return ship;
        if (auto* life = ship->getComponent<LandscapePlayerLifeController>()) {
            // Overwrites the ship's own figures with the ones held here, so health carries over
            // and doesn't depend on what the spawned object had.
            life->MAXPlayerHealth = MAXMainPlayerHealth;
            life->PlayerHealth = MainPlayerHealth;
        }
        // Also keeps the pause menu blocked, through controlaMenuPausa, for as long as the flag
        // stays set.
        mover->inicioDelJuego = true;
    } else {
        auto* mover = ship->getComponent<PortraitPlayerController>();
        if (!mover) return ship;
        if (auto* life = ship->getComponent<PlayerLifeController>()) {
            life->MAXPlayerHealth = MAXMainPlayerHealth;
            life->PlayerHealth = MainPlayerHealth;
        }
        mover->inicioDelJuego = true;
    }
    return ship;
}

// ---------------------------------------------------------------- each frame

void GameController::onFrame() {
    muestraInstanciaMainPlayer = InstanciaMainPlayer;
    // Everything below stands still during a pause: the phase clock, the life pulses and the bars.
    if (PauseMenuController::pauseMenuEnabled) return;

    // Lives are granted before the pulse is handled, so a life earned in this frame starts its
    // animation in the same frame.
    if (animGetLife) vidasPorPuntuacion();
    if (Pool::present()) liberaHuecosPickups();
    if (animGetLife && vidasacumuladas > 0) aumentaLiveMethodAnimation();
    controlaMenuPausa();

    muestraEnergiaMainPlayer = MainPlayerHealth;
    muestraContadorTiempoFase = contadorTiempoFase;
    // The clock stops at death, and cambiarContadorJuego refuses to move it from then on.
    if (!muerteJugador) contadorTiempoFase += Time::deltaTime();

    muestraVidas();

    muestraDroppedPickups = droppedPickups;
    pickUpsDisponibles = muestrapickUpsDisponibles;

    // Share of the remaining distance the bar covers in this frame. At 60 frames a second it is
    // about 0.17, so a bar falling from 1 to 0 shows 0.83, then 0.69: fast at first, then easing
    // in.
    float blend = Time::deltaTime() * 10.0f;
    if (muerteJugador) {
        if (Slider* bar = MainPlayerSlider.get()) bar->setValue(Mathf::lerp(bar->value(), 0.0f, blend));
        size_t pick = static_cast<size_t>(numdialogoAleatorioMuerte);
        // A valid index isn't enough: the entry must also still refer to a dialog, or the death
        // would show nothing. Both failures fall through to the old panel.
        if (pick < scriptsDialogoMuerte.size() && scriptsDialogoMuerte[pick]) {
            NewGameOverMethod();
        } else {
            // Reported when a death needs the dialog, so scenes where nobody dies list none and say nothing.
            if (scriptsDialogoMuerte.empty())
                Log::warningOnce("GameController: no death dialog listed; the game-over panel will be used");
            // Runs every frame after a death, so the activeSelf test keeps the panel from being
            // filled in and opened again while it is up.
            if (GameObject* panel = OLDcanvasGameOver.get(); panel && !panel->activeSelf()) OLDGameOverMethod();
        }
    } else {
        GameObject* ship = InstanciaMainPlayer.get();
        Slider* bar = MainPlayerSlider.get();
        if (ship && bar) {
            if (modoPortrait) {
                if (auto* life = ship->getComponent<PlayerLifeController>())
                    bar->setValue(Mathf::lerp(bar->value(), life->PlayerHealth, blend));
            } else if (modoLandscape) {
                if (auto* life = ship->getComponent<LandscapePlayerLifeController>())
                    bar->setValue(Mathf::lerp(bar->value(), life->PlayerHealth, blend));
            }
        }
        actualizarPuntuacion();
    }
}

void GameController::vidasPorPuntuacion() {
    struct Threshold {
        int score;
        bool& granted;
    };
    // Each entry holds a reference to the member flag, so setting granted in the loop marks the
    // controller itself and the life isn't given again.
    Threshold steps[] = {{puntuacionVida1, vidaPuntuacion1Obtenida},
                         {puntuacionVida2, vidaPuntuacion2Obtenida},
                         {puntuacionVida3, vidaPuntuacion3Obtenida}};
    for (Threshold& s : steps) {
        // The score has to pass the threshold; 20000 exactly doesn't earn the life set at 20000.
        // One jump can earn several: from 10000 to 40000 with thresholds of 20000 and 35000 grants
        // two lives in the same frame.
        if (puntuacionJugador > s.score && !s.granted) {
            if (Animator* anim = animGetLife.get())
                if (auto* sound = anim->getComponent<AudioSource>(); sound && !sound->isPlaying()) sound->play();
            otorgaVidaExtra();
            s.granted = true;
        }
    }
}

void GameController::liberaHuecosPickups() {
    // A pickup that has been switched off still exists, so its reference would keep the slot
    // occupied. Clearing it makes the slot free again.
    for (Ref<GameObject>& slot : droppedPickups)
        if (GameObject* pickup = slot.get(); pickup && !pickup->activeInHierarchy()) slot.reset();
}

// The life is credited when earned, with its threshold's flag: credited a second later, a death in that second
// left the flag in the save without the life, and a stage's end dropped it. Here only the pulse plays out.
void GameController::otorgaVidaExtra() {
    vidasActualesJugador = Mathf::addSaturated(vidasActualesJugador, 1);
    vidasacumuladas = Mathf::addSaturated(vidasacumuladas, 1);
}

void GameController::aumentaLiveMethodAnimation() {
    Animator* anim = animGetLife.get();
    if (!anim) return;
    // Plays one pulse per pending life. With two pending, the bool stays on for the pulse length,
    // goes off for the frame in which the time runs out, and comes on again in the next for the
    // second.
    contGetLife -= Time::deltaTime();
    if (contGetLife > 0) {
        anim->setBool("aumentaLive", true);
    } else {
        anim->setBool("aumentaLive", false);
        contGetLife = originalcontGetLife;
        vidasacumuladas = Mathf::addSaturated(vidasacumuladas, -1);
    }
}

void GameController::controlaMenuPausa() {
    GameObject* ship = InstanciaMainPlayer.get();
    if (!ship) {
        // With no ship there is nothing to resume, so the pause menu stays blocked. With one, it
        // is blocked while the ship is entering or leaving; if the movement component is missing,
        // the last value stands.
        bloquearMenuPausa = true;
        return;
    }
    if (modoPortrait) {
        if (auto* mover = ship->getComponent<PortraitPlayerController>())
            bloquearMenuPausa = mover->inicioDelJuego || mover->FinalDelJuego;
    } else if (modoLandscape) {
        if (auto* mover = ship->getComponent<LandscapePlayerController>())
            bloquearMenuPausa = mover->inicioDelJuego || mover->FinalDelJuego;
    }
}

// Called on every frame after the death, so the music is kept stopped and muestraDialogo is called
// repeatedly on the dialog chosen in onCreate.
void GameController::NewGameOverMethod() {
    if (auto* music = getComponent<AudioSource>()) music->stop();
    size_t pick = static_cast<size_t>(numdialogoAleatorioMuerte);
    if (pick < scriptsDialogoMuerte.size())
        if (DialogController* dialog = scriptsDialogoMuerte[pick].get()) dialog->muestraDialogo();
}

void GameController::OLDGameOverMethod() {
    if (Text* score = marcadorPuntuacion.get()) score->setEnabled(false);
    if (Text* finalText = OLDpuntuacionFinal.get())
        finalText->text = "Final Score: " + std::to_string(puntuacionJugador);
    if (GameObject* panel = OLDcanvasGameOver.get()) panel->setActive(true);
}

void GameController::actualizarPuntuacion() {
    if (Text* score = marcadorPuntuacion.get()) showNumber(*score, "", puntuacionJugador);
}

void GameController::muestraVidas() {
    if (Text* lives = textoVidasRestantesJugador.get()) showNumber(*lives, "x ", vidasActualesJugador);
}

// ---------------------------------------------------------------- operations

void GameController::reseteaContadorDialogo() { contadorTiempoFase = 0; }

namespace {
// The player asked to restart: the shield of a hit just taken must not swallow it (the pause holds the shield's
// timer, so the button would do nothing however long the menu stayed open), and health left above the maximum
// by a repair not yet cut back must not outlast it.
template <class Life> void terminaIntento(Life& life) {
    life.invencible = false;
    life.tempInvencible = 0;
    life.GetDamage(std::max(life.MAXPlayerHealth, life.PlayerHealth));
}
} // namespace

// Restarts by dealing the ship at least its whole health, so the attempt ends through the same
// GetDamage as a hit. Without a ship, or without its life component, nothing happens.
void GameController::restartLevel() {
    GameObject* ship = InstanciaMainPlayer.get();
    if (!ship) return;
    if (modoPortrait) {
        if (auto* life = ship->getComponent<PlayerLifeController>()) terminaIntento(*life);
    } else if (modoLandscape) {
        if (auto* life = ship->getComponent<LandscapePlayerLifeController>()) terminaIntento(*life);
    }
}

void GameController::habilitarDisparoJugador() {
    if (modoPortrait) {
        if (PlayerShooting* gun = PlayerShooting::instance.get()) gun->shootingIsActive = true;
    } else if (modoLandscape) {
        if (LandscapePlayerShooting* gun = LandscapePlayerShooting::instance.get()) gun->shootingIsActive = true;
    }
}

// Only the portrait weapon: the landscape one keeps firing, as the landscape stage expects.
void GameController::deshabilitarDisparoJugador() {
    if (PlayerShooting* gun = PlayerShooting::instance.get()) gun->shootingIsActive = false;
}

void GameController::cambiarContadorJuego(float contadorNuevo) {
    if (muerteJugador) return;
    contadorTiempoFase = contadorNuevo;
}

// Raising FinalDelJuego also blocks the pause menu from the next unpaused frame, since
// controlaMenuPausa reads the same flag.
void GameController::activaRetiradaNave() {
    GameObject* ship = InstanciaMainPlayer.get();
    if (!ship) return;
    if (modoPortrait) {
        if (auto* mover = ship->getComponent<PortraitPlayerController>()) mover->FinalDelJuego = true;
    } else if (modoLandscape) {
        if (auto* mover = ship->getComponent<LandscapePlayerController>()) mover->FinalDelJuego = true;
    }
}

// The bool stays on until desactivaAnimadorVida clears it, unless this is also the animator in
// animGetLife: then the end of an earned life's pulse switches it off as well.
void GameController::activaAnimadorVida(Ref<Animator> animadorVidas) {
    if (Animator* a = animadorVidas.get()) a->setBool("aumentaLive", true);
}

void GameController::desactivaAnimadorVida(Ref<Animator> animadorVidas) {
    if (Animator* a = animadorVidas.get()) a->setBool("aumentaLive", false);
}
