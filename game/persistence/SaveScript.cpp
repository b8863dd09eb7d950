#include "game/persistence/SaveScript.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/presentation/Animator.h"
#include "engine/core/Time.h"
#include "game/core/GameController.h"
#include "game/persistence/JSONController.h"

namespace {

// A fresh indicator run after every write.
constexpr float kIndicatorSeconds = 2.0f;
// Long enough to read the notice that a save failed.
constexpr float kFailedNoticeSeconds = 4.0f;

} // namespace

void SaveScript::onCreate() {
    gameData = getComponent<JSONController>();
    savePath = SaveFile::defaultPath();
    duracionAnimadorVisualCheckpoint = 0;
}

void SaveScript::onFrame() {
    jugadorMuertoGuardaPartida();
    writeDueInBackground();

    if (animadorVisualCheckpoint) {
        if (duracionAnimadorVisualCheckpoint >= 0) {
            duracionAnimadorVisualCheckpoint -= Time::deltaTime();
            animadorVisualCheckpoint->setBool("CheckpointActivado", true);
        } else {
            animadorVisualCheckpoint->setBool("CheckpointActivado", false);
        }
    }

    if (avisoPartidaNoGuardada) {
        bool show = duracionAvisoPartidaNoGuardada > 0;
        if (show) duracionAvisoPartidaNoGuardada -= Time::deltaTime();
        if (avisoPartidaNoGuardada->activeSelf() != show) avisoPartidaNoGuardada->setActive(show);
    }
}

void SaveScript::writeDueInBackground() {
    if (Application::focused) {
        backgroundWriteTried = false;
        return;
    }
    if (backgroundWriteTried || writeDue == Due::Nothing) return;
    // Once per stay away: a disk that is still full must not be hammered every frame.
    backgroundWriteTried = true;
    Log::info("The app went to the background with a save due: writing it again");
    if (writeDue == Due::SavedGame) SaveData();
    else ClearSavedData();
}

void SaveScript::reportFailedWrite(Due what) {
    ++failedWrites;
    writeDue = what;
    duracionAvisoPartidaNoGuardada = kFailedNoticeSeconds;
    // Nothing was saved, so the checkpoint line must not say it was.
    duracionAnimadorVisualCheckpoint = -1;
}

void SaveScript::jugadorMuertoGuardaPartida() {
    if (!GameController::muerteJugador || jugadorMuertoGuardarPartida) return;
    if (GameController::vidasActualesJugador <= 0) {
        ClearSavedData();
    } else {
        // The stage controller owns the refill rules, by checkpoint.
        if (scriptGameController) scriptGameController->controlaReseteoVidaAliados();
        SaveData();
    }
    jugadorMuertoGuardarPartida = true;
}

SaveResult SaveScript::SaveData() {
    duracionAnimadorVisualCheckpoint = kIndicatorSeconds;
    if (SaveResult r = SaveFile::write(savePath, SaveFile::captureSavedGame()); !r) {
        Log::error("The game could not be saved: " + *r.error);
        reportFailedWrite(Due::SavedGame);
        return r;
    }
    writeDue = Due::Nothing;
    Log::info("Datos Guardados");
    return {};
}

SaveResult SaveScript::writeCleared(const ApplicationData& settings) {
    duracionAnimadorVisualCheckpoint = kIndicatorSeconds;
    if (SaveResult r = SaveFile::write(savePath, SaveFile::cleared(settings)); !r) {
        Log::error("The saved game could not be cleared: " + *r.error);
        reportFailedWrite(Due::Cleared);
        return r;
    }
    writeDue = Due::Nothing;
    Log::info("Partida Guardada eliminada");
    return {};
}

SaveResult SaveScript::ClearSavedData() { return writeCleared(SaveFile::captureSavedGame()); }

SaveResult SaveScript::LoadData() {
    const SaveFile::Loaded file = SaveFile::load(savePath);
    saveCannotBeRead = file.found == SaveFile::Loaded::Found::CannotOpen ? *file.error : std::string();
    if (!file.read()) {
        detectadaPartidaGuardada = false;
        detectaDatosDeJuego = false;
        return file.error ? SaveResult::failure(*file.error) : SaveResult{};
    }
    if (file.found == SaveFile::Loaded::Found::SavedGame) {
        SaveFile::restoreSavedGame(file.data);
        detectadaPartidaGuardada = true;
        Log::info("Partida Guardada Cargada");
    } else {
        // The file was read: its settings hold whatever becomes of the rewrite. A rewrite that fails is reported
        // and left due like any other failed write, and it carries the same settings when it is tried again.
        detectadaPartidaGuardada = false;
        writeCleared(file.data);
        Log::warning("No existe partida guardada");
    }
    detectaDatosDeJuego = true;
    Log::info("Datas Cargados");
    return {};
}
