/*
 * Runs the results screen on two countdowns. Once activaPantallaResultados is called, the first
 * reveals the panels; when it reaches zero, the second turns the health, lives and ally energy
 * held in GameController into score, one step at a time. Those shared figures are themselves
 * consumed, so the bars and texts follow the count simply by being redrawn each frame. When
 * nothing is left, the double tap that leaves the screen is enabled; its destination was already
 * settled in onStart.
 */
#include "game/core/FinalResultsScreenController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/presentation/Animator.h"
#include "engine/ui/Widgets.h"
#include "game/core/GameController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/DoubleTapDetect.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/frontend/SavedGameStatsController.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {
constexpr float kPaso = 0.1f; // one step of health or energy
constexpr float kHolguraPaso = 1e-3f; // of a step: a figure this close to a whole tenth is that tenth
constexpr float kPausaEntreVidas = 0.1f;
constexpr const char* kRewardScene = "QelRewardScene";

void setActive(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->setActive(on);
}

void muestra(const Ref<Animator>& a, bool on) {
    if (Animator* anim = a.get()) anim->setBool("muestraScore", on);
}

template <class T>
void enable(const Ref<T>& c, bool on) {
    if (T* comp = c.get()) comp->setEnabled(on);
}

void setBar(const Ref<Slider>& s, float maximum, float value) {
    if (Slider* bar = s.get()) {
        bar->setMaxValue(maximum);
        bar->setValue(value);
    }
}

// Written only when it differs, and without building a string: the figures refresh every frame.
void setNumber(const Ref<Text>& t, const char* prefix, int n) {
    Text* text = t.get();
    if (!text) return;
    // The prefix is copied without a length check, so it must leave room for the number, which
    // takes up to 11 characters with its sign. Nothing terminates the buffer; the length in total
    // marks its end.
    char buf[64];
    const size_t len = std::strlen(prefix);
    std::memcpy(buf, prefix, len);
    auto res = std::to_chars(buf + len, buf + sizeof(buf), n);
    const size_t total = static_cast<size_t>(res.ptr - buf);
    if (text->text.size() != total || text->text.compare(0, total, buf, total) != 0) text->text.assign(buf, total);
}

// One step off a figure that is still above zero, with its bonus. What is left is put back on the whole tenth it
// stands for: taking 0.1 away again and again in floats leaves a remainder that would pay one step too many.
bool resta(float& figura, int bonus) {
    if (figura <= 0) return false;
    // From 0.3 the float result is only about 0.2; decimas comes out near 2, so the figure becomes
    // exactly 2 / 10. A figure between tenths is left alone: 0.05 drops to -0.05 and still pays
    // one full bonus.
    figura -= kPaso;
    const float decimas = figura / kPaso;
    const float entera = std::round(decimas);
    if (std::fabs(decimas - entera) < kHolguraPaso) figura = entera / 10.0f;
    GameController::puntuacionJugador = Mathf::addSaturated(GameController::puntuacionJugador, bonus);
    return true;
}
} // namespace

// Any text other than "Original" gets the lower bonuses. A health of 1.0 is ten steps, worth 1000
// points here and 50000 on "Original".
FinalResultsScreenController::Bonus FinalResultsScreenController::bonusDe(const std::string& dificultad) {
    if (dificultad == "Original") return {5000, 18000, 5000};
    return {100, 6000, 200};
}

void FinalResultsScreenController::onStart() {
    controlaDificultadSeleccionada();
    controlaEscenaDeCambio();
    setActive(historyTapToSkip, false);
    enable(scriptSaltarEnding, false);
    enable(scriptFinalizarMenu, false);
}

void FinalResultsScreenController::controlaDificultadSeleccionada() {
    const bool original = QelNewGameMenuController::dificultadActual == "Original";
    setActive(selectedOriginalDif, original);
    setActive(selectedNormalDif, !original);
}

void FinalResultsScreenController::controlaEscenaDeCambio() {
    const std::string& dificultad = QelNewGameMenuController::dificultadActual;
    // Needs an exact difficulty name, that difficulty's first-finish flag, and a reward screen not
    // yet completed on it. Otherwise the scene already set in scriptCambioEscena stands.
    const bool due = dificultad == "Original"
                         ? primeraVezFinalizadoPrologueOriginal &&
                               !SavedGameStatsController::RewardScreenPrologueCompletadoORIGINAL
                         : dificultad == "Normal" && primeraVezFinalizadoPrologueNormal &&
                               !SavedGameStatsController::RewardScreenPrologueCompletadoNORMAL;
    if (!due) return;
    Log::info("La siguiente escena tiene premio");
    if (ChangeScene* change = scriptCambioEscena.get()) change->nombreESCENANueva = kRewardScene;
    else Log::missingReference(gameObject().name, "scriptCambioEscena");
}

