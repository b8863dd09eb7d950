// What the game takes from a save is checked as it is read: a saved game at a
// stage or checkpoint this game does not have counts as none, each number is
// held to what play can produce, and an unknown language becomes English. The
// file's layout is not touched; only the values the game uses are.
#pragma once

#include "game/persistence/SaveRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace SaveValues {

// The most that play can produce, with room to spare: more lives than any run
// collects, a score no mission reaches.
inline constexpr int kMaxLives = 99;
inline constexpr int kMaxScore = 99'999'999;
inline constexpr int kMaxWeaponPower = 3;
inline constexpr float kMaxPlayerHealth = 6;
// The "Original" ship's health: the least a living ship has, and the least full energy a bar can show.
inline constexpr float kMinFullHealth = 0.001f;
inline constexpr float kMaxAllyEnergy = 4;

struct Checked {
    // Why the saved game cannot be continued; it was then replaced by the cleared
    // values, settings kept.
    std::optional<std::string> refused;
    // One line per value that was changed: "vidasActualesJugador -5 became 1".
    std::vector<std::string> changed;
};

// Checks `data` in place.
Checked check(ApplicationData& data);
// The same, with every finding logged as a warning: for the loads of a game
// run.
void checkForPlay(ApplicationData& data);

} // namespace SaveValues
