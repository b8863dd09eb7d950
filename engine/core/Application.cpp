/*
 * Works out where persistent data lives and lets one holder at a time claim such a directory. The
 * path is settled on the first request and kept in static state until it is set again. The lock is
 * a flock on a file inside a directory that must already exist; the open descriptor is the hold,
 * so moving the object moves the hold and closing the descriptor ends it.
 */
#include "engine/core/Application.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

bool Application::isDevelopmentBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

const std::string& Application::persistentDataPath() {
    if (dataPath_.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // A variable set to an empty string counts as unset.
        if (xdg && *xdg) dataPath_ = std::string(xdg) + "/qel";
        else if (home && *home) dataPath_ = std::string(home) + "/.local/share/qel";
        else dataPath_ = "./qel-data";
    }
    return dataPath_;
}

// A lone "/" survives the trimming, while "/data//" becomes "/data". An empty dir makes the next
// persistentDataPath() work out the default again.
void Application::setPersistentDataPath(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    dataPath_ = std::move(dir);
}


DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& o) noexcept {
    if (this != &o) {
        // The old descriptor must be closed before it is overwritten, or its lock would stay held
        // with nobody left to release it.
        release();
        fd_ = std::exchange(o.fd_, -1);
    }
    return *this;
}

DataDirectoryLock::Outcome DataDirectoryLock::acquire(const std::string& dir, std::string& error) {
    // A flock belongs to one opening of the file, so without this a second acquire of the same
    // directory would be refused by this object's own hold.
    release();
    std::string path = dir + "/" + kFileName;
    // Kept after use: removing a lock file lets a waiting instance lock a name that no longer exists.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = "cannot use the data directory " + dir + ": cannot create " + path + ": " + std::strerror(errno);
        return Outcome::Failed;
    }
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // close() may change errno, so the reason is saved first.
        int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK) {
            error = "the data directory " + dir + " is in use by another qel";
            return Outcome::InUse;
        }
        error = "cannot lock the data directory " + dir + ": " + std::strerror(e);
        return Outcome::Failed;
    }
    fd_ = fd;
    return Outcome::Held;
}

void DataDirectoryLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}
