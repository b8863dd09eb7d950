#include "game/story/DialogController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/presentation/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"
#include "game/core/GameController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/core/PauseMenuController.h"
#include "game/frontend/QelSettingsMenuController.h"
#include "game/story/MasterDialogController.h"

#include <utility>

// ---------------------------------------------------------------- first activation and frames

void DialogController::onStart() {
    cambiaDialogosSegunIdioma();
    // A stage restored at a later checkpoint has already passed this dialog's moment.
    if (!dialogoAnterior && cuandoApareceElDialogo != 0 &&
        cuandoApareceElDialogo < GameController::contadorTiempoFase)
        setEnabled(false);
    contadorDialogo = 0;
}

void DialogController::onFrame() {
    if (PauseMenuController::pauseMenuEnabled) return;
    const float t = GameController::contadorTiempoFase;
    if (!dialogoAnterior && cuandoApareceElDialogo != 0 && cuandoApareceElDialogo <= t && isActiveAndEnabled()) {
        if (stringDialogoHeroes == DialogoPersonaje::Ripper) muestraDialogoVILLANO();
        else muestraDialogo();
    }
    muestraDialogoDespuesDeOtro();
}

void DialogController::muestraDialogoDespuesDeOtro() {
    DialogController* prev = dialogoAnterior.get();
    if (!prev) return;
    if (prev->contadorDialogo <= prev->duracionInconmingText + prev->duracionMensaje) return;
    if (cuandoApareceElDialogo == 0 || cuandoApareceElDialogo > GameController::contadorTiempoFase) return;
    if (stringDialogoHeroes == DialogoPersonaje::Ripper) muestraDialogoVILLANO();
    else muestraDialogo();
}

void DialogController::cambiaDialogosSegunIdioma() {
    const std::string& idioma = HUDTextLanguageController::idiomaDelJuego;
    const std::string* line = nullptr;
    const std::string* aux = nullptr;
    if (idioma == "ES") {
        line = &EsDialogo;
        aux = &EsDialogoAUX;
    } else if (idioma == "ING") {
        line = &IngDialogo;
        aux = &IngDialogoAUX;
    } else {
        return;
    }
    if (!line->empty() && !dialogoDelPersonaje.empty()) dialogoDelPersonaje = *line;
    if (!aux->empty() && !dialogoDelPersonajeAUX.empty()) dialogoDelPersonajeAUX = *aux;
}

// ---------------------------------------------------------------- one step

void DialogController::muestraDialogo() {
    if (stringDialogoHeroes == DialogoPersonaje::Ripper) {
        muestraDialogoVILLANO();
        return;
    }
    tomaElTurno();
    if (contadorDialogo <= 0) return;
    setText(wired(incomingText, "incomingText"), textoDelBanner());
    setText(wired(textoDelPersonaje, "textoDelPersonaje"), dialogoDelPersonaje);
    timeline(Box::Hero);
}

void DialogController::muestraDialogoVILLANO() {
    if (stringDialogoHeroes != DialogoPersonaje::Ripper) {
        muestraDialogo();
        return;
    }
    tomaElTurno();
    if (contadorDialogo <= 0) return;
    setText(wired(incomingText, "incomingText"), textoDelBanner());
    setText(wired(textoDelPersonajeVILLANO, "textoDelPersonajeVILLANO"), dialogoDelPersonaje);
    timeline(Box::Villain);
}

void DialogController::tomaElTurno() {
    if (dialogoActivado) {
        contadorDialogo += Time::deltaTime();
        return;
    }
    Ref<DialogController>& actual = MasterDialogController::dialogosActivo;
    if (DialogController* other = actual.get(); other && other != this) {
        // Pushing the current dialog on ends it within a frame or two; once it is over, clear it for this one.
        contadorDialogo = -1;
        other->contadorDialogo += 20;
        if (!other->isActiveAndEnabled()) {
            other->DropeaEventoAlPrincipio();
            other->DropeaEventoAlFinal();
            actual.reset();
        }
    } else if (!other) {
        actual = this;
    }
    if (actual.get() == this) dialogoActivado = true;
}

