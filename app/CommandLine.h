// The flags of `qel`, in any order, and the choice between running the game and the save subcommand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    std::string scene;           // empty: the default start scene
    std::optional<long long> frames;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string inputFile;
    std::string screenshot;
    std::optional<long long> atFrame;
    bool dumpState = false;
    // `qel save ...`: the arguments go to the save command as they are.
    bool saveCommand = false;

    // Parses the arguments after the program name. On a bad flag returns false with a one-line reason.
    static bool parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
};
