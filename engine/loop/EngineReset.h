// The one reset of everything the engine keeps from frame to frame: the app at exit, each test at its start.
#pragma once

namespace Engine {
// Unloads every scene and the template prototypes, then drops routines, repeating calls, colliders, presentation
// state and the device's hooks, and restores the clocks, input, screen, physics layers, run flags and log, forgetting
// every message reported once. What is configuration stays: registered scenes and templates, art and audio
// clips, the data directory and the random seed.
void resetAll();
} // namespace Engine
