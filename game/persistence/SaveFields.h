// The one table of the save records' members: each member's name in declared order, where it sits in its record
// and the shared value it is saved from and loaded into. Encoding, decoding, JSON, capture and restore all walk it.
#pragma once

#include "game/core/FinalResultsScreenController.h"
#include "game/core/GameController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/frontend/QelSettingsMenuController.h"
#include "game/persistence/SaveRecords.h"
#include "game/story/MasterDialogController.h"

#include <type_traits>

namespace SaveFields {

// A shared value named at compile time. Only code that calls get() reaches the value, so the file format alone
// (the fuzz target) walks the same table without the game's state.
template <auto* Value>
struct Shared {
    static auto& get() { return *Value; }
};

// f(name, pointer to the record's member, Shared<...>{}) for each member of the record, in declared order.
template <class F>
void walk(const SceneInfoData*, F&& f) {
    f("missionActual", &SceneInfoData::missionActual, Shared<&QelNewGameMenuController::missionActual>{});
    f("dificultadActual", &SceneInfoData::dificultadActual, Shared<&QelNewGameMenuController::dificultadActual>{});
    f("escenaActual", &SceneInfoData::escenaActual, Shared<&MasterDialogController::escenaActual>{});
    f("checkpointActual", &SceneInfoData::checkpointActual, Shared<&MasterDialogController::checkpointActual>{});
}

template <class F>
void walk(const MainPlayerData*, F&& f) {
    using R = MainPlayerData;
    f("vidaPorPuntuacion1Obtenida", &R::vidaPorPuntuacion1Obtenida, Shared<&GameController::vidaPuntuacion1Obtenida>{});
    f("vidaPorPuntuacion2Obtenida", &R::vidaPorPuntuacion2Obtenida, Shared<&GameController::vidaPuntuacion2Obtenida>{});
    f("vidaPorPuntuacion3Obtenida", &R::vidaPorPuntuacion3Obtenida, Shared<&GameController::vidaPuntuacion3Obtenida>{});
    f("vidasActualesJugador", &R::vidasActualesJugador, Shared<&GameController::vidasActualesJugador>{});
    f("puntosAlmacenados", &R::puntosAlmacenados, Shared<&MasterDialogController::puntosAlmacenados>{});
    f("currentWeaponPower", &R::currentWeaponPower, Shared<&GameController::currentWeaponPower>{});
    f("MAXMainPlayerHealth", &R::MAXMainPlayerHealth, Shared<&GameController::MAXMainPlayerHealth>{});
    f("MainPlayerHealth", &R::MainPlayerHealth, Shared<&GameController::MainPlayerHealth>{});
}

template <class F>
void walk(const AllyHealthData*, F&& f) {
    using R = AllyHealthData;
    f("MAXenergiaActualCAT", &R::MAXenergiaActualCAT, Shared<&GameController::MAXenergiaActualCAT>{});
    f("MAXenergiaActualRIZO", &R::MAXenergiaActualRIZO, Shared<&GameController::MAXenergiaActualRIZO>{});
    f("MAXenergiaActualHAWK", &R::MAXenergiaActualHAWK, Shared<&GameController::MAXenergiaActualHAWK>{});
    f("energiaActualCAT", &R::energiaActualCAT, Shared<&GameController::energiaActualCAT>{});
    f("energiaActualRIZO", &R::energiaActualRIZO, Shared<&GameController::energiaActualRIZO>{});
    f("energiaActualHAWK", &R::energiaActualHAWK, Shared<&GameController::energiaActualHAWK>{});
}

// The root's settings members; savedGameData comes before them in the record.
template <class F>
void walk(const ApplicationData*, F&& f) {
    using R = ApplicationData;
    f("firstTimeGameCompletePrologueNormal", &R::firstTimeGameCompletePrologueNormal,
      Shared<&FinalResultsScreenController::primeraVezFinalizadoPrologueNormal>{});
    f("firstTimeGameCompletePrologueOriginal", &R::firstTimeGameCompletePrologueOriginal,
      Shared<&FinalResultsScreenController::primeraVezFinalizadoPrologueOriginal>{});
    f("languageSelected", &R::languageSelected, Shared<&HUDTextLanguageController::idiomaDelJuego>{});
    f("ClassicDogSelected", &R::ClassicDogSelected, Shared<&QelSettingsMenuController::ClassicDogSelected>{});
}

// f(name, the member itself) for each member of `record`, const or not.
template <class R, class F>
void members(R& record, F&& f) {
    walk(static_cast<const std::remove_const_t<R>*>(nullptr),
         [&](const char* name, auto member, auto) { f(name, record.*member); });
}

} // namespace SaveFields
