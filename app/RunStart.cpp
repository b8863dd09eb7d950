/*
 * Loads the save once, then restores its saved game or resets the static progress values in
 * MasterDialogController, and reports whether a save was read and resumed.
 */
#include "app/RunStart.h"

#include "engine/core/Log.h"
#include "game/persistence/SaveFile.h"
#include "game/story/MasterDialogController.h"
#include "game/story/MissionStages.h"

namespace {
bool isStage(const std::string& scene) { return findMissionStage(scene) != nullptr; }

void startAfresh(const std::string& stage) {
    MasterDialogController::checkpointActual = 0;
    MasterDialogController::puntosAlmacenados = 0;
    MasterDialogController::escenaActual = stage;
}
} // namespace

RunStart startRun(const std::string& scene) {
    RunStart out;
    const SaveFile::Loaded file = SaveFile::load(SaveFile::defaultPath());
    out.saveRead = file.read();
    const bool savedGame = file.found == SaveFile::Loaded::Found::SavedGame;

    if (!isStage(scene)) {
        // Outside the mission stages the saved game is restored whatever stage it names, and
        // resumed stays false.
        if (savedGame) SaveFile::restoreSavedGame(file.data);
        return out;
    }
    // Restoring a save from another stage would bring its progress into this one.
    if (savedGame && file.data.savedGameData.SceneInfo.escenaActual == SaveText(scene)) {
        SaveFile::restoreSavedGame(file.data);
        out.resumed = true;
        Log::info("Partida Guardada Cargada");
    } else {
        if (savedGame) Log::info("The saved game goes on in another stage; " + scene + " starts from its beginning");
        startAfresh(scene);
    }
    return out;
}
