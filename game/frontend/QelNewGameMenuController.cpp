/*
 * Runs the new-game chain from flags and timers. A button flips a step's flag and records the
 * choice in the shared tentative strings; onFrame then counts that step's timer down to 0 to bring
 * it in, or back up to take it out, and shows panels according to the timers. The mission step
 * stands still while the difficulty step is active, so going back finds it as it was. The first
 * panel follows the main menu's story timer.
 */
#include "game/frontend/QelNewGameMenuController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/presentation/Animator.h"
#include "game/core/FinalResultsScreenController.h"
#include "game/frontend/QelIntroMainMenuController.h"
#include "game/frontend/QelSettingsMenuController.h"

namespace {
// Stands for no choice; it matches neither difficulty name, so no explanation panel shows.
constexpr const char* kClear = "clear";
constexpr float kMissionOut = 0.5f;
constexpr float kDifficultyOut = 0.75f;

void show(const QelNewGameMenuController::Panel& p, bool on) { QelSettingsMenuController::muestraPaneles(p, on); }

void setSelected(const QelNewGameMenuController::Panel& p, bool on) {
    // Animators that are inactive or disabled are passed over.
    for (const Ref<Animator>& r : p)
        if (Animator* a = r.get(); a && a->isActiveAndEnabled()) a->setBool("selected", on);
}

void setActive(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->setActive(on);
}

void playIfIdle(const Ref<AudioSource>& s) {
    if (AudioSource* a = s.get(); a && !a->isPlaying()) a->play();
}
} // namespace

bool QelNewGameMenuController::originalDisponible() {
    return FinalResultsScreenController::primeraVezFinalizadoPrologueNormal;
}

// The main menu enables this script once its story timer has reached 0, so both canvases become
// active with the room already in place.
void QelNewGameMenuController::onEnable() {
    setActive(canvasSelectMission, true);
    setActive(canvasSelectDifficulty, true);
    activaNewGameMenu = true;
}

void QelNewGameMenuController::onFrame() {
    const bool classic = QelSettingsMenuController::ClassicDogSelected;
    setActive(ImageCartelMissionClassicDog, classic);
    setActive(ImageCartelNormal, !classic);

    if (QelIntroMainMenuController* menu = scriptIntroMainMenuController.get()) tempNewGameMenu = menu->tempNewGameMenu;

    // The new-game panel waits until the mission step is fully out, so the two do not overlap.
    if (activaNewGameMenu && !activateSelectNewMission && !activateSelectNDifficulty)
        show(animMostrarMenusNewGame, tempNewGameMenu <= 0 && tempSelectMission >= kMissionOut);

    // Skipping this holds tempSelectMission at its value while a difficulty is being chosen.
    if (!activateSelectNDifficulty) pasoMision();
    pasoDificultad();
    show(animStartButton, activateStartButton);
}

void QelNewGameMenuController::pasoMision() {
    // On the way back from the difficulty the mission panel returns once that timer has climbed
    // past 0.4 of its 0.75.
    show(animSelectNewMission, tempSelectMission <= 0 && tempSelectDifficulty > 0.4f);
    const float dt = Time::deltaTime();
    if (activateSelectNewMission) {
        if (tempSelectMission > 0) {
            tempSelectMission -= dt;
            show(animMostrarMenusNewGame, false);
        } else {
            // Reached half a second after the mission step was opened, when its timer has run out.
            show(animMissionSelected, true);
        }
    } else {
        if (tempSelectMission < kMissionOut) {
            tempSelectMission += dt;
            show(animSelectNewMission, false);
            show(animMissionSelected, false);
        } else {
            // Fully out again, so the new-game panel may come back.
            activaNewGameMenu = true;
        }
    }
}

void QelNewGameMenuController::pasoDificultad() {
    const bool original = originalDisponible();
    const bool dentro = tempSelectDifficulty <= 0;
    show(animSelectDifficulty, dentro);
    // Until the option is won its panels are left alone, not even told to hide.
    if (original) show(animsSelectDifficultyOriginal, dentro);

    const bool esOriginal = dentro && tempDificultadActual == "Original";
    const bool esNormal = dentro && tempDificultadActual == "Normal";
    show(animExplicatioOriginalDifficulty, esOriginal);
    show(animExplicatioNormalDifficulty, esNormal);

    const float dt = Time::deltaTime();
    if (activateSelectNDifficulty) {
        if (tempSelectDifficulty > 0) {
            tempSelectDifficulty -= dt;
            setSelected(animMissionSelected, true);
            // The timer starts at 0.75, so the mission panel goes about a quarter of a second
            // after the choice, while the chosen mission stays marked.
            if (tempSelectDifficulty < 0.5f) show(animSelectNewMission, false);
        }
    } else if (tempSelectDifficulty < kDifficultyOut) {
        tempSelectDifficulty += dt;
        // The mark is taken off a little after the return begins, past 0.25 on the way up to 0.75.
        if (tempSelectDifficulty > 0.25f) setSelected(animMissionSelected, false);
    }
}

void QelNewGameMenuController::botonActivateSelectNewMission() {
    if (activateSelectNewMission) return;
    playIfIdle(audioAceptar2);
    tempMissionActual = kClear;
    activateSelectNewMission = true;
}

void QelNewGameMenuController::ButtonReturnToSelectGame() {
    if (!activateSelectNewMission) return;
    playIfIdle(audioCancelar);
    tempMissionActual = kClear;
    activateSelectNewMission = false;
}

void QelNewGameMenuController::PrologueSelectedButtonSelectDifficulty() {
    if (activateSelectNDifficulty) return;
    playIfIdle(audioAceptar1);
    tempMissionActual = "Prologue";
    // Cleared so that a difficulty from an earlier pass does not show its explanation.
    tempDificultadActual = kClear;
    activateSelectNDifficulty = true;
}

void QelNewGameMenuController::ButtonReturnToSelectMission() {
    if (!activateSelectNDifficulty) return;
    playIfIdle(audioCancelar);
    tempDificultadActual = kClear;
    activateSelectNDifficulty = false;
    // The start button belongs to a chosen difficulty, so it goes when that choice is dropped.
    activateStartButton = false;
}

void QelNewGameMenuController::eligeDificultad(const char* dificultad) {
    // Pressing the difficulty already chosen does not replay the sound; switching to the other one
    // does, and the start button stays.
    if (activateStartButton && tempDificultadActual == dificultad) return;
    QelSettingsMenuController::reinicia(audioAceptar2.get());
    tempDificultadActual = dificultad;
    activateStartButton = true;
}

void QelNewGameMenuController::NormalDifShowStartMissionButton() { eligeDificultad("Normal"); }

// The option is hidden until it is won; a stray call before then chooses nothing.
void QelNewGameMenuController::OriginalDifShowStartMissionButton() {
    if (!originalDisponible()) return;
    eligeDificultad("Original");
}
