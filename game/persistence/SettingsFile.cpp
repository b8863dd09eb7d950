/*
 * Turns the preferences into "name = value" lines and back, and loads or stores that text at a
 * path. encode() and decode() work on text alone, while load() and store() add the disk and the
 * logging. load() resets the current preferences before it looks at the file and replaces them
 * once the text has been decoded; store() encodes them and leaves the writing to SaveFile.
 */
#include "game/persistence/SettingsFile.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

using TextSize = Preferences::TextSize;

// Every setting once, with how it is written and read: both directions walk this table.
struct Entry {
    const char* name;
    std::string (*write)(const Preferences&);
    // Returns false for text it cannot use and then leaves the preferences as they were.
    bool (*read)(std::string_view, Preferences&);
};

// Two decimals are kept, so a volume of 0.333 comes back as 0.33.
std::string volumeText(float v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}
std::optional<float> volumeValue(std::string_view s) {
    // strtof, as the browser's library has no from_chars for floats; the game never changes the C locale.
    const std::string text(s);
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // strtof stops at the first character it cannot use, so `end` must reach the end of the text:
    // "0.5x" is refused. Empty text needs its own test, as there `end` is already at the end and
    // the value would count as 0. NaN passes both range comparisons, hence isfinite.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(v) || v < 0 || v > 1) return std::nullopt;
    return v;
}
const char* switchText(bool on) { return on ? "on" : "off"; }
std::optional<bool> switchValue(std::string_view s) {
    if (s == "on") return true;
    if (s == "off") return false;
    return std::nullopt;
}

// The field is a template argument, so the lambdas capture nothing and can convert to the plain
// function pointers of Entry.
template <float Preferences::*M>
Entry volume(const char* name) {
    return {name, [](const Preferences& p) { return volumeText(p.*M); },
            [](std::string_view s, Preferences& p) {
                auto v = volumeValue(s);
                if (v) p.*M = *v;
                return v.has_value();
            }};
}
template <bool Preferences::*M>
Entry onOff(const char* name) {
    return {name, [](const Preferences& p) { return std::string(switchText(p.*M)); },
            [](std::string_view s, Preferences& p) {
                auto v = switchValue(s);
                if (v) p.*M = *v;
                return v.has_value();
            }};
}

const Entry kEntries[] = {
    volume<&Preferences::musicVolume>("musicVolume"),
    volume<&Preferences::effectsVolume>("effectsVolume"),
    onOff<&Preferences::vibration>("vibration"),
    onOff<&Preferences::screenShake>("screenShake"),
    onOff<&Preferences::reducedFlashes>("reducedFlashes"),
    onOff<&Preferences::dragAnywhere>("dragAnywhere"),
    {"textSize", [](const Preferences& p) { return std::string(p.textSize == TextSize::Large ? "large" : "normal"); },
     [](std::string_view s, Preferences& p) {
         if (s != "normal" && s != "large") return false;
         p.textSize = s == "large" ? TextSize::Large : TextSize::Normal;
         return true;
     }},
};

std::string_view trim(std::string_view s) {
    // The '\r' lets a file with Windows line ends be read.
    const char* ws = " \t\r";
    std::size_t a = s.find_first_not_of(ws);
    // Without this return, text of blanks alone would make substr throw on npos.
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(ws) - a + 1);
}

} // namespace

namespace SettingsFile {

std::string defaultPath() { return Application::persistentDataPath() + kFileName; }

std::string encode(const Preferences& p) {
    std::string out = "# Qel settings\n";
    for (const Entry& e : kEntries) out += std::string(e.name) + " = " + e.write(p) + "\n";
    return out;
}

Preferences decode(std::string_view text, std::vector<std::string>& warnings) {
    Preferences p;
    int number = 0;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        // The last line may lack a line break; npos + 1 would wrap to 0 and read the same text
        // forever.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++number;
        std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        const std::string where = "settings line " + std::to_string(number) + " '" + std::string(line) + "'";
        // The first '=' splits the line, so "vibration = on = off" has the value "on = off", which
        // is refused.
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            warnings.push_back(where + " is not a setting; ignored");
            continue;
        }
        std::string_view name = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
        const Entry* entry = nullptr;
        for (const Entry& e : kEntries)
            if (name == e.name) entry = &e;
        if (!entry) {
            warnings.push_back(where + " names no setting; ignored");
            continue;
        }
        // A broken value leaves the default, not a value read earlier in the file.
        Preferences defaults;
        if (!entry->read(value, p)) {
            // An entry reaches its field only through text, so the default is written out and read
            // back. Of repeated good lines the last one wins.
            entry->read(entry->write(defaults), p);
            warnings.push_back(where + " has a value that cannot be used; the default is kept");
        }
    }
    return p;
}

void load(const std::string& path) {
    // Comes first so that each early return below leaves the defaults in force.
    Preferences::reset();
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return;
    std::string text;
    // Opening a directory succeeds on some platforms, so the file type is asked first.
    bool usable = std::filesystem::is_regular_file(status);
    if (FILE* f = usable ? std::fopen(path.c_str(), "rb") : nullptr) {
        // One byte more than the limit is asked for: a file of 4096 bytes passes, while a longer
        // one fills all 4097 and is refused without being read whole.
        text.resize(kMaxFileBytes + 1);
        text.resize(std::fread(text.data(), 1, text.size(), f));
        usable = std::ferror(f) == 0 && text.size() <= kMaxFileBytes;
        std::fclose(f);
    } else {
        usable = false;
    }
    if (!usable) {
        Log::warning("The settings file " + path + " cannot be read; the game uses the default settings");
        return;
    }
    std::vector<std::string> warnings;
    Preferences::current() = decode(text, warnings);
    for (const std::string& w : warnings) Log::warning("In " + path + ": " + w);
}

void load() { load(defaultPath()); }

SaveResult store(const std::string& path) {
    const std::string text = encode(Preferences::current());
    // A failed write leaves the preferences in memory as they are, so the run goes on with them.
    SaveResult r = SaveFile::replaceWith(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    if (!r) Log::error("The settings could not be saved: " + *r.error);
    return r;
}

SaveResult store() { return store(defaultPath()); }

} // namespace SettingsFile
