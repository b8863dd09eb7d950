/*
 * Plays the reward room as a chain in which each stage raises the flag or timer the next one waits
 * for. Once the fade is released and the dialogue is over, the lever is offered; MuevePalanca
 * starts a countdown that fills the reward bar, and the mark matching the prize's rarity starts
 * the door. The open door sends the camera along its spots, and the time spent at the last one
 * reveals the prize and the tap to finish. The steps run every frame and return early until their
 * turn comes, so their flags must be cleared once used.
 */
#include "game/frontend/QelRewardMenuController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/presentation/Animator.h"
#include "engine/ui/Widgets.h"
#include "game/core/FinalResultsScreenController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/core/PauseMenuController.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/DoubleTapDetect.h"
#include "game/frontend/FadeScene.h"
#include "game/frontend/PoseGlide.h"
#include "game/frontend/SavedGameStatsController.h"
#include "game/frontend/SwipeManager.h"
#include "game/story/DialogController.h"

namespace {
// Starts and stops must agree on these names, which are how running moves are found.
constexpr const char* kForward = "MoveToPositionPositive";
constexpr const char* kBackward = "MoveToPositionNegative";
constexpr const char* kOpenDoor = "MoveDoorToPosition";
constexpr const char* kCloseDoor = "CloseDoor";
constexpr const char* kRewardScene = "QelRewardScene";

// Ties a value of the reward bar to a rarity, the volume of its sound and the controller's field
// that holds its label.
struct Mark {
    float valor;
    const char* rareza;
    float volumen;
    Ref<Animator> QelRewardMenuController::*label;
};
// Lowest first, so if the bar passes several marks in one frame their labels light in rising
// order.
constexpr Mark kMarks[] = {
    {25, "Com", 0.2f, &QelRewardMenuController::animCommonRewardText},
    {50, "Rar", 0.4f, &QelRewardMenuController::animRareRewardText},
    {75, "Epic", 0.6f, &QelRewardMenuController::animEpicRewardText},
    {100, "Leg", 0.8f, &QelRewardMenuController::animLegendaryRewardText},
};

void setActive(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->setActive(on);
}

template <class T>
void enable(const Ref<T>& c, bool on) {
    if (T* comp = c.get()) comp->setEnabled(on);
}

void setBool(const Ref<Animator>& a, const char* name, bool on) {
    if (Animator* anim = a.get()) anim->setBool(name, on);
}

// The audio source on an animator's object: the lever's, the labels' and the trophies' sounds live there.
AudioSource* sonidoDe(const Ref<Animator>& a) {
    Animator* anim = a.get();
    return anim ? anim->getComponent<AudioSource>() : nullptr;
}

void playIfIdle(AudioSource* s) {
    if (s && !s->isPlaying()) s->play();
}

using poseglide::kCameraArrival;
using poseglide::kDoorCloseFactor;
using poseglide::pull;

const char* rellenoDe(const std::string& rareza) {
    if (rareza == "Leg") return "legendaryReward";
    if (rareza == "Epic") return "epicReward";
    if (rareza == "Rar") return "rareReward";
    // An unrecognised rarity fills the bar as a common one.
    return "commonReward";
}
} // namespace

const char* QelRewardMenuController::rarezaDe(const std::string& premio) {
    if (premio == "NewDog") return "Rar";
    if (premio == "PrologueOriginal") return "Epic";
    // "ClassicDog" and any other name count as legendary.
    return "Leg";
}

void QelRewardMenuController::onCreate() {
    Application::setTargetFrameRate(60);
    PauseMenuController::pauseMenuEnabled = false;
    // The pause state and time scale are global, so values left by the previous scene are
    // overwritten before this one starts.
    AudioListener::pause = false;
    Time::setTimeScale(1);
}

