/*
 * Keeps recent messages in memory and, while echo is on, prints them to stderr. Each reporting
 * call ends in write(); the once-only forms first pass through firstTime(), which remembers the
 * texts already reported. The kept messages, the echo switch and the remembered texts are separate
 * static states with no locking here, so clear() does not make a once-only message reportable
 * again.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <algorithm>
#include <set>

namespace {
// A static local is built at first use, so logging works even while other files' globals are being
// constructed.
std::vector<Log::Entry>& store() {
    static std::vector<Log::Entry> v;
    return v;
}
bool& echo() {
    static bool on = true;
    return on;
}
// Heterogeneous lookup: a message already reported is found without building a string.
std::set<std::string, std::less<>>& reported() {
    static std::set<std::string, std::less<>> s;
    return s;
}
// Asking also records the text. Warnings and errors share the set, so a text already warned about
// is not reported by errorOnce either.
bool firstTime(std::string_view m) {
    auto& s = reported();
    if (s.find(m) != s.end()) return false;
    s.emplace(m);
    return true;
}
// Joins `parts` into `buf` (cut at its end) and returns the text.
template <size_t N>
std::string_view join(char (&buf)[N], std::initializer_list<std::string_view> parts) {
    size_t n = 0;
    for (std::string_view p : parts) {
        // N - n is the room left: in a buffer of 512, parts of 500 and 20 characters keep 500 and
        // 12, and later parts add nothing. No terminator is written, so the returned view carries
        // the length.
        size_t k = std::min(p.size(), N - n);
        std::copy_n(p.data(), k, buf + n);
        n += k;
    }
    return {buf, n};
}
constexpr size_t kMaxKept = 4096; // a long run keeps only recent messages
} // namespace

void Log::info(std::string_view m) { write(Level::Info, m); }
void Log::warning(std::string_view m) { write(Level::Warning, m); }
void Log::error(std::string_view m) { write(Level::Error, m); }

void Log::warningOnce(std::string_view m) {
    if (firstTime(m)) write(Level::Warning, m);
}
void Log::errorOnce(std::string_view m) {
    if (firstTime(m)) write(Level::Error, m);
}
void Log::warningOnce(std::initializer_list<std::string_view> parts) {
    char buf[512];
    warningOnce(join(buf, parts));
}
void Log::errorOnce(std::initializer_list<std::string_view> parts) {
    char buf[512];
    errorOnce(join(buf, parts));
}
void Log::missingReference(std::string_view owner, std::string_view what) {
    // Built on the stack, so a repeated miss allocates nothing.
    char buf[256];
    int n = std::snprintf(buf, sizeof buf, "%.*s: %.*s is not set", static_cast<int>(owner.size()), owner.data(),
                          static_cast<int>(what.size()), what.data());
    if (n < 0) return;
    // snprintf returns the length the whole text would have had, so a 300-character message must
    // be limited to the 255 actually stored.
    warningOnce(std::string_view(buf, std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1)));
}
void Log::forgetReported() { reported().clear(); }

void Log::write(Level level, std::string_view m) {
    auto& v = store();
    // Dropping the oldest 2048 at once means the remaining entries are shifted once in 2048
    // messages rather than for every new one.
    if (v.size() >= kMaxKept) v.erase(v.begin(), v.begin() + kMaxKept / 2);
    v.push_back({level, std::string(m)});
    if (echo()) {
        const char* tag = level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(m.size()), m.data());
    }
}

const std::vector<Log::Entry>& Log::entries() { return store(); }

bool Log::contains(std::string_view m) { return count(m) > 0; }

// Counts whole-text matches, not substrings, and only among the messages still kept.
size_t Log::count(std::string_view m) {
    size_t n = 0;
    for (auto& e : store()) n += e.message == m ? 1 : 0;
    return n;
}

void Log::clear() { store().clear(); }
void Log::setEcho(bool on) { echo() = on; }
