// The five records of the save file, their MS-NRBF form and their JSON form.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A string member that holds nothing is null in the file, nullopt here.
using SaveText = std::optional<std::string>;

struct SceneInfoData {
    SaveText missionActual;
    SaveText dificultadActual;
    SaveText escenaActual;
    float checkpointActual = 0;
};

struct MainPlayerData {
    bool vidaPorPuntuacion1Obtenida = false;
    bool vidaPorPuntuacion2Obtenida = false;
    bool vidaPorPuntuacion3Obtenida = false;
    std::int32_t vidasActualesJugador = 0;
    std::int32_t puntosAlmacenados = 0;
    std::int32_t currentWeaponPower = 0;
    float MAXMainPlayerHealth = 0;
    float MainPlayerHealth = 0;
};

struct AllyHealthData {
    float MAXenergiaActualCAT = 0;
    float MAXenergiaActualRIZO = 0;
    float MAXenergiaActualHAWK = 0;
    float energiaActualCAT = 0;
    float energiaActualRIZO = 0;
    float energiaActualHAWK = 0;
};

struct SavedGameData {
    SceneInfoData SceneInfo;
    MainPlayerData MainPlayer;
    AllyHealthData AllyHealth;
};

struct ApplicationData {
    SavedGameData savedGameData;
    bool firstTimeGameCompletePrologueNormal = false;
    bool firstTimeGameCompletePrologueOriginal = false;
    SaveText languageSelected;
    bool ClassicDogSelected = false;
};

namespace SaveFormat {

// The code library the stream names as declaring the record classes.
inline constexpr std::string_view kLibraryName = "Qel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// "clear" in escenaActual marks a file without a saved game.
inline constexpr std::string_view kClear = "clear";
// A save is about a kilobyte; anything far larger is not one of ours and is not read into memory.
inline constexpr std::size_t kMaxFileBytes = 1u << 20;

std::vector<std::uint8_t> encode(const ApplicationData& data);

struct Decoded {
    ApplicationData data;
    std::optional<std::string> error; // what is wrong with the file; data is then default

    explicit operator bool() const { return !error; }
};
// Accepts any library name and a namespace before the class names; refuses a wrong root, a missing record or
// member, a member of the wrong type and a float that is not finite.
Decoded decode(std::span<const std::uint8_t> bytes);

// Member names as keys in declared order, nested records as nested objects, null strings as null.
nlohmann::ordered_json toJson(const ApplicationData& data);

} // namespace SaveFormat