void QelRewardMenuController::onStart() {
    // Must run before the prize is replaced at the end of this method: it copies the prize into
    // the three flags and the rarity, which the rest of the visit reads.
    eligePremio();
    if (!desbloqueaFade) {
        if (FadeScene* fade = scriptControlaFade.get()) {
            // The fade is held at full alpha until permiteMostrarEscenaReward releases it.
            fade->alpha = 1;
            fade->setEnabled(false);
        }
    }
    enable(scriptSwipe, false);
    enable(scriptTapToFinish, false);
    if (!scriptsRewardDialog.empty())
        numdialogoAleatorioReward = Random::range(0, static_cast<int>(scriptsRewardDialog.size()) - 1);
    setActive(pullTheLeverText, false);
    if (!positions.empty()) {
        _currentPosition = 0;
        if (positions.size() > 1) nextPosition = 1;
    }

    // After the first prize on "Normal" this room runs once more with the second one.
    if (actualRewardSelected == "NewDog" && FinalResultsScreenController::primeraVezFinalizadoPrologueNormal &&
        !SavedGameStatsController::RewardScreenPrologueCompletadoNORMAL) {
        if (ChangeScene* change = scriptCambioNivel.get()) change->nombreESCENANueva = kRewardScene;
        else Log::missingReference(gameObject().name, "scriptCambioNivel");
        // This visit still presents "NewDog", because eligePremio has already read it. The new
        // value takes effect when the scene runs again.
        actualRewardSelected = "PrologueOriginal";
    }
}

void QelRewardMenuController::eligePremio() {
    const std::string& premio = actualRewardSelected;
    // At most one of the three flags is set; a prize with another name sets none and nothing is
    // presented.
    RewardNewZuzOdivoTrophy = premio == "NewDog";
    RewardMeteorFieldDifficulty = premio == "PrologueOriginal";
    RewardClassicZuzOdivoTrophy = premio == "ClassicDog";
    if (RewardNewZuzOdivoTrophy) setActive(newZuzOdivoReward, true);
    if (RewardClassicZuzOdivoTrophy) setActive(classicZuzOdivoReward, true);
    if (RewardMeteorFieldDifficulty) {
        setActive(prologueDifficultyReward, true);
        const std::string& idioma = HUDTextLanguageController::idiomaDelJuego;
        // For any other language the two posters keep the state the scene gave them.
        if (idioma == "ES" || idioma == "ING") {
            setActive(cartelMissionMeteorEsp, idioma == "ES");
            setActive(cartelMissionMeteorIng, idioma == "ING");
        }
    }
    rarezaRegaloSeleccionado = rarezaDe(premio);
}

// Gives null for an index outside the list, which also covers an empty list, so callers must
// check.
DialogController* QelRewardMenuController::dialogoElegido() const {
    if (numdialogoAleatorioReward < 0 || numdialogoAleatorioReward >= static_cast<int>(scriptsRewardDialog.size()))
        return nullptr;
    return scriptsRewardDialog[static_cast<size_t>(numdialogoAleatorioReward)].get();
}

void QelRewardMenuController::onFrame() {
    pasoDialogo();
    pasoFade();
    // Runs before pasoPuerta, so a mark reached now starts the door's countdown in the same frame.
    pasoRareza();
    pasoPalanca();
    pasoPuerta();
    pasoCamino();
    pasoPresentacion();
}

void QelRewardMenuController::pasoDialogo() {
    contadorDialogo += Time::deltaTime();
    if (contadorDialogo < tiempoMuestraDialogo) return;
    // Called every frame from then on for as long as the dialogue stays enabled.
    if (DialogController* d = dialogoElegido(); d && d->isActiveAndEnabled()) d->muestraDialogo();
}

void QelRewardMenuController::pasoFade() {
    FadeScene* fade = scriptControlaFade.get();
    if (!fade) return;
    if (!desbloqueaFade) {
        fade->alpha = 1;
        fade->setEnabled(false);
        return;
    }
    const DialogController* d = dialogoElegido();
    // A dialogue still enabled holds the fade back; without one the fade starts at once.
    if (!d || !d->isActiveAndEnabled()) fade->setEnabled(true);
    if (fade->alpha > 0) return;
    AudioSource* music = levelMusic.get();
    // Music already playing means the lever has been offered, so the block below is not repeated.
    if (music && music->isPlaying()) return;
    // Without music the lever is offered once, not every frame.
    if (!music && pullTheLeverText && pullTheLeverText->activeSelf()) return;
    setActive(pullTheLeverText, true);
    enable(scriptSwipe, true);
    // Started along with the offer, as its playing state is what closes this step in later frames.
    if (music) music->play();
}

