#include "app/RunStart.h"

#include "engine/core/Log.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveValues.h"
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
    const std::string path = SaveFile::defaultPath();
    SaveFile::ReadOutcome file = SaveFile::read(path);
    bool savedGame = false;
    if (!file.exists) {
        Log::warning("No Existen Datos del juego");
    } else if (file.cannotOpen) {
        Log::error("The save file cannot be read, so the run plays without saving and leaves the file as it is: " +
                   *file.error);
    } else if (file.error) {
        Log::error("The save file could not be loaded, so the run starts from the beginning: " + *file.error);
        SaveFile::keepUnreadable(path);
    } else {
        out.saveRead = true;
        SaveValues::checkForPlay(file.data);
        SaveFile::restoreSettings(file.data);
        savedGame = SaveFile::holdsSavedGame(file.data);
    }

    if (!isStage(scene)) {
        if (savedGame) SaveFile::restoreSavedGame(file.data);
        return out;
    }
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
