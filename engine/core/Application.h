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

    // False while the app is in the background or its window has lost the focus; set by the platform, which
    // holds every sound meanwhile.
    static inline bool focused = true;
    static inline bool quitRequested = false;

private:
    static inline int targetFrameRate_ = -1;
    static inline std::string dataPath_;
};

// An exclusive hold on a data directory while it lives: a lock file taken with flock, so that a second instance,
// or a second hold in this one, is refused until the first lets go. The system lets go when the process dies.
class DataDirectoryLock {
public:
    static constexpr const char* kFileName = "qel.lock";
    enum class Outcome { Held, InUse, Failed };

    DataDirectoryLock() = default;
    DataDirectoryLock(DataDirectoryLock&& o) noexcept;
    DataDirectoryLock& operator=(DataDirectoryLock&& o) noexcept;
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock() { release(); }

    // Takes the lock of the existing directory `dir`; on InUse or Failed, `error` says why in a sentence.
    Outcome acquire(const std::string& dir, std::string& error);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};