void QelRewardMenuController::pasoRareza() {
    const Slider* bar = sliderRewardBar.get();
    if (!bar) return;
    for (const Mark& m : kMarks) {
        Animator* label = (this->*m.label).get();
        // The label's own bool remembers that the mark has fired, so each fires once. The label of
        // the prize's rarity has to be assigned, since a mark without one is skipped whole, door
        // included.
        if (bar->value() < m.valor || !label || label->getBool("rarityTextActivate")) continue;
        if (AudioSource* s = label->getComponent<AudioSource>(); s && !s->isPlaying()) {
            s->setVolume(m.volumen);
            s->play();
        }
        // For "NewDog", which is "Rar", the common label lights at 25; at 50 the rare one lights,
        // the filling sound stops and the door's countdown begins.
        if (rarezaRegaloSeleccionado == m.rareza) {
            if (AudioSource* fill = sonidoDe(animRellenaRewardBar)) fill->stop();
            preparaAbrirPuerta = true;
        }
        label->setBool("rarityTextActivate", true);
    }
}

void QelRewardMenuController::pasoPalanca() {
    if (!palancaLanzada) return;
    contPalanca -= Time::deltaTime();
    // The bar appears during the last second, ahead of the filling that starts at 0.
    if (contPalanca <= 1) setBool(animatorRewardBar, "showRewardBar", true);
    if (contPalanca > 0) return;
    setBool(animRetirarPalanca, "retirarPalanca", true);
    setBool(animRellenaRewardBar, rellenoDe(rarezaRegaloSeleccionado), true);
    playIfIdle(sonidoDe(animRellenaRewardBar));
    // Ends the countdown, so the lever is withdrawn and the filling started a single time.
    palancaLanzada = false;
}

void QelRewardMenuController::pasoPuerta() {
    if (!preparaAbrirPuerta) return;
    contAbrirPuerta -= Time::deltaTime();
    // The bar is put away in the last half second before the door moves.
    if (contAbrirPuerta <= 0.5f) setBool(animatorRewardBar, "showRewardBar", false);
    if (contAbrirPuerta > 0) return;
    cerrarPuerta = false;
    setActive(pullTheLeverText, false);
    stopRoutine(kCloseDoor);
    startRoutine(MoveDoorToPosition(), kOpenDoor);
    // Together with puertaAbierta this lets pasoCamino close the door later; CloseDoor clears
    // both.
    bloqueaPulsacion = true;
    // Without this the opening would be restarted every frame.
    preparaAbrirPuerta = false;
}

void QelRewardMenuController::pasoCamino() {
    if (activaTransicion) {
        // The move is restarted each frame but eases on from the camera's present place. When it
        // arrives the index rises and the next spot becomes the goal.
        if (validIndex(nextPosition)) SetPositionPositive(nextPosition);
        // The reward timer runs down when no further spot exists, so the presentation is timed
        // from the camera's stay at the last one.
        if (validIndex(_currentPosition + 1)) nextPosition = _currentPosition + 1;
        else if (temporizadorRewardMenu > 0) temporizadorRewardMenu -= Time::deltaTime();
        return;
    }
    // Closing: every frame adds one more closing move until the first of them arrives.
    if (cerrarPuerta && bloqueaPulsacion && puertaAbierta) {
        stopRoutine(kOpenDoor);
        // Closing moves pile up on purpose of this call: kCloseDoor is not stopped, so their small
        // pulls add together and the door speeds up.
        startRoutine(CloseDoor(), kCloseDoor);
    }
    if (_currentPosition == 0) return;
    temporizadorRewardMenu = 0.5f;
    if (!positions.empty()) positions.back() = posOriginalMainMenu;
    if (nextPosition >= 0) SetPositionNegative(nextPosition);
    // True when the move started above has just brought the index down to 0; the lever prompt then
    // returns and the door may close.
    if (_currentPosition - 1 < 0) {
        setActive(pullTheLeverText, true);
        cerrarPuerta = true;
    } else {
        nextPosition = _currentPosition - 1;
    }
}

void QelRewardMenuController::presenta(const Ref<Animator>& caja, const Ref<Animator>& explicacion,
                                       const Ref<Animator>& trofeo) {
    // The timer falls, so the order on screen is the box below 3, the trophy below 2.75, the
    // explanation at 1.5 and the tap to finish at 0.
    const float t = temporizadorRewardMenu;
    if (t < 3) setBool(caja, "showBox", true);
    if (t <= 1.5f) setBool(explicacion, "showBox", true);
    if (t <= 0) {
        setBool(animTapToContinue, "muestraScore", true);
        enable(scriptTapToFinish, true);
    }
    if (!trofeo || t >= 2.75f) return;
    setBool(trofeo, "selected", true);
    // The sound may start in the quarter second between 2.75 and 2.5. Without that lower limit it
    // would begin again every time it ended.
    if (t > 2.5f) playIfIdle(sonidoDe(trofeo));
}

