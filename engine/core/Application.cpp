#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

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
        if (xdg && *xdg) dataPath_ = std::string(xdg) + "/qel";
        else if (home && *home) dataPath_ = std::string(home) + "/.local/share/qel";
        else dataPath_ = "./qel-data";
    }
    return dataPath_;
}

void Application::setPersistentDataPath(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    dataPath_ = std::move(dir);
}

bool Application::ensureDataDirectory() {
    std::error_code ec;
    std::filesystem::create_directories(persistentDataPath(), ec);
    return std::filesystem::is_directory(persistentDataPath(), ec);
}
