#include "app/CommandLine.h"

#include <charconv>

namespace {
template <class T>
bool number(const std::string& s, T& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}
} // namespace

bool CommandLine::parse(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    out = CommandLine{};
    // The subcommand may follow --data-dir, so skip that flag's value when looking for it.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data-dir") {
            ++i;
            continue;
        }
        if (args[i].rfind("--data-dir=", 0) == 0) continue;
        if (args[i] == "save") out.saveCommand = true;
        break;
    }
    if (out.saveCommand) return true;

    bool sawScene = false, sawDataDir = false, sawInput = false, sawShot = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        auto once = [&](bool& seen) {
            if (seen) {
                error = a + " given twice";
                return false;
            }
            seen = true;
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--dump-state") {
            out.dumpState = true;
        } else if (a == "--scene") {
            if (!once(sawScene) || !value(out.scene)) return false;
            if (out.scene.empty()) return error = "--scene needs a scene name", false;
        } else if (a == "--data-dir") {
            if (!once(sawDataDir) || !value(out.dataDir)) return false;
            if (out.dataDir.empty()) return error = "--data-dir needs a directory", false;
        } else if (a == "--input") {
            if (!once(sawInput) || !value(out.inputFile)) return false;
        } else if (a == "--screenshot") {
            if (!once(sawShot) || !value(out.screenshot)) return false;
        } else if (a == "--frames" || a == "--at-frame") {
            std::optional<long long>& slot = a == "--frames" ? out.frames : out.atFrame;
            if (slot) return error = a + " given twice", false;
            if (!value(v)) return false;
            long long n = 0;
            if (!number(v, n) || n < 0) return error = a + " needs a whole number of frames, not '" + v + "'", false;
            if (a == "--at-frame" && n < 1) return error = "--at-frame counts from 1", false;
            slot = n;
        } else if (a == "--seed") {
            if (out.seed) return error = "--seed given twice", false;
            if (!value(v)) return false;
            uint64_t n = 0;
            if (!number(v, n)) return error = "--seed needs a non-negative whole number, not '" + v + "'", false;
            out.seed = n;
        } else {
            error = "unknown argument '" + a + "'";
            return false;
        }
    }
    if (!out.screenshot.empty() != out.atFrame.has_value()) {
        error = "--screenshot and --at-frame go together";
        return false;
    }
    if (out.atFrame && out.frames && *out.atFrame > *out.frames) {
        error = "--at-frame " + std::to_string(*out.atFrame) + " comes after the last frame " +
                std::to_string(*out.frames);
        return false;
    }
    return true;
}
