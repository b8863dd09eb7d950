// `qel save show [FILE]` and `qel save import FILE`: inspect a save file, or bring one into this installation.
#pragma once

#include <iostream>
#include <string>
#include <vector>

// `args` are the program's arguments after its name: "save", the action, its file and `--data-dir DIR` anywhere.
// Returns the exit status: 0 done, 1 the file is missing or not a valid save (nothing changed), 2 bad usage.
int runSaveCommand(const std::vector<std::string>& args, std::ostream& out = std::cout,
                   std::ostream& err = std::cerr);
