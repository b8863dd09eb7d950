#include "content/scenes/Stage3Dialogs.h"

#include "content/scenes/DialogKit.h"
#include "content/scenes/PortraitStageKit.h"
#include "content/scenes/Stage3Boss.h"
#include "content/sounds/GameSounds.h"
#include "content/texts/Stage3Texts.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameController.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/FadeScene.h"
#include "game/persistence/SaveScript.h"
#include "game/story/FinalBossHistoryDeployer.h"
#include "game/story/MasterDialogController.h"

#include <functional>
#include <string>
#include <utility>

namespace {
using Who = DialogController::DialogoPersonaje;
using Op = void (FinalBossHistoryDeployer::*)();

std::function<void()> call(Ref<FinalBossHistoryDeployer> story, Op op) {
    return [story, op] { if (story) (story.get()->*op)(); };
}

struct Line {
    const char* id;
    float time; // stage time; 0: the story script drives it
    Who who;
    EventList begin;
    EventList end;
};
} // namespace

bool retryOfTheOpening() {
    return FinalBossHistoryDeployer::aperturaVista && MasterDialogController::checkpointActual == 0;
}

FinalBossHistoryDeployer& addStage3Story(Scene& scene, const DialogKit& kit, const StageCore& core,
                                         const RipperShip& full, const RipperShip& phase2, ChangeScene& win,
                                         FadeScene& fade) {
    using S = FinalBossHistoryDeployer;
    GameObject& holder = scene.create("FinalBossHistoryDeployer");
    auto& story = holder.addComponent<FinalBossHistoryDeployer>();
    story.altavozMusicaNivel = &core.music;
    story.musicaFase2 = sounds::kMusicFinalBattle;
    story.scriptTorretasFinalBoss1 = full.turrets[0];
    story.scriptTorretasFinalBoss2 = full.turrets[1];
    story.scriptTorretasFinalBoss3 = full.turrets[2];
    story.scriptTorretasFinalBoss4 = full.turrets[3];
    story.scriptTorretasFinalBoss5 = full.turrets[4];
    story.scriptTorretasFinalBoss6 = full.turrets[5];
    story.scriptCambioDeEscenaWin = &win;
    story.contadorFinalJuego = 1;
    story.scriptControlCheckpoint = &core.script;
    story.templateJEFECOMPLETO = full.root;
    story.templateJEFEFASE2 = phase2.root;
    story.scriptDeGuardado = &core.save;
    Ref<S> s = &story;

    auto add = [&](const Line& l) -> DialogController& {
        DialogController& d =
            addDialog(scene, kit, (std::string("Dialogo") + l.id).c_str(), l.who, l.time, stage3Line(l.id));
        d.eventoAlPrincipio = l.begin;
        d.eventoAlFinal = l.end;
        core.script.dialogosFase.push_back(&d);
        return d;
    };

    // The boss holds at its station until the hero's line ends; the villain's line only repeats the hold.
    // A retry of the first phase skips the villain's line, already heard, and the fight starts as the hero speaks.
    if (retryOfTheOpening()) {
        add({"S3-2", 2, Who::Dog, {call(s, &S::permitirEmpezar)}, {}});
    } else {
        add({"S3-1", 2, Who::Ripper, {call(s, &S::nopermitasempezar)}, {}});
        add({"S3-2", 9, Who::Dog, {}, {call(s, &S::permitirEmpezar)}});
    }
    for (auto [id, who] : {std::pair{"T0", Who::Cat}, std::pair{"T1", Who::Hawk}, std::pair{"T2", Who::Rizo}})
        story.scriptsDialogosTorretaRota.push_back(&add({id, 0, who, {}, {}}));
    // The final cannon rises as the villain speaks; phase 2 starts as his box closes, and its +20 s ends the line
    // before phase 2 stops stepping it.
    story.scriptDialogoCambioFase =
        &add({"PC", 0, Who::Ripper, {call(s, &S::permitirActivarTorretaFINAL)}, {call(s, &S::permitirEmpezarFase2)}});
    story.scriptDialogoLANZARLASER1 = &add({"L1", 0, Who::Cat, {}, {}});
    story.scriptDialogoLANZARLASER2 = &add({"L2", 0, Who::Hawk, {}, {}});
    story.scriptDialogoLANZARLASERMAX = &add({"LMAX", 0, Who::Rizo, {}, {}});
    // The defeat: the villain, then the hero and CAT in a chain; CAT's closing box lets the ship die.
    DialogController& f1 = add({"F1", 0, Who::Ripper, {call(s, &S::nopermitirFinalDelJuego)}, {}});
    DialogController& f2 = add({"F2", 0.1f, Who::Dog, {}, {}});
    f2.dialogoAnterior = &f1;
    DialogController& f3 = add({"F3", 0.1f, Who::Cat, {}, {call(s, &S::permitirFinalDelJuego)}});
    f3.dialogoAnterior = &f2;
    story.scriptDialogoFinal1 = &f1;
    story.scriptDialogoFinal3 = &f3;

    // A death picks one of three wingmen's cries; when its box closes, the stage fades out to a retry from the
    // checkpoint, or to the game over with no lives left.
    Ref<FadeScene> fadeOut = &fade;
    auto gameOver = [fadeOut] { if (fadeOut) fadeOut->FinDeLJuegoActivado(); };
    core.gc.scriptsDialogoMuerte.clear();
    for (auto [id, who] : {std::pair{"Death1", Who::Cat}, std::pair{"Death2", Who::Hawk}, std::pair{"Death3", Who::Rizo}}) {
        DialogController& d = add({id, 0, who, {}, {gameOver}});
        core.gc.scriptsDialogoMuerte.push_back(&d);
    }
    return story;
}
