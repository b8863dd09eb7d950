// The data directory of a game run or an import: made when missing, refused when unusable, held for the run.
#pragma once

#include "engine/core/Application.h"

#include <optional>
#include <string>

// Makes the data directory when missing, takes its lock and removes what a killed write left there. Empty, with
// `error` saying why in a sentence, when the directory cannot be used or another instance holds it.
std::optional<DataDirectoryLock> openDataDirectory(std::string& error);

// Whether a file written at `path` would land on one of the data directory's own files: the save, what a write or
// a damaged save leaves beside it, the lock. Seen through links and relative paths alike.
bool isDataDirectoryFile(const std::string& path);

// After a run: the number of saves that failed, and a line for the user when there were any.
int failedSavesReport(std::string& message);
