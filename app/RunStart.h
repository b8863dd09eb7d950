// The start of a game run as the splash makes it: the save file read once, and the stage to play set up from it.
#pragma once

#include <string>

struct RunStart {
    bool saveRead = false; // a save file was found and read
    bool resumed = false;  // the saved game goes on in the scene played now
};

// Reads the save of the data directory: the app-wide settings always, the saved game when there is one. A missing
// save is a first run; an unreadable one is logged, kept aside, and the run goes on from the starting values.
// A stage of the mission started directly counts as that stage: it resumes the saved game when the save is at that
// stage, and otherwise starts it afresh (checkpoint 0, no stored score, `scene` as the stage to continue from).
RunStart startRun(const std::string& scene);
