/*
 * Puts five single-object spawners and four caller-started dialogs into stage 1. The spawners'
 * references go back in Stage1Arrivals, and addStage1Dialogs turns them into callbacks that show
 * arrows, spawn, or send the wingmen home. The dialogs are appended to the script's dialogosFase
 * here, ahead of the timed and death lines, because buildStage1 calls this function first. One
 * PoolReservations component then lists the templates behind the spawners, their arrows and the
 * shots.
 */
#include "content/scenes/Stage1Arrivals.h"

#include "content/scenes/DialogKit.h"
#include "content/templates/AllyTemplates.h"
#include "content/templates/ArrivalTemplates.h"
#include "content/texts/Stage1Texts.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Pool.h"
#include "engine/core/Scene.h"
#include "game/core/PoolReservations.h"
#include "game/spawning/EspecialPortraitInstantiator.h"
#include "game/story/DialogController.h"
#include "game/story/MasterDialogController.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {
// A null right or left leaves that side without an arrow, so the dialogs must ask only for a side
// given here: S1-10 calls activaFlechaDer on SpCAT and activaFlechaIzq on SpHAWK.
Ref<EspecialPortraitInstantiator> addSpawner(Scene& scene, const char* name, std::initializer_list<const Template*> kinds,
                                             float delay, const Template* right = nullptr,
                                             const Template* left = nullptr) {
    GameObject& g = scene.create(name);
    auto& sp = g.addComponent<EspecialPortraitInstantiator>();
    sp.availableObjects.assign(kinds.begin(), kinds.end());
    sp.desiredCount = 1;
    // The delay staggers spawners called at the same moment: the end of S1-10 calls CAT and HAWK
    // together, with 0.5 and 10.
    sp.delayInterval = delay;
    sp.spawnValuesY = 5;
    sp.TEMPLATEavisoWARNINGDER = right;
    sp.PREGABavisoWARNINGIZQ = left;
    return &sp;
}

// A dialog started only by its caller (time 0); the AUX line is the one a wingman says when its time is up.
void addCallerDialog(Scene& scene, const DialogKit& kit, MasterDialogController& script, const char* name,
                     DialogController::DialogoPersonaje who, const char* line, const char* aux = nullptr) {
    DialogController& d = addDialog(scene, kit, name, who, 0, stage1Line(line));
    // Without an aux id the AUX fields keep their defaults, as for both RIZO lines. With one, the
    // current AUX text starts as the ing version.
    if (aux) {
        const SceneText& t = stage1Line(aux);
        d.IngDialogoAUX = t.ing;
        d.EsDialogoAUX = t.es;
        d.dialogoDelPersonajeAUX = t.ing;
    }
    script.dialogosFase.push_back(&d);
}
} // namespace

Stage1Arrivals addStage1Arrivals(Scene& scene, const DialogKit& kit, MasterDialogController& script) {
    using D = DialogController;
    addCallerDialog(scene, kit, script, "DialogoEspecialRetiradaCAT", D::DialogoPersonaje::Cat, "dialog.retCAT",
                    "dialog.retCAT.aux");
    addCallerDialog(scene, kit, script, "DialogoEspecialRetiradaHAWK", D::DialogoPersonaje::Hawk, "dialog.retHAWK",
                    "dialog.retHAWK.aux");
    addCallerDialog(scene, kit, script, "DialogoEspecialSalvarRizo", D::DialogoPersonaje::Rizo, "dialog.rizoSaved");
    addCallerDialog(scene, kit, script, "DialogoEspecialRizoDanyado", D::DialogoPersonaje::Rizo, "dialog.rizoHit");

    Stage1Arrivals sp;
    sp.SpRipper = addSpawner(scene, "SpRipper", {&RipperFlyBy}, 0.5f);
    // RIZO needs both arrows, since S1-07 asks for the right and the left one alike.
    sp.SpRizo = addSpawner(scene, "SpRizo", {&EventoRizo}, 0.5f, &WarningRight, &WarningLeft);
    sp.SpCAT = addSpawner(scene, "SpCAT", {&AllyCAT}, 0.5f, &WarningRight);
    // HAWK comes 10 s after CAT, so that their 40 s stays, and their farewells, do not end together.
    sp.SpHAWK = addSpawner(scene, "SpHAWK", {&AllyHAWK}, 10, nullptr, &WarningLeft);
    sp.SpGate = addSpawner(scene, "SpGate", {&ChangeSceneGate}, 0.5f);

    // The arrows' pools must exist before a spawner shows one.
    auto& pools = scene.create("Stage1ArrivalPools").addComponent<PoolReservations>();
    // Two of each arrow cover its two users: SpRizo and SpCAT share the right one, SpRizo and
    // SpHAWK the left. The arrivals need one each, matching desiredCount; a template added to a
    // spawner above needs an entry here too.
    pools.reservas = {{&WarningRight, 2}, {&WarningLeft, 2}, {&AllyCAT, 1},     {&AllyHAWK, 1},
                      {&EventoRizo, 1},   {&RipperFlyBy, 1}, {&ChangeSceneGate, 1}, {&ShotAlly, 16},
                      {&ShotAllyOver, 10}, {&ShotChaser, 8}};
    return sp;
}
