// The player's settings in a small text file of their own beside the save, which keeps exactly its own fields.
#pragma once

#include "engine/core/Preferences.h"
#include "game/persistence/SaveFile.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace SettingsFile {

inline constexpr const char* kFileName = "/Qelsettings.txt";
// Anything longer is not a settings file.
inline constexpr std::size_t kMaxFileBytes = 4096;

// The data directory's settings path.
std::string defaultPath();

// One "name = value" line per setting.
std::string encode(const Preferences& p);
// Every entry that is missing keeps its default; one that is unknown or cannot be used keeps it too and adds a
// warning naming the line.
Preferences decode(std::string_view text, std::vector<std::string>& warnings);

// Reads `path` into the current preferences: defaults when there is no file, and defaults with a logged warning
// for whatever cannot be used.
void load(const std::string& path);
void load();
// Writes the current preferences safely (the save's own replace); an error is logged and passed back.
SaveResult store(const std::string& path);
SaveResult store();

} // namespace SettingsFile
