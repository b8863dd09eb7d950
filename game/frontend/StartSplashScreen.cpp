/*
 * Runs the title screen as one countdown from seven seconds. onStart loads the save first, since
 * the logo picture, the unreadable-save notice and the next scene's name all depend on what
 * LoadData leaves in shared state. onFrame then compares the remaining time with fixed marks to
 * lift the overlay, dismiss the logo and lower the music, and at zero hands the chosen scene to
 * FadeScene.
 */
#include "game/frontend/StartSplashScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/presentation/Animator.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/frontend/FadeScene.h"
#include "game/frontend/LoadingScreenManager.h"
#include "game/frontend/QelSettingsMenuController.h"
#include "game/persistence/SaveScript.h"

#include <algorithm>

void StartSplashScreen::onStart() {
    // A save that cannot be read has been logged and kept aside by LoadData: it counts as a first run.
    SaveScript* save = scriptDeGuardado.get();
    if (save) save->LoadData();
    if (Animator* logo = animTeamLogo.get())
        if (Image* picture = logo->getComponent<Image>())
            picture->art = QelSettingsMenuController::ClassicDogSelected ? imagenClassicDogSelected : imagenNormalDog;
    muestraPartidaIlegible(save);
    timerSplashScreen = 7;
    // A file with settings but no saved game also sets detectaDatosDeJuego, so only a missing,
    // damaged or unopenable file leads to the language choice.
    nombreEscenaACAMBIAR = save && save->detectaDatosDeJuego ? "QelMainMenu" : "QelLanguageSelect";
}

void StartSplashScreen::muestraPartidaIlegible(const SaveScript* save) {
    Text* aviso = avisoPartidaIlegible.get();
    if (!aviso) return;
    // LoadData fills saveCannotBeRead only when the file could not be opened or read; a damaged
    // one leaves it empty and shows no notice.
    const bool ilegible = save && !SaveScript::saveCannotBeRead.empty();
    if (ilegible) {
        const bool es = HUDTextLanguageController::idiomaDelJuego == "ES";
        aviso->text = (es ? textoPartidaIlegibleES : textoPartidaIlegibleING) + "\n" + SaveScript::saveCannotBeRead;
    }
    aviso->gameObject().setActive(ilegible);
}

void StartSplashScreen::cambiaAlfa(float delta) {
    if (Image* overlay = Fade.get())
        if (CanvasGroup* cg = overlay->getComponent<CanvasGroup>()) cg->alpha = std::clamp(cg->alpha + delta, 0.0f, 1.0f);
}

void StartSplashScreen::onFrame() {
    timerSplashScreen -= Time::deltaTime();
    // The step is per frame, not per second: a full fade takes 25 frames.
    if (timerSplashScreen > 6) cambiaAlfa(-0.04f);
    if (timerSplashScreen < 1) {
        cambiaAlfa(0.04f);
        if (AudioSource* music = SplashScreenMusic.get()) music->volume = std::max(0.0f, music->volume - Time::deltaTime());
    }
    if (timerSplashScreen < 2.5f) {
        Animator* logo = animTeamLogo.get();
        // The logo's own flag makes this run once.
        if (logo && !logo->getBool("dissapear")) {
            logo->setBool("dissapear", true);
            if (Animator* message = animMessage.get()) message->setBool("dissapear", true);
        }
    }
    if (timerSplashScreen <= 0) {
        timerSplashScreen = 0;
        // Reached again on every later frame, so ChangeSceneGLOBAL must ignore repeats through
        // finDelJuego.
        ChangeSceneGLOBAL(nombreEscenaACAMBIAR);
    }
}

void StartSplashScreen::ChangeSceneGLOBAL(const std::string& escenaDeDestino) {
    FadeScene* fade = scriptFadeFinal.get();
    if (!fade || fade->finDelJuego) return;
    fade->doblevelocidad = true;
    fade->fadeSpeed = 0.2f;
    fade->escenaAlMorir = escenaDeDestino;
    fade->escenaMuerteDefinitiva = escenaDeDestino;
    fade->FinDeLJuegoActivado();
}

void StartSplashScreen::ChangeSceneFunction(const std::string& escenaDeDestino) {
    if (LoadingScreenManager::escenaDisponible(escenaDeDestino)) SceneManager::loadScene(escenaDeDestino);
}