void FinalResultsScreenController::onFrame() {
    if (activaPantallaResults) muestraPantallaResultados();
    // Drawn before the conversion below, so a step taken in this frame shows in the next one.
    controlaStatsResultsScreen();
    if (contAparicionResults <= 0) aumentaPuntuacionFinal();
}

void FinalResultsScreenController::activaPantallaResultados() { activaPantallaResults = true; }

void FinalResultsScreenController::permiteEsquivarHistoria() {
    setActive(historyTapToSkip, true);
    enable(scriptSaltarEnding, true);
}

void FinalResultsScreenController::muestraPantallaResultados() {
    // Repeated on every frame of the results, so a late call to permiteEsquivarHistoria can't
    // leave the story skip open over them.
    enable(scriptSaltarEnding, false);
    setActive(historyTapToSkip, false);
    contAparicionResults -= Time::deltaTime();
    const float c = contAparicionResults;
    // Starting from 2.5, the title appears on the first frame that takes time off, and each later
    // panel follows half a second after the one before.
    if (c < 2.5f) muestra(animadorTitulo, true);
    if (c < 2.0f) muestra(animDifficulty, true);
    if (c < 1.5f) muestra(animadorDogStats, true);
    if (c < 1.0f) muestra(animadorAllyStats, true);
    if (c < 0.5f) muestra(animadorPuntuacion, true);
}

void FinalResultsScreenController::controlaStatsResultsScreen() {
    setBar(ResultsDogSlider, GameController::MAXMainPlayerHealth, GameController::MainPlayerHealth);
    setBar(ResultsCatSlider, GameController::MAXenergiaActualCAT, GameController::energiaActualCAT);
    setBar(ResultsRizoSlider, GameController::MAXenergiaActualRIZO, GameController::energiaActualRIZO);
    setBar(ResultsHawkSlider, GameController::MAXenergiaActualHAWK, GameController::energiaActualHAWK);
    const bool es = HUDTextLanguageController::idiomaDelJuego == "ES";
    setNumber(ResultsScoreText, es ? "Puntuación Final " : "FINAL SCORE ", GameController::puntuacionJugador);
    setNumber(ResultsLiveText, "x ", GameController::vidasActualesJugador);
}

bool FinalResultsScreenController::todoConvertido() const {
    // Tests for zero or less because a last partial step can take a figure below zero.
    return GameController::MainPlayerHealth <= 0 && GameController::vidasActualesJugador <= 0 &&
           GameController::energiaActualCAT <= 0 && GameController::energiaActualRIZO <= 0 &&
           GameController::energiaActualHAWK <= 0;
}

void FinalResultsScreenController::aumentaPuntuacionFinal() {
    contAumentaPuntuacion -= Time::deltaTime();
    const float c = contAumentaPuntuacion;
    const Bonus bonus = bonusDe(QelNewGameMenuController::dificultadActual);
    // From a start of 3, health begins at once, lives after 1.25 seconds and energy after 2.
    // Health and energy lose one step per frame, so a health of 1.0 takes ten frames.
    if (c < 3.0f) resta(GameController::MainPlayerHealth, bonus.salud);
    if (c < 1.75f && GameController::vidasActualesJugador > 0) {
        // Lives are paced by time instead of frames: each waits until contRestaVida has run out,
        // first from its initial value and then from kPausaEntreVidas.
        if (contRestaVida > 0) {
            contRestaVida -= Time::deltaTime();
        } else {
            GameController::vidasActualesJugador = Mathf::addSaturated(GameController::vidasActualesJugador, -1);
            GameController::puntuacionJugador = Mathf::addSaturated(GameController::puntuacionJugador, bonus.vida);
            contRestaVida = kPausaEntreVidas;
        }
    }
    if (c < 1.0f) {
        resta(GameController::energiaActualCAT, bonus.energia);
        resta(GameController::energiaActualRIZO, bonus.energia);
        resta(GameController::energiaActualHAWK, bonus.energia);
    }
    if (c <= 0 && todoConvertido()) {
        muestra(TapToSkipResults, true);
        enable(scriptFinalizarMenu, true);
    }
}
