// One line of dialog styled as a phone call: banner and ring, then the box with the line and the voice, then closing.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/EventList.h"

#include <string>

class Animator;
class AudioSource;
class Text;

class DialogController : public Component {
public:
    enum class DialogoPersonaje { Dog = 1, Cat = 2, Hawk = 3, Rizo = 4, Ripper = 5 };

    std::string EsDialogo;
    std::string EsDialogoAUX;
    std::string IngDialogo;
    std::string IngDialogoAUX;
    bool dialogoActivado = false;
    DialogoPersonaje stringDialogoHeroes = DialogoPersonaje::Dog;
    std::string dialogoDelPersonaje;
    std::string dialogoDelPersonajeAUX;
    float cuandoApareceElDialogo = 0; // stage time; 0 means only a caller starts it
    Ref<Animator> animadorIncomingText;
    Ref<Text> textoDelPersonaje;
    Ref<Text> incomingText;
    Ref<GameObject> ClassicDOGCharPortrait;
    Ref<GameObject> DOGCharPortrait;
    Ref<GameObject> HAWKCharPortrait;
    Ref<GameObject> RIZOCharPortrait;
    Ref<GameObject> CATCharPortrait;
    Ref<Animator> animadorCAJA;
    float contadorDialogo = 0;
    float duracionInconmingText = 2;
    float duracionMensaje = 3;
    bool reproducidoAudioIncomingText = false;
    bool reproducidoAudioPersonaje = false;
    bool reproducidoAudioFinConversacion = false;
    EventList eventoAlPrincipio;
    bool eventoAlPrincipioDropeado = false;
    EventList eventoAlFinal;
    bool eventoAlFinalDropeado = false;
    Ref<GameObject> RIPPERCharPortrait;
    Ref<Animator> animadorCAJAVILLANO;
    Ref<Text> textoDelPersonajeVILLANO;
    Ref<DialogController> dialogoAnterior;

    void onStart() override;
    void onFrame() override;

    // One step of the dialog; callers that drive a dialog call it once per frame until it disables itself.
    void muestraDialogo();
    void muestraDialogoVILLANO();
    void muestraDialogoDespuesDeOtro();
    void cambiaDialogosSegunIdioma();
    void DropeaEventoAlPrincipio();
    void DropeaEventoAlFinal();

private:
    enum class Box { Hero, Villain };
    // Step 1 of a step: take over from the current dialog or advance this one's clock.
    void tomaElTurno();
    void timeline(Box box);
    void muestraRetrato();
    GameObject* retratoDelPersonaje() const;
    const char* textoDelBanner() const;
    // The named piece of wiring, or nothing after one report.
    template <class T>
    T* wired(const Ref<T>& r, const char* what) const;
    static void setBool(Animator* a, const char* name, bool on);
    static void setText(Text* t, const std::string& s);
    static void setText(Text* t, const char* s);
    static void play(AudioSource* s);
};
