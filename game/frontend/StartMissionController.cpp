/*
 * Steps the mission banner through three stages, chosen on each frame from finalizaMissionIntro
 * and contRetiraTodo. Until the flag is set, the panels build up against contadorMuestraMision;
 * then retira sends them out and lowers the music; after that presentacion starts the intro.
 * retenEscena runs in the first two stages and stores the flight reference that presentacion later
 * switches on. The health sliders and the lives text are refreshed in every stage.
 */
#include "game/frontend/StartMissionController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/presentation/Animator.h"
#include "engine/ui/Widgets.h"
#include "game/core/GameController.h"
#include "game/frontend/DoubleTapDetect.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/story/CinematicPortraitHeroesMovement.h"

#include <charconv>

namespace {
constexpr const char* kMuestra = "muestraMission";

void setBool(const Ref<Animator>& a, bool on) {
    if (Animator* anim = a.get()) anim->setBool(kMuestra, on);
}
void show(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->setActive(on);
}
// Passes on changes only, since retira and presentacion ask for the same state on every frame.
void enable(const Ref<DoubleTapDetect>& d, bool on) {
    if (DoubleTapDetect* t = d.get(); t && t->enabled() != on) t->setEnabled(on);
}
void fill(const Ref<Slider>& s, float max, float value) {
    if (Slider* slider = s.get()) {
        slider->setMaxValue(max);
        slider->setValue(value);
    }
}
} // namespace

void StartMissionController::onStart() {
    // Taken before retira can lower it; presentacion goes back to this volume when it restarts a
    // stopped source.
    if (AudioSource* music = altavozMusica.get()) volumenOriginalAltavoz = music->volume;
    const bool original = QelNewGameMenuController::dificultadActual == "Original";
    show(selectedOriginalDif, original);
    show(selectedNormalDif, !original);
    show(tapToContinue, false);
    show(historyModeTapToStart, false);
    enable(scriptSaltarLetreroMision, false);
    enable(scriptSaltarPresentacion, false);
}

void StartMissionController::saltarpantallaMission() { finalizaMissionIntro = true; }

void StartMissionController::onFrame() {
    const float dt = Time::deltaTime();
    if (!finalizaMissionIntro) {
        if (contadorMuestraMision > 0) construye(dt);
        retenEscena();
    } else if (contRetiraTodo > 0) {
        retira(dt);
        retenEscena();
    } else {
        presentacion();
    }
    actualizaEstado();
}

// The panels come in one after another; only a complete banner listens for the double tap.
void StartMissionController::construye(float dt) {
    contadorMuestraMision -= dt;
    // From the default 4, the name comes in after about 1.25 seconds, the difficulty after 2, the
    // dog's stats after 2.75 and the allies' after 3.5.
    if (contadorMuestraMision < 2.75f) setBool(animMissionName, true);
    if (contadorMuestraMision < 2) setBool(animDifficulty, true);
    if (contadorMuestraMision < 1.25f) setBool(animDogStats, true);
    if (contadorMuestraMision < 0.5f) setBool(animAllyStats, true);
    // The frame that goes below zero is the last to call this method, so the detector and the
    // prompt are switched on once.
    if (contadorMuestraMision < 0) {
        enable(scriptSaltarLetreroMision, true);
        show(tapToContinue, true);
    }
}

void StartMissionController::retira(float dt) {
    contRetiraTodo -= dt;
    if (AudioSource* music = altavozMusica.get()) {
        // At 0.25 a second the default two seconds take off about 0.5: a source at 0.4 reaches
        // zero and is stopped, which makes presentacion start it again.
        if (music->volume > 0) music->setVolume(music->volume - 0.25f * dt);
        if (music->volume <= 0) music->stop();
    }
    muestraPaneles(false);
    show(tapToContinue, false);
    enable(scriptSaltarLetreroMision, false);
}

// Runs on every frame once the banner is gone, so each step must bear repeating. A flight disabled
// elsewhere is enabled again on the next frame.
void StartMissionController::presentacion() {
    if (AudioSource* music = altavozMusica.get()) {
        music->loop = true;
        if (music->clip != musicaIntroudccion) music->clip = musicaIntroudccion;
        if (!music->isPlaying()) {
            music->setVolume(volumenOriginalAltavoz);
            music->play();
        }
    }
    show(historyModeTapToStart, true);
    enable(scriptSaltarPresentacion, true);
    if (CinematicPortraitHeroesMovement* flight = scriptMovimientoNavePrincipal.get(); flight && !flight->enabled())
        flight->setEnabled(true);
}

// Nothing times out and nothing flies while the banner is up.
void StartMissionController::retenEscena() {
    GameController::contadorTiempoFase = 0;
    // Looked up on every held frame, so a ship that appears after onStart is caught too.
    GameObject* ship = GameController::InstanciaMainPlayer.get();
    if (auto* flight = ship ? ship->getComponent<CinematicPortraitHeroesMovement>() : nullptr) {
        scriptMovimientoNavePrincipal = flight;
        if (flight->enabled()) flight->setEnabled(false);
    }
}

void StartMissionController::muestraPaneles(bool on) {
    setBool(animMissionName, on);
    setBool(animDifficulty, on);
    setBool(animDogStats, on);
    setBool(animAllyStats, on);
}

void StartMissionController::actualizaEstado() {
    fill(ResultsDogSlider, GameController::MAXMainPlayerHealth, GameController::MainPlayerHealth);
    fill(ResultsCatSlider, GameController::MAXenergiaActualCAT, GameController::energiaActualCAT);
    fill(ResultsRizoSlider, GameController::MAXenergiaActualRIZO, GameController::energiaActualRIZO);
    fill(ResultsHawkSlider, GameController::MAXenergiaActualHAWK, GameController::energiaActualHAWK);
    if (Text* lives = ResultsLiveText.get()) {
        // Written only when it changes, so steady frames build no strings.
        char buf[16] = {'x', ' '};
        // to_chars adds no terminator, so the length comes from its end pointer: 3 lives give "x
        // 3" and n = 3. The 14 bytes after the prefix hold any 32-bit integer.
        auto res = std::to_chars(buf + 2, buf + sizeof buf, GameController::vidasActualesJugador);
        const size_t n = static_cast<size_t>(res.ptr - buf);
        if (lives->text.size() != n || lives->text.compare(0, n, buf, n) != 0) lives->text.assign(buf, n);
    }
}
