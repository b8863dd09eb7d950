// Application-wide settings: frame rate, build flavour and the persistent data directory.
#pragma once

#include <string>

class Application {
public:
    static int targetFrameRate() { return targetFrameRate_; }
    static void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static bool isDevelopmentBuild();

    // $XDG_DATA_HOME/qel, else ~/.local/share/qel, unless overridden (--data-dir).
    static const std::string& persistentDataPath();
    static void setPersistentDataPath(std::string dir);
    // Creates the data directory when missing; false when it cannot be made.
    static bool ensureDataDirectory();

    // Set by the platform when the app goes to the background (phones save then).
    static inline bool focused = true;
    static inline bool quitRequested = false;

private:
    static inline int targetFrameRate_ = -1;
    static inline std::string dataPath_;
};
