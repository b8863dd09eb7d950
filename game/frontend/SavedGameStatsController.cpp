/*
 * Rebuilds the saved-game display every frame from values shared by other classes, with
 * SaveScript's detectadaPartidaGuardada deciding which side is shown. With a saved game, the
 * continue panel, texts and bars are refreshed and the walking hero is hidden; without one, the
 * hero may walk and the panel is not updated. The save is loaded once in onStart, before anything
 * reads that flag. The confirmation is opened and closed by its two button handlers, but the frame
 * update also closes it whenever the continue panel is hidden.
 */
#include "game/frontend/SavedGameStatsController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/presentation/Animator.h"
#include "engine/ui/Widgets.h"
#include "game/core/FinalResultsScreenController.h"
#include "game/core/GameController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/frontend/QelSettingsMenuController.h"
#include "game/persistence/SaveScript.h"
#include "game/story/MasterDialogController.h"

#include <charconv>
#include <cstring>

namespace {
struct StageText {
    const char* escena;
    const char* es;
    const char* ing;
};
constexpr StageText kStages[] = {
    {"QelPScene1-FP", "Fase 1", "Stage 1"},
    {"QelPScene2-FP", "Fase 2", "Stage 2"},
    {"QelPScene3-FP", "Fase 3", "Stage 3"},
};

struct CheckpointText {
    const char* escena;
    float tiempo;
    const char* es;
    const char* ing;
};
// Times repeat between stages, so the scene has to match as well: 50 is checkpoint 2 in
// "QelPScene2-FP" but checkpoint 1 in "QelPScene3-FP".
constexpr CheckpointText kCheckpoints[] = {
    {"QelPScene1-FP", 79, "Punto de Control 1", "Checkpoint 1"},
    {"QelPScene1-FP", 197, "Punto de Control 2", "Checkpoint 2"},
    {"QelPScene2-FP", 37, "Punto de Control 1", "Checkpoint 1"},
    {"QelPScene2-FP", 50, "Punto de Control 2", "Checkpoint 2"},
    {"QelPScene3-FP", 50, "Punto de Control 1", "Checkpoint 1"},
};

void setActive(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->setActive(on);
}

void playIfIdle(const Ref<AudioSource>& s) {
    if (AudioSource* a = s.get(); a && !a->isPlaying()) a->play();
}

// Written only when it differs: the panel refreshes every frame.
void setText(const Ref<Text>& t, const char* s) {
    if (Text* text = t.get(); text && text->text != s) text->text = s;
}

// Formats into a stack buffer, so an unchanged number causes no string assignment. The prefix is
// copied without a length check and an int needs up to 11 characters, so it may take at most 37 of
// the 48 bytes. to_chars adds no terminator, which is why the length is carried in total: "x "
// with 3 gives "x 3" and a total of 3.
void setNumber(const Ref<Text>& t, const char* prefix, int n) {
    Text* text = t.get();
    if (!text) return;
    char buf[48];
    size_t len = std::strlen(prefix);
    std::memcpy(buf, prefix, len);
    auto res = std::to_chars(buf + len, buf + sizeof(buf), n);
    size_t total = static_cast<size_t>(res.ptr - buf);
    if (text->text.size() != total || text->text.compare(0, total, buf, total) != 0) text->text.assign(buf, total);
}

void setBar(const Ref<Slider>& s, float maximum, float value) {
    if (Slider* bar = s.get()) {
        // The maximum goes in first, so the value arrives when the bar already has its new range.
        bar->setMaxValue(maximum);
        bar->setValue(value);
    }
}

// The first animator stands for the whole group when its open state is read; an empty group or a
// missing first animator gives null.
Animator* firstConfirm(const SavedGameStatsController::Panel& p) { return p.empty() ? nullptr : p.front().get(); }
} // namespace

const char* SavedGameStatsController::textoFase(const std::string& escena, bool es) {
    for (const StageText& s : kStages)
        if (escena == s.escena) return es ? s.es : s.ing;
    return "";
}

// An unknown stage gives an empty text, while a known stage with an unlisted time gives the
// stage's start. The times are compared exactly, so "QelPScene1-FP" at 197 is "Checkpoint 2" but
// at 198 is "Starting Point".
const char* SavedGameStatsController::textoCheckpoint(const std::string& escena, float checkpoint, bool es) {
    if (*textoFase(escena, es) == '\0') return "";
    for (const CheckpointText& c : kCheckpoints)
        if (escena == c.escena && checkpoint == c.tiempo) return es ? c.es : c.ing;
    return es ? "Inicio de Fase" : "Starting Point";
}

bool SavedGameStatsController::hayPartida() const {
    const SaveScript* save = scriptGuardado.get();
    return save && save->detectadaPartidaGuardada;
}

void SavedGameStatsController::onStart() {
    // Loading comes first because the hero and the notice both depend on the saved-game flag it
    // updates.
    if (SaveScript* save = scriptGuardado.get()) save->LoadData();
    perroPaseando();
    aviso();
    RewardScreenPrologueCompletadoNORMAL = FinalResultsScreenController::primeraVezFinalizadoPrologueNormal;
    RewardScreenPrologueCompletadoORIGINAL = FinalResultsScreenController::primeraVezFinalizadoPrologueOriginal;
}

