// The save file on disk and its link to the shared game state: capture, restore, read and safe replace.
#pragma once

#include "engine/core/ReplaceFile.h"
#include "game/persistence/SaveRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What an operation on the save file passes back to its caller: empty when it worked.
struct SaveResult {
    std::optional<std::string> error;

    bool ok() const { return !error; }
    explicit operator bool() const { return ok(); }
    static SaveResult failure(std::string message) { return {std::move(message)}; }
};

namespace SaveFile {

inline constexpr const char* kFileName = "/Qelgamesave.save";
// A write goes to the save's name, this and a unique tail, in the same directory (replaceFile).
inline constexpr const char* kTempSuffix = kReplaceTempSuffix;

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

// Replaces the file at `path` whole (replaceFile): a write that fails part-way leaves the previous save as it was,
// and writers at the same time never mix their files. A file at `path`
// that this process may not read is never written over: it may hold progress nobody can see from here.
SaveResult write(const std::string& path, const ApplicationData& data);
// The same safe replace for any file of the data directory: a reader sees the old bytes or the new, never a part.
SaveResult replaceWith(const std::string& path, const std::vector<std::uint8_t>& bytes);
// Removes the temporary files a killed write left beside `path`; returns how many. Only for the holder of the
// data directory's lock, since another writer's temporary file looks the same.
int removeStaleTemporaries(const std::string& path);

struct ReadOutcome {
    bool exists = false;
    ApplicationData data;
    std::optional<std::string> error; // the file exists but cannot be read or is not a valid save
    // The system would not let the file be read (permissions, a failing disk): what it holds is unknown, so it is
    // neither set aside nor written over.
    bool cannotOpen = false;
};
// Reads and checks a save without touching any shared state.
ReadOutcome read(const std::string& path);
// What load() found at the save's path.
struct Loaded {
    enum class Found {
        Nothing,    // no file: a first run
        CannotOpen, // the system would not let it be read; left as it is
        Damaged,    // read and found unusable; kept aside
        Settings,   // read: settings only, no saved game
        SavedGame,  // read: settings and a saved game
    };
    Found found = Found::Nothing;
    ApplicationData data; // what was read, checked for play, when it was read
    std::optional<std::string> error; // why it could not be used
    bool read() const { return found == Found::Settings || found == Found::SavedGame; }
};
// The one way a game run reads its save: every outcome logged, a damaged file kept aside, the values checked for
// play and the settings restored. The saved game is left for the caller to restore, since only it knows whether
// the scene it plays continues that game.
Loaded load(const std::string& path);

// Renames a save file that was read and found damaged to `path` + ".unreadable" (logged), before anything can
// overwrite it: the file is kept whole whatever its size, and the save's own name is free for the next write.
void keepUnreadable(const std::string& path);

} // namespace SaveFile
