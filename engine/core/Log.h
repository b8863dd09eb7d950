// The engine's log: messages go to stderr and are kept so that tests can read them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Entry {
        Level level;
        std::string message;
    };

    static void info(std::string_view message);
    static void warning(std::string_view message);
    static void error(std::string_view message);

    // Report a message the first time it is seen, so a fault met every frame costs one line.
    // Keyed by the message text; forgetReported() starts over (a fresh run, a test).
    static void warningOnce(std::string_view message);
    static void errorOnce(std::string_view message);
    // The same, for a message joined from parts (names of objects, clips...): the parts are joined on the
    // stack, so a message met again allocates nothing. A message past 511 characters is cut.
    static void warningOnce(std::initializer_list<std::string_view> parts);
    static void errorOnce(std::initializer_list<std::string_view> parts);
    // The one voice for an optional reference that a step needs: "<owner>: <what> is not set", once.
    static void missingReference(std::string_view owner, std::string_view what);
    static void forgetReported();

    static const std::vector<Entry>& entries();
    static bool contains(std::string_view message);
    static size_t count(std::string_view message);
    static void clear();
    // Printing to stderr is on by default; tests and --dump-state runs may turn it off.
    static void setEcho(bool on);

private:
    static void write(Level level, std::string_view message);
};