void SavedGameStatsController::onFrame() {
    if (hayPartida()) muestraPartida();
    aviso();
    perroPaseando();
}

void SavedGameStatsController::muestraPartida() {
    const bool classic = QelSettingsMenuController::ClassicDogSelected;
    setActive(ImageCartelMissionClassicDog, classic);
    setActive(ImageCartelNormal, !classic);

    // Without the new-game menu the last timers stay in use; the initial 0.5 for tempNewGameMenu
    // keeps the panel hidden.
    if (QelNewGameMenuController* ng = scriptNewGameMenuController.get()) {
        tempNewGameMenu = ng->tempNewGameMenu;
        tempSelectMission = ng->tempSelectMission;
    }
    // Both timers must agree: 0 and 0.5 show the panel, 0 and 0.4 hide it. Hiding also closes the
    // confirmation, so it cannot stay open without its panel; showing leaves it to the continue
    // button.
    if (tempNewGameMenu <= 0 && tempSelectMission >= 0.5f) {
        QelSettingsMenuController::muestraPaneles(animMostrarMenusContinueGame, true);
    } else {
        QelSettingsMenuController::muestraPaneles(animMostrarMenusContinueGame, false);
        QelSettingsMenuController::muestraPaneles(animBotonConfirmarCont, false);
    }

    const bool es = HUDTextLanguageController::idiomaDelJuego == "ES";
    const std::string& escena = MasterDialogController::escenaActual;
    // A scene that is not one of the stages leaves the previous texts standing instead of blanking
    // them.
    if (*textoFase(escena, es) != '\0') {
        setText(SavedScene, textoFase(escena, es));
        setText(SavedCheckpoint, textoCheckpoint(escena, MasterDialogController::checkpointActual, es));
    }

    setBar(SavedEnergyDogSlider, GameController::MAXMainPlayerHealth, GameController::MainPlayerHealth);
    setBar(SavedEnergyCatSlider, GameController::MAXenergiaActualCAT, GameController::energiaActualCAT);
    setBar(SavedEnergyRizoSlider, GameController::MAXenergiaActualRIZO, GameController::energiaActualRIZO);
    setBar(SavedEnergyHawkSlider, GameController::MAXenergiaActualHAWK, GameController::energiaActualHAWK);
    setNumber(SavedScoreText, es ? "Puntuación " : "Score ", MasterDialogController::puntosAlmacenados);
    setNumber(SavedLivesText, "x ", GameController::vidasActualesJugador);

    // Any difficulty other than "Original" is shown as normal.
    const bool original = QelNewGameMenuController::dificultadActual == "Original";
    setActive(savedDificultyOriginal, original);
    setActive(savedDificultyNormal, !original);
}

void SavedGameStatsController::aviso() {
    const bool on = hayPartida();
    setActive(avisoPartidaBorrada, on);
    if (GameObject* g = avisoPartidaBorrada.get())
        if (Animator* a = g->getComponent<Animator>()) a->setEnabled(on);
}

// Shows one of the two heroes, chosen by the selected look, only when the normal prologue flag is
// set and there is no saved game. In every other case both are hidden.
void SavedGameStatsController::perroPaseando() {
    if (!FinalResultsScreenController::primeraVezFinalizadoPrologueNormal || hayPartida()) {
        setActive(DogPaseandoControlRoom, false);
        setActive(ClassicDogPaseandoControlRoom, false);
        return;
    }
    const bool classic = QelSettingsMenuController::ClassicDogSelected;
    setActive(ClassicDogPaseandoControlRoom, classic);
    setActive(DogPaseandoControlRoom, !classic);
    GameObject* shown = (classic ? ClassicDogPaseandoControlRoom : DogPaseandoControlRoom).get();
    if (!shown) return;
    // A trigger set while the animation is already playing is cleared, so it is not kept for
    // another run afterwards.
    if (Animator* a = shown->getComponent<Animator>(); a && a->getCurrentAnimatorStateInfo().isTag("Animated"))
        a->resetTrigger("Animate");
}

// Does nothing, not even a sound, when the group has no first animator or is already open, so
// repeated presses are harmless. The bool is then set on every animator present, without the
// active check muestraPaneles makes.
void SavedGameStatsController::buttonActivarBotonConfirmar() {
    Animator* first = firstConfirm(animBotonConfirmarCont);
    if (!first || first->getBool("mostrarMenu")) return;
    playIfIdle(audioAceptar2);
    for (const Ref<Animator>& r : animBotonConfirmarCont)
        if (Animator* a = r.get()) a->setBool("mostrarMenu", true);
}

// Mirrors the opening handler: it acts only while the first animator says the confirmation is
// open, so the cancel sound is not played for one already closed.
void SavedGameStatsController::buttonDesactivarBotonConfirmar() {
    Animator* first = firstConfirm(animBotonConfirmarCont);
    if (!first || !first->getBool("mostrarMenu")) return;
    playIfIdle(audioCancelar);
    for (const Ref<Animator>& r : animBotonConfirmarCont)
        if (Animator* a = r.get()) a->setBool("mostrarMenu", false);
}
