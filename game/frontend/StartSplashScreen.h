// The first scene the game shows: reads the save, shows the title for seven seconds, and goes on to the main menu,
// or to the language choice when no save could be read.
#pragma once

#include "engine/core/Component.h"

#include <string>

class Animator;
class AudioSource;
class FadeScene;
class Image;
class SaveScript;
class Text;

class StartSplashScreen : public Component {
public:
    Ref<Animator> animTeamLogo; // bool "dissapear"; the image on its object shows the logo
    std::string imagenClassicDogSelected;
    std::string imagenNormalDog;
    Ref<Animator> animMessage; // bool "dissapear"
    Ref<Image> Fade;           // the splash's own overlay: the canvas group on its object
    Ref<AudioSource> SplashScreenMusic;
    float timerSplashScreen = 7;
    std::string nombreEscenaACAMBIAR;
    Ref<SaveScript> scriptDeGuardado;
    Ref<FadeScene> scriptFadeFinal;
    // Shown, with the file and the reason, when the save is there but cannot be read: the run will not save.
    Ref<Text> avisoPartidaIlegible;
    std::string textoPartidaIlegibleING;
    std::string textoPartidaIlegibleES;

    void onStart() override;
    void onFrame() override;

    // As ChangeScene's: a named scene with a fast fade, ignored once a fade-out runs.
    void ChangeSceneGLOBAL(const std::string& escenaDeDestino);
    // Loads a scene at once.
    void ChangeSceneFunction(const std::string& escenaDeDestino);

private:
    void cambiaAlfa(float delta);
    void muestraPartidaIlegible(const SaveScript* save);
};
