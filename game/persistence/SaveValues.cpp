/*
 * Brings loaded save data into the range of play, in place, and collects a line for each change.
 * check() settles the language first, stops if there is no saved game, swaps one that cannot be
 * continued for the cleared values, and holds the numbers last. checkForPlay() runs the same pass
 * and logs its findings.
 */
#include "game/persistence/SaveValues.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/persistence/SaveFile.h"
#include "game/story/MissionStages.h"

#include <nlohmann/json.hpp>

namespace {

// Dumping as JSON quotes and escapes the text, so a line break in a damaged value cannot split the
// log line, and an absent text (null) differs from the text "null".
std::string shown(const SaveText& s) { return s ? nlohmann::json(*s).dump() : "null"; }
std::string shown(float v) { return nlohmann::json(Mathf::shortestDecimal(v)).dump(); }
std::string shown(int v) { return std::to_string(v); }

// Needs lo <= hi. A value in range adds no line; 120 lives held to 1..99 become 99 and add one.
template <class T>
void hold(const char* name, T& value, T lo, T hi, std::vector<std::string>& changed) {
    T held = value < lo ? lo : (value > hi ? hi : value);
    if (held == value) return;
    changed.push_back(std::string(name) + " " + shown(value) + " became " + shown(held));
    value = held;
}

// Why a saved game cannot be continued here, if it cannot.
std::optional<std::string> whyNotContinued(const SceneInfoData& scene) {
    // An absent name and an unknown one both end without a stage; the checkpoint can be judged
    // only once its stage is found.
    const MissionStage* stage = scene.escenaActual ? findMissionStage(*scene.escenaActual) : nullptr;
    if (!stage) return "escenaActual " + shown(scene.escenaActual) + " is no stage of this game";
    if (!stage->tieneCheckpoint(scene.checkpointActual))
        return "checkpointActual " + shown(scene.checkpointActual) + " is no checkpoint of " + *scene.escenaActual;
    return std::nullopt;
}

void holdPlayer(MainPlayerData& p, std::vector<std::string>& changed) {
    // A saved game always has a ship to fly: the last death clears it instead.
    hold("vidasActualesJugador", p.vidasActualesJugador, 1, SaveValues::kMaxLives, changed);
    hold("puntosAlmacenados", p.puntosAlmacenados, 0, SaveValues::kMaxScore, changed);
    hold("currentWeaponPower", p.currentWeaponPower, 1, SaveValues::kMaxWeaponPower, changed);
    // The full health is held first because it is the upper bound of the next call: a saved 8 of 9
    // becomes a maximum of 6, then a health of 6.
    hold("MAXMainPlayerHealth", p.MAXMainPlayerHealth, SaveValues::kMinFullHealth, SaveValues::kMaxPlayerHealth,
         changed);
    hold("MainPlayerHealth", p.MainPlayerHealth, SaveValues::kMinFullHealth, p.MAXMainPlayerHealth, changed);
}

void holdAllies(AllyHealthData& a, std::vector<std::string>& changed) {
    struct Ally {
        const char* maxName;
        // References, so that hold() writes into the save record and not into this table.
        float& max;
        const char* name;
        float& energy;
    } allies[] = {{"MAXenergiaActualCAT", a.MAXenergiaActualCAT, "energiaActualCAT", a.energiaActualCAT},
                  {"MAXenergiaActualRIZO", a.MAXenergiaActualRIZO, "energiaActualRIZO", a.energiaActualRIZO},
                  {"MAXenergiaActualHAWK", a.MAXenergiaActualHAWK, "energiaActualHAWK", a.energiaActualHAWK}};
    for (Ally& ally : allies) {
        hold(ally.maxName, ally.max, SaveValues::kMinFullHealth, SaveValues::kMaxAllyEnergy, changed);
        // Unlike the ship's health, an ally's energy may be 0.
        hold(ally.name, ally.energy, 0.0f, ally.max, changed);
    }
}

} // namespace

namespace SaveValues {

Checked check(ApplicationData& data) {
    Checked out;
    if (data.languageSelected != SaveText("ES") && data.languageSelected != SaveText("ING")) {
        out.changed.push_back("languageSelected " + shown(data.languageSelected) + " became \"ING\"");
        data.languageSelected = "ING";
    }
    if (!SaveFile::holdsSavedGame(data)) return out;
    // The assignment is meant: a reason makes the condition true, and an empty result goes on to
    // the numbers.
    if ((out.refused = whyNotContinued(data.savedGameData.SceneInfo))) {
        data = SaveFile::cleared(data);
        return out;
    }
    holdPlayer(data.savedGameData.MainPlayer, out.changed);
    holdAllies(data.savedGameData.AllyHealth, out.changed);
    return out;
}

void checkForPlay(ApplicationData& data) {
    Checked c = check(data);
    if (c.refused) Log::warning("The saved game cannot be continued, so it counts as none: " + *c.refused);
    for (const std::string& line : c.changed)
        Log::warning("A saved value was out of range: " + line);
}

} // namespace SaveValues