void QelRewardMenuController::pasoPresentacion() {
    if (RewardNewZuzOdivoTrophy) presenta(animGetNewDogBox, animGetNewDogBoxExplication, animNewZuzOdivoRw);
    // The difficulty prize has no trophy, so an empty reference skips that part.
    if (RewardMeteorFieldDifficulty) presenta(animGetDifficultyMeteorBox, animGetDifficultyMeteorBoxExplication, {});
    if (RewardClassicZuzOdivoTrophy)
        presenta(animGetClassicDogBox, animGetClassicDogBoxExplication, animClassicZuzOdivoRw);
}

// ---------------------------------------------------------------- operations

void QelRewardMenuController::MuevePalanca() {
    // The swipe goes off and the prompt hides before the lever moves; palancaLanzada then hands
    // over to the countdown in pasoPalanca.
    enable(scriptSwipe, false);
    setActive(pullTheLeverText, false);
    setBool(animatorLevel, "activarPalanca", true);
    playIfIdle(sonidoDe(animatorLevel));
    palancaLanzada = true;
}

// pasoFade stops forcing the alpha to 1 from its next run.
void QelRewardMenuController::permiteMostrarEscenaReward() { desbloqueaFade = true; }

// Sends the camera back through its spots, after which the door closes.
void QelRewardMenuController::desactivaTransicionInicial() { activaTransicion = false; }

// ---------------------------------------------------------------- camera and door

void QelRewardMenuController::SetPositionPositive(int positionID) {
    // Both directions drive the same camera, so whichever is running has to end before the new
    // move starts.
    stopRoutine(kBackward);
    stopRoutine(kForward);
    startRoutine(MoveToPosition(positionID, true), kForward);
}

void QelRewardMenuController::SetPositionNegative(int positionID) {
    stopRoutine(kBackward);
    stopRoutine(kForward);
    startRoutine(MoveToPosition(positionID, false), kBackward);
}

Routine QelRewardMenuController::MoveToPosition(int positionID, bool forward) {
    GameObject* target = validIndex(positionID) ? positions[static_cast<size_t>(positionID)].get() : nullptr;
    if (!target || !tweenableCamera) co_return;
    // Copied before the first wait, so replacing the last spot does not change a move under way.
    const Vector3 destino = target->transform().position();
    const Quaternion giro = target->transform().rotation();
    while (true) {
        GameObject* cam = tweenableCamera.get();
        if (!cam) co_return;
        if (Vector3::distance(cam->transform().position(), destino) <= kCameraArrival) break;
        playIfIdle(audioMovement.get());
        pull(cam->transform(), destino, giro, smoothing * Time::deltaTime());
        co_await nextFrame();
    }
    // Restarted moves may arrive at the same spot more than once; comparing with nextPosition
    // makes the index change once per spot.
    if (forward && _currentPosition < nextPosition) ++_currentPosition;
    if (!forward && _currentPosition > nextPosition) --_currentPosition;
    co_await nextFrame();
}

Routine QelRewardMenuController::MoveDoorToPosition() {
    if (AudioSource* a = audioAbrirCerrarPuerta.get()) {
        // Stopping first makes the opening sound play from its beginning even if it was still
        // sounding.
        a->stop();
        a->play();
    }
    while (poseglide::doorStep(abrirPuerta.get(), nextPositionDoor.get(), doorSmothing * Time::deltaTime()))
        co_await nextFrame();
    // Also reached when the door or its pose is missing, so the camera path still begins.
    puertaAbierta = true;
    activaTransicion = true;
}

Routine QelRewardMenuController::CloseDoor() {
    playIfIdle(audioAbrirCerrarPuerta.get());
    while (poseglide::doorStep(abrirPuerta.get(), closePositionDoor.get(),
                               doorSmothing * kDoorCloseFactor * Time::deltaTime()))
        co_await nextFrame();
    // The first closing move to arrive clears this, which keeps pasoCamino from adding more.
    puertaAbierta = false;
    bloqueaPulsacion = false;
}
