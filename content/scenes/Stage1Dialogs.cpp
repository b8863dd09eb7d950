#include "content/scenes/Stage1Dialogs.h"

#include "content/scenes/DialogKit.h"
#include "content/scenes/Stage1Arrivals.h"
#include "content/scenes/Stage1Waves.h"
#include "content/texts/Stage1Texts.h"
#include "game/core/CameraShake.h"
#include "game/core/GameController.h"
#include "game/frontend/FadeScene.h"
#include "game/spawning/EspecialPortraitInstantiator.h"
#include "game/spawning/PortraitTIMEArrayInstantiator.h"
#include "game/story/MasterDialogController.h"

#include <functional>
#include <string>
#include <utility>

namespace {
using Who = DialogController::DialogoPersonaje;
using Wave = Ref<PortraitTIMEArrayInstantiator>;

std::function<void()> start(Wave w) {
    return [w] { if (w) w->SpawnRepeatingObject(); };
}
std::function<void()> stop(Wave w) {
    return [w] { if (w) w->CancelSpawnObject(); };
}

using Special = Ref<EspecialPortraitInstantiator>;
using SpecialOp = void (EspecialPortraitInstantiator::*)();
std::function<void()> call(Special s, SpecialOp op) {
    return [s, op] { if (s) (s.get()->*op)(); };
}

struct Line {
    const char* id;
    float time;
    Who who;
    EventList begin; // as the line is spoken
    EventList end;   // as the box closes
};
} // namespace

void addStage1Dialogs(Scene& scene, const DialogKit& kit, const Stage1Battle& b, const Stage1Arrivals& sp,
                      GameController& gc, MasterDialogController& script, CameraShake* shake, FadeScene& fade) {
    using E = EspecialPortraitInstantiator;
    Ref<GameController> stage = &gc;
    Ref<CameraShake> camera = shake;
    // The entry flight holds the weapon off, so the opening line and both checkpoint lines switch it back on.
    auto arm = [stage] { if (stage) stage->habilitarDisparoJugador(); };
    auto rumble = [camera] { if (camera) camera->ShakeCamera(2); };

    // At least 7 s apart, so that no line swallows another. The waves rest across both checkpoints (79, 197), and
    // briefly: the wave after each starts as its line opens, so the field is never empty for long.
    const Line timed[] = {
        {"S1-01", 3, Who::Dog, {arm, start(b.w1)}, {}},
        {"S1-02", 24, Who::Cat, {}, {stop(b.w1), start(b.w2)}},
        {"S1-03", 44, Who::Ripper, {call(sp.SpRipper, &E::spawnEspecial), rumble}, {}},
        {"S1-04", 52, Who::Dog, {}, {stop(b.w2), start(b.w3)}},
        {"S1-05", 70, Who::Hawk, {}, {stop(b.w3)}},
        {"S1-06", 79, Who::Dog, {arm, start(b.w4)}, {}},
        // RIZO's call shows the arrow on his side (only the side kept shows); he comes in as the box closes.
        {"S1-07", 96, Who::Rizo, {call(sp.SpRizo, &E::activaFlechaDer), call(sp.SpRizo, &E::activaFlechaIzq)},
         {call(sp.SpRizo, &E::spawnEspecial), call(sp.SpRizo, &E::desactivaFlecha)}},
        // W4 flies on through RIZO's rescue, so that the field is never long empty before the big wave.
        {"S1-08", 132, Who::Dog, {stop(b.w4)}, {start(b.w5)}},
        {"S1-09", 188, Who::Cat, {}, {stop(b.w5)}},
        {"S1-10", 197, Who::Hawk,
         {arm, call(sp.SpCAT, &E::activaFlechaDer), call(sp.SpHAWK, &E::activaFlechaIzq), start(b.w6)},
         {call(sp.SpCAT, &E::spawnEspecial), call(sp.SpHAWK, &E::spawnEspecial), call(sp.SpCAT, &E::desactivaFlecha),
          call(sp.SpHAWK, &E::desactivaFlecha)}},
        {"S1-11", 262, Who::Dog, {}, {stop(b.w6)}},
        // The wingmen are called home and the jump gate comes down the field as the line is said: it meets the
        // ship some 3.5 s later, near 276 s.
        {"S1-12", 269, Who::Hawk,
         {call(sp.SpCAT, &E::retiraAliados), call(sp.SpHAWK, &E::retiraAliados), call(sp.SpGate, &E::spawnEspecial)},
         {}},
    };
    for (const Line& l : timed) {
        DialogController& d = addDialog(scene, kit, (std::string("Dialogo") + l.id).c_str(), l.who, l.time,
                                        stage1Line(l.id));
        d.eventoAlPrincipio = l.begin;
        d.eventoAlFinal = l.end;
        script.dialogosFase.push_back(&d);
    }

    // A death picks one of three wingmen's cries; when its box closes, the stage fades out to a retry from the
    // checkpoint, or to the game over with no lives left.
    Ref<FadeScene> fadeOut = &fade;
    auto gameOver = [fadeOut] { if (fadeOut) fadeOut->FinDeLJuegoActivado(); };
    gc.scriptsDialogoMuerte.clear();
    const std::pair<const char*, Who> deaths[] = {{"Death1", Who::Cat}, {"Death2", Who::Hawk}, {"Death3", Who::Rizo}};
    for (const auto& [id, who] : deaths) {
        DialogController& d = addDialog(scene, kit, (std::string("DialogoMuerte") + id).c_str(), who, 0,
                                        stage1Line(id));
        d.eventoAlFinal = {gameOver};
        gc.scriptsDialogoMuerte.push_back(&d);
        script.dialogosFase.push_back(&d);
    }
}
