#include "game/persistence/SaveFile.h"

#include "engine/core/Application.h"
#include "game/core/FinalResultsScreenController.h"
#include "game/core/GameController.h"
#include "game/core/HUDTextLanguageController.h"
#include "game/frontend/QelNewGameMenuController.h"
#include "game/frontend/QelSettingsMenuController.h"
#include "game/story/MasterDialogController.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The shared state keeps absent text as an empty string; the file keeps it as a null object.
SaveText toFile(const std::string& s) { return s.empty() ? SaveText{} : SaveText{s}; }
std::string fromFile(const SaveText& s) { return s.value_or(std::string()); }

std::string systemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

namespace SaveFile {

std::string defaultPath() { return Application::persistentDataPath() + kFileName; }

ApplicationData captureSavedGame() {
    ApplicationData d;
    SceneInfoData& scene = d.savedGameData.SceneInfo;
    scene.missionActual = toFile(QelNewGameMenuController::missionActual);
    scene.dificultadActual = toFile(QelNewGameMenuController::dificultadActual);
    scene.escenaActual = toFile(MasterDialogController::escenaActual);
    scene.checkpointActual = MasterDialogController::checkpointActual;

    MainPlayerData& player = d.savedGameData.MainPlayer;
    player.vidaPorPuntuacion1Obtenida = GameController::vidaPuntuacion1Obtenida;
    player.vidaPorPuntuacion2Obtenida = GameController::vidaPuntuacion2Obtenida;
    player.vidaPorPuntuacion3Obtenida = GameController::vidaPuntuacion3Obtenida;
    player.vidasActualesJugador = GameController::vidasActualesJugador;
    player.puntosAlmacenados = MasterDialogController::puntosAlmacenados;
    player.currentWeaponPower = GameController::currentWeaponPower;
    player.MAXMainPlayerHealth = GameController::MAXMainPlayerHealth;
    player.MainPlayerHealth = GameController::MainPlayerHealth;

    AllyHealthData& allies = d.savedGameData.AllyHealth;
    allies.MAXenergiaActualCAT = GameController::MAXenergiaActualCAT;
    allies.MAXenergiaActualRIZO = GameController::MAXenergiaActualRIZO;
    allies.MAXenergiaActualHAWK = GameController::MAXenergiaActualHAWK;
    allies.energiaActualCAT = GameController::energiaActualCAT;
    allies.energiaActualRIZO = GameController::energiaActualRIZO;
    allies.energiaActualHAWK = GameController::energiaActualHAWK;

    d.firstTimeGameCompletePrologueNormal = FinalResultsScreenController::primeraVezFinalizadoPrologueNormal;
    d.firstTimeGameCompletePrologueOriginal = FinalResultsScreenController::primeraVezFinalizadoPrologueOriginal;
    d.languageSelected = toFile(HUDTextLanguageController::idiomaDelJuego);
    d.ClassicDogSelected = QelSettingsMenuController::ClassicDogSelected;
    return d;
}

ApplicationData cleared(ApplicationData data) {
    std::string clear(SaveFormat::kClear);
    data.savedGameData = SavedGameData{};
    data.savedGameData.SceneInfo = {clear, clear, clear, 0};
    return data;
}

ApplicationData captureCleared() { return cleared(captureSavedGame()); }

bool holdsSavedGame(const ApplicationData& data) {
    return data.savedGameData.SceneInfo.escenaActual != SaveText(std::string(SaveFormat::kClear));
}

void restoreSettings(const ApplicationData& d) {
    FinalResultsScreenController::primeraVezFinalizadoPrologueNormal = d.firstTimeGameCompletePrologueNormal;
    FinalResultsScreenController::primeraVezFinalizadoPrologueOriginal = d.firstTimeGameCompletePrologueOriginal;
    QelSettingsMenuController::ClassicDogSelected = d.ClassicDogSelected;
    HUDTextLanguageController::idiomaDelJuego = fromFile(d.languageSelected);
}

void restoreSavedGame(const ApplicationData& d) {
    const SceneInfoData& scene = d.savedGameData.SceneInfo;
    QelNewGameMenuController::missionActual = fromFile(scene.missionActual);
    QelNewGameMenuController::dificultadActual = fromFile(scene.dificultadActual);
    MasterDialogController::escenaActual = fromFile(scene.escenaActual);
    MasterDialogController::checkpointActual = scene.checkpointActual;

    const MainPlayerData& player = d.savedGameData.MainPlayer;
    GameController::vidaPuntuacion1Obtenida = player.vidaPorPuntuacion1Obtenida;
    GameController::vidaPuntuacion2Obtenida = player.vidaPorPuntuacion2Obtenida;
    GameController::vidaPuntuacion3Obtenida = player.vidaPorPuntuacion3Obtenida;
    GameController::vidasActualesJugador = player.vidasActualesJugador;
    MasterDialogController::puntosAlmacenados = player.puntosAlmacenados;
    GameController::currentWeaponPower = player.currentWeaponPower;
    GameController::MAXMainPlayerHealth = player.MAXMainPlayerHealth;
    GameController::MainPlayerHealth = player.MainPlayerHealth;

    const AllyHealthData& allies = d.savedGameData.AllyHealth;
    GameController::MAXenergiaActualCAT = allies.MAXenergiaActualCAT;
    GameController::MAXenergiaActualRIZO = allies.MAXenergiaActualRIZO;
    GameController::MAXenergiaActualHAWK = allies.MAXenergiaActualHAWK;
    GameController::energiaActualCAT = allies.energiaActualCAT;
    GameController::energiaActualRIZO = allies.energiaActualRIZO;
    GameController::energiaActualHAWK = allies.energiaActualHAWK;
}

SaveResult write(const std::string& path, const ApplicationData& data) {
    std::vector<std::uint8_t> bytes = SaveFormat::encode(data);
    // The first save of an installation may come before anything made the data directory.
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return SaveResult::failure(systemError("cannot create", temp));
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    std::string error = written ? std::string() : systemError("cannot write", temp);
    // Closed also when writing failed.
    if (::close(fd) != 0 && written) {
        written = false;
        error = systemError("cannot close", temp);
    }
    if (!written) {
        ::unlink(temp.c_str());
        return SaveResult::failure(error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = systemError("cannot replace", path);
        ::unlink(temp.c_str());
        return SaveResult::failure(error);
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    std::string dir = std::filesystem::path(path).parent_path().string();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

ReadOutcome read(const std::string& path) {
    ReadOutcome out;
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return out;
    out.exists = true;
    if (!std::filesystem::is_regular_file(status)) {
        out.error = path + " is not a file";
        return out;
    }
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        out.error = systemError("cannot open", path);
        return out;
    }
    // Read at most one byte past the limit, so a huge file is refused without being loaded.
    std::vector<std::uint8_t> bytes(SaveFormat::kMaxFileBytes + 1);
    std::size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        out.error = "cannot read " + path;
        return out;
    }
    bytes.resize(n);
    SaveFormat::Decoded d = SaveFormat::decode(bytes);
    if (!d) {
        out.error = *d.error;
        return out;
    }
    out.data = std::move(d.data);
    return out;
}

} // namespace SaveFile
