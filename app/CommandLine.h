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
    std::optional<long long> dumpEvery; // frames between two state lines
    bool invulnerable = false;
    bool autopilot = false;
    std::string difficulty;      // with --autopilot: "Normal" (when empty) or "Original"
    std::string pilot;           // with --autopilot: "skilled" (when empty), "casual" or "idle"
    std::string recordFile;
    std::string audioOut;        // with --headless: the mixed sound, rendered offline into this file
    bool help = false;
    bool version = false;
    // `qel save ...`: the words after "save" (the action and its file) go to the save command.
    bool saveCommand = false;
    std::vector<std::string> saveArgs;
    // Set with a failed parse when the reason is an argument qel does not know; the usage follows the reason.
    bool unknownArgument = false;

    // Parses the arguments after the program name. Every flag with a value takes `--flag VALUE` and
    // `--flag=VALUE`. On a bad argument returns false with a one-line reason.
    static bool parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);

    // The text of `qel --help`, ending in a newline.
    static const std::string& usage();
    // "qel VERSION".
    static std::string versionLine();
};