void DialogController::timeline(Box box) {
    const float t = contadorDialogo;
    const float a = duracionInconmingText;
    const float m = duracionMensaje;
    Animator* banner = wired(animadorIncomingText, "animadorIncomingText");
    Animator* caja = box == Box::Hero ? wired(animadorCAJA, "animadorCAJA")
                                      : wired(animadorCAJAVILLANO, "animadorCAJAVILLANO");

    if (t > 0.15f && t < a && !reproducidoAudioIncomingText) {
        muestraRetrato();
        setBool(banner, "messageIncoming", true);
        if (banner) play(banner->getComponent<AudioSource>());
        reproducidoAudioIncomingText = true;
    }
    if (t > a - 0.25f && t < a) setBool(banner, "messageIncoming", false);
    if (t >= a && t < a + m && !reproducidoAudioPersonaje) {
        setBool(caja, "muestraDialogo", true);
        if (t > a + 0.5f) {
            DropeaEventoAlPrincipio();
            if (GameObject* retrato = retratoDelPersonaje()) play(retrato->getComponent<AudioSource>());
            reproducidoAudioPersonaje = true;
        }
    }
    if (t >= a + m && !reproducidoAudioFinConversacion) {
        setBool(caja, "muestraDialogo", false);
        if (t < a + m + 0.75f) {
            DropeaEventoAlFinal();
            // Hero and villain calls close with the sound on the hero box.
            if (Animator* cierre = wired(animadorCAJA, "animadorCAJA")) play(cierre->getComponent<AudioSource>());
            reproducidoAudioFinConversacion = true;
        }
    }
    if (t > a + m + 1.5f) setEnabled(false);
}

void DialogController::muestraRetrato() {
    if (stringDialogoHeroes == DialogoPersonaje::Ripper) {
        if (GameObject* r = wired(RIPPERCharPortrait, "RIPPERCharPortrait")) r->setActive(true);
        return;
    }
    const std::pair<const Ref<GameObject>*, const char*> heroes[] = {{&ClassicDOGCharPortrait, "ClassicDOGCharPortrait"},
                                                                     {&DOGCharPortrait, "DOGCharPortrait"},
                                                                     {&HAWKCharPortrait, "HAWKCharPortrait"},
                                                                     {&RIZOCharPortrait, "RIZOCharPortrait"},
                                                                     {&CATCharPortrait, "CATCharPortrait"}};
    for (const auto& [ref, what] : heroes)
        if (GameObject* p = wired(*ref, what)) p->setActive(false);
    if (GameObject* own = retratoDelPersonaje()) own->setActive(true);
}

GameObject* DialogController::retratoDelPersonaje() const {
    switch (stringDialogoHeroes) {
    case DialogoPersonaje::Cat: return wired(CATCharPortrait, "CATCharPortrait");
    case DialogoPersonaje::Hawk: return wired(HAWKCharPortrait, "HAWKCharPortrait");
    case DialogoPersonaje::Rizo: return wired(RIZOCharPortrait, "RIZOCharPortrait");
    case DialogoPersonaje::Ripper: return wired(RIPPERCharPortrait, "RIPPERCharPortrait");
    case DialogoPersonaje::Dog:
        if (QelSettingsMenuController::ClassicDogSelected)
            return wired(ClassicDOGCharPortrait, "ClassicDOGCharPortrait");
        return wired(DOGCharPortrait, "DOGCharPortrait");
    }
    return nullptr;
}

const char* DialogController::textoDelBanner() const {
    const std::string& idioma = HUDTextLanguageController::idiomaDelJuego;
    const bool saliente = stringDialogoHeroes == DialogoPersonaje::Dog;
    if (idioma == "ES") return saliente ? "Llamada Saliente" : "Llamada Entrante";
    if (idioma == "ING") return saliente ? "Outgoing Call" : "Incoming Call";
    return saliente ? "OUTGOING CALL" : "INCOMING CALL";
}

// ---------------------------------------------------------------- events

void DialogController::DropeaEventoAlPrincipio() {
    if (eventoAlPrincipioDropeado) return;
    eventoAlPrincipioDropeado = true;
    fire(eventoAlPrincipio);
}

void DialogController::DropeaEventoAlFinal() {
    if (eventoAlFinalDropeado) return;
    eventoAlFinalDropeado = true;
    fire(eventoAlFinal);
}

// ---------------------------------------------------------------- helpers

template <class T>
T* DialogController::wired(const Ref<T>& r, const char* what) const {
    T* p = r.get();
    if (!p) Log::missingReference(gameObject().name, what);
    return p;
}

void DialogController::setBool(Animator* a, const char* name, bool on) {
    if (a) a->setBool(name, on);
}

// Only a changed line is written, so a dialog on screen builds no strings.
void DialogController::setText(Text* t, const std::string& s) {
    if (t && t->text != s) t->text = s;
}

void DialogController::setText(Text* t, const char* s) {
    if (t && t->text != s) t->text = s;
}

void DialogController::play(AudioSource* s) {
    if (s) s->play();
}
