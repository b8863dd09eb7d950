// `qel save show [FILE]` and `qel save import FILE`: inspect a save file, or bring one into this installation.
#pragma once

#include <iostream>
#include <string>
#include <vector>

// `words` are the command line's words after "save": the action and its file; `dataDir` is --data-dir or empty.
// Returns the exit status: 0 done, 1 the file is missing or not a valid save (nothing changed) or the output could
// not be written, 2 bad usage.
int runSaveCommand(const std::vector<std::string>& words, const std::string& dataDir, std::ostream& out = std::cout,
                   std::ostream& err = std::cerr);

// Checks `file` and makes it the save of the data directory, as `qel save import` does; a running game that already
// holds the directory passes false for `lockDataDirectory`. Returns 0, or 1 with the reason on `err`.
int importSave(const std::string& file, bool lockDataDirectory, std::ostream& out = std::cout,
               std::ostream& err = std::cerr);
