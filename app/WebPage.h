// The browser's side of a run: the page calls the frame, reads the state and frame times, and moves the save in and
// out. Only the browser build has it.
#pragma once

#if defined(__EMSCRIPTEN__)

#include "app/GameRun.h"
#include "engine/core/Application.h"

#include <memory>
#include <optional>

// Where the page keeps the save: a folder the page mounts on the browser's persistent storage before main runs.
inline constexpr const char* kWebDataDirectory = "/qel-data";

// Hands the device's hooks (vibration, the awake screen, the save's export and import) to the page; before any scene.
void installBrowserDevice();

// Hands the run to the browser, which calls one frame per display refresh from now on; returns at once.
void runInBrowser(std::unique_ptr<GameRun> run, std::optional<DataDirectoryLock> lock);

#endif
