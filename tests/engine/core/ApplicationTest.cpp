// The persistent data directory.
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(ApplicationData, DataDirectoryComesFromTheEnvironmentUnlessOverridden) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    std::string keepXdg = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "";
    struct Case {
        const char* xdg; // nullptr: unset
        const char* home;
        const char* override_;
        const char* expect;
    } cases[] = {
        {"/x/data", "/home/p", nullptr, "/x/data/qel"},
        {"", "/home/p", nullptr, "/home/p/.local/share/qel"},
        {nullptr, "/home/p", nullptr, "/home/p/.local/share/qel"},
        {"/x/data", "/home/p", "/tmp/saves/", "/tmp/saves"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expect);
        if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1);
        else unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        Application::setPersistentDataPath(c.override_ ? c.override_ : "");
        EXPECT_EQ(Application::persistentDataPath(), c.expect);
    }
    if (oldXdg) setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    if (oldHome) setenv("HOME", keepHome.c_str(), 1);
    Application::setPersistentDataPath("");
}
