// What the device around the game can do besides showing it: pulse its vibration motor, keep its screen awake, and
// carry the save file out and in. The platform fills the hooks the device has; an empty hook does nothing, and the
// game can ask which ones are there (the settings panel shows the save's buttons only where they work).
#pragma once

#include "engine/core/Preferences.h"

#include <functional>

class Device {
public:
    // A pulse for a hit taken and a longer one for the ship lost, in milliseconds.
    static constexpr int kHitPulseMs = 40;
    static constexpr int kDeathPulseMs = 300;

    // A phone in the hand: the picture fills the screen whichever way it is held, instead of turning with the scene.
    static inline bool handheld = false;

    static inline std::function<void(int)> vibrateHook;
    static inline std::function<void(bool)> keepAwakeHook;
    static inline std::function<void()> exportSaveHook;
    static inline std::function<void()> importSaveHook;

    // Only while the player's settings allow it.
    static void vibrate(int ms) {
        if (vibrateHook && vibrationEnabled()) vibrateHook(ms);
    }
    // Holds counted, so that a stage loaded before the last one is gone keeps the screen awake through the change.
    static void holdAwake() {
        if (awakeHolds_++ == 0 && keepAwakeHook) keepAwakeHook(true);
    }
    static void releaseAwake() {
        if (awakeHolds_ > 0 && --awakeHolds_ == 0 && keepAwakeHook) keepAwakeHook(false);
    }
    static bool keptAwake() { return awakeHolds_ > 0; }
    static bool carriesSaves() { return exportSaveHook && importSaveHook; }
    static void exportSave() {
        if (exportSaveHook) exportSaveHook();
    }
    static void importSave() {
        if (importSaveHook) importSaveHook();
    }
    static void reset() {
        handheld = false;
        vibrateHook = nullptr;
        keepAwakeHook = nullptr;
        exportSaveHook = nullptr;
        importSaveHook = nullptr;
        awakeHolds_ = 0;
    }

private:
    static inline int awakeHolds_ = 0;
};
