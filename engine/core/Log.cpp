#include "engine/core/Log.h"

#include <cstdio>

namespace {
std::vector<Log::Entry>& store() {
    static std::vector<Log::Entry> v;
    return v;
}
bool& echo() {
    static bool on = true;
    return on;
}
constexpr size_t kMaxKept = 4096; // a long run keeps only recent messages
} // namespace

void Log::info(std::string_view m) { write(Level::Info, m); }
void Log::warning(std::string_view m) { write(Level::Warning, m); }
void Log::error(std::string_view m) { write(Level::Error, m); }

void Log::write(Level level, std::string_view m) {
    auto& v = store();
    if (v.size() >= kMaxKept) v.erase(v.begin(), v.begin() + kMaxKept / 2);
    v.push_back({level, std::string(m)});
    if (echo()) {
        const char* tag = level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(m.size()), m.data());
    }
}

const std::vector<Log::Entry>& Log::entries() { return store(); }

bool Log::contains(std::string_view m) { return count(m) > 0; }

size_t Log::count(std::string_view m) {
    size_t n = 0;
    for (auto& e : store()) n += e.message == m ? 1 : 0;
    return n;
}

void Log::clear() { store().clear(); }
void Log::setEcho(bool on) { echo() = on; }
