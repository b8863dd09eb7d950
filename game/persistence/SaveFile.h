// The save file on disk and its link to the shared game state: capture, restore, read and safe replace.
#pragma once

#include "game/persistence/SaveRecords.h"

#include <optional>
#include <string>

// What an operation on the save file passes back to its caller: empty when it worked.
struct SaveResult {
    std::optional<std::string> error;

    bool ok() const { return !error; }
    explicit operator bool() const { return ok(); }
    static SaveResult failure(std::string message) { return {std::move(message)}; }
};

namespace SaveFile {

inline constexpr const char* kFileName = "/Qelgamesave.save";

// The data directory's save path.
std::string defaultPath();

// The shared state as a saved game; the cleared state with the current settings.
ApplicationData captureSavedGame();
ApplicationData captureCleared();
// `data` with its saved game replaced by the cleared values, settings kept.
ApplicationData cleared(ApplicationData data);

// Only escenaActual decides whether a file holds a saved game.
bool holdsSavedGame(const ApplicationData& data);
void restoreSettings(const ApplicationData& data);
void restoreSavedGame(const ApplicationData& data);

// Writes to a temporary file beside `path`, flushed to disk, then renamed over it: a write that fails part-way
// leaves the previous save as it was.
SaveResult write(const std::string& path, const ApplicationData& data);

struct ReadOutcome {
    bool exists = false;
    ApplicationData data;
    std::optional<std::string> error; // the file exists but cannot be read or is not a valid save
};
// Reads and checks a save without touching any shared state.
ReadOutcome read(const std::string& path);

} // namespace SaveFile
