/*
 * Turns the program's arguments into a filled CommandLine, or into an error text and a false
 * result. A table says which flags exist, whether each takes a value and whether it also goes with
 * the save subcommand. One pass over the arguments looks each flag up there, then sets a switch or
 * stores a checked value. Rules that join several flags are tested after that pass, so the order
 * in which flags are typed does not matter to them. A help or version request ends the pass at
 * once and skips those rules.
 */
#include "app/CommandLine.h"

#include <charconv>

#ifndef QEL_VERSION
#error "QEL_VERSION comes from the project version in CMakeLists.txt"
#endif

namespace {
// Parses the whole string as one decimal number. Unlike the stream and strto functions, from_chars
// skips no leading spaces and takes no plus sign, and it reports a value too large for T as an
// error. A minus sign is accepted only when T is signed.
template <class T>
bool number(const std::string& s, T& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The end check rejects trailing text: "12x" parses as 12 but stops before the x, so it fails.
    return ec == std::errc() && end == s.data() + s.size();
}

// Play flags are refused once the save subcommand is used; Both flags go with either form.
enum class Scope { Play, Both };

struct Flag {
    const char* name;
    bool takesValue;
    Scope scope;
};

// A new flag needs more than its row here: a switch also needs a branch in setSwitch, and a flag
// with a value needs one in store, because the last case of each takes whatever name is left over.
constexpr Flag kFlags[] = {
    {"--headless", false, Scope::Play},    {"--dump-state", false, Scope::Play}, {"--scene", true, Scope::Play},
    {"--frames", true, Scope::Play},       {"--seed", true, Scope::Play},        {"--data-dir", true, Scope::Both},
    {"--input", true, Scope::Play},        {"--screenshot", true, Scope::Play},  {"--at-frame", true, Scope::Play},
    {"--dump-every", true, Scope::Play},   {"--invulnerable", false, Scope::Play}, {"--autopilot", false, Scope::Play},
    {"--difficulty", true, Scope::Play},   {"--record", true, Scope::Play},      {"--pilot", true, Scope::Play},
    {"--audio-out", true, Scope::Play},
};

// Sets a flag that takes no value.
void setSwitch(const std::string& name, CommandLine& out) {
    // The name has already been matched against the table, so the final else stands for the one
    // remaining switch. Repeating a switch is harmless, as it sets the same bool again.
    if (name == "--headless") out.headless = true;
    else if (name == "--dump-state") out.dumpState = true;
    else if (name == "--autopilot") out.autopilot = true;
    else out.invulnerable = true;
}

// The result points into the constant table, so it and its name stay valid for the whole run; null
// means the flag is not listed.
const Flag* findFlag(const std::string& name) {
    for (const Flag& f : kFlags)
        if (name == f.name) return &f;
    return nullptr;
}

// Stores one flag's value; false with the reason when the value does not fit the flag.
bool store(const std::string& name, const std::string& v, CommandLine& out, std::string& error) {
    // Always returns false, so a caller can set the reason and leave in one statement.
    auto fail = [&](std::string why) {
        error = std::move(why);
        return false;
    };
    // An empty string means "not given" throughout. Refusing empty values keeps that true, both
    // for the "given twice" test here and for the combination checks at the end of parse. So
    // "--scene=" fails instead of passing as if the flag were absent.
    auto text = [&](std::string& slot, const char* what) {
        if (!slot.empty()) return fail(name + " given twice");
        if (v.empty()) return fail(name + " needs " + what);
        slot = v;
        return true;
    };
    if (name == "--scene") return text(out.scene, "a scene name");
    if (name == "--data-dir") return text(out.dataDir, "a directory");
    if (name == "--input") return text(out.inputFile, "a file name");
    if (name == "--screenshot") return text(out.screenshot, "a file name");
    if (name == "--record") return text(out.recordFile, "a file name");
    if (name == "--audio-out") return text(out.audioOut, "a file name");
    if (name == "--difficulty") {
        // The value is stored before its spelling is checked, so after a failure the slot may hold
        // a bad word; parse then returns false as well.
        if (!text(out.difficulty, "Normal or Original")) return false;
        if (v != "Normal" && v != "Original") return fail("--difficulty is Normal or Original, not '" + v + "'");
        return true;
    }
    if (name == "--pilot") {
        if (!text(out.pilot, "skilled, casual or idle")) return false;
        if (v != "skilled" && v != "casual" && v != "idle")
            return fail("--pilot is skilled, casual or idle, not '" + v + "'");
        return true;
    }
    if (name == "--frames" || name == "--at-frame" || name == "--dump-every") {
        // These slots are optionals because 0 is a real value for --frames and could not double as
        // "not given".
        std::optional<long long>& slot = name == "--frames" ? out.frames : name == "--at-frame" ? out.atFrame
                                                                                                : out.dumpEvery;
        if (slot) return fail(name + " given twice");
        long long n = 0;
        // The number is signed, so "-5" parses and has to be turned away by the range test.
        if (!number(v, n) || n < 0) return fail(name + " needs a whole number of frames, not '" + v + "'");
        if (name == "--at-frame" && n < 1) return fail("--at-frame counts from 1");
        if (name == "--dump-every" && n < 1) return fail("--dump-every needs at least 1 frame");
        slot = n;
        return true;
    }
    // --seed
    if (out.seed) return fail("--seed given twice");
    uint64_t n = 0;
    // An unsigned target makes from_chars refuse a minus sign, so no range test is needed and the
    // full 64-bit range is open.
    if (!number(v, n)) return fail("--seed needs a non-negative whole number, not '" + v + "'");
    out.seed = n;
    return true;
}
} // namespace

const std::string& CommandLine::usage() {
    // Built on the first call and kept, so the returned reference stays valid. The text is written
    // by hand, not drawn from the flag table, so the two must be changed together.
    static const std::string text =
        "usage: qel [--headless] [--scene NAME] [--frames N] [--seed N] [--data-dir DIR] [--input FILE]\n"
        "           [--screenshot FILE.png --at-frame N] [--dump-state] [--dump-every N] [--invulnerable]\n"
        "           [--autopilot [--difficulty Normal|Original] [--pilot skilled|casual|idle]] [--record FILE]\n"
        "           [--audio-out FILE.raw]\n"
        "       qel save show [FILE] [--data-dir DIR]\n"
        "       qel save import FILE [--data-dir DIR]\n"
        "       qel -h | --help | --version\n"
        "\n"
        "Play the game in a window, or run it without one (--headless) for scripts and tests.\n"
        "\n"
        "  --headless             no window and no sound device: frames of exactly 1/60 s, as fast as it goes\n"
        "  --scene NAME           start in the scene NAME instead of the splash\n"
        "  --frames N             stop after N frames (a headless run stops after 36000, ten minutes of game;\n"
        "                         with --autopilot after 216000, an hour; a recorded run at its own end)\n"
        "  --seed N               seed the random numbers (headless runs repeat unless given another seed)\n"
        "  --data-dir DIR         keep the save in DIR instead of $XDG_DATA_HOME/qel, else ~/.local/share/qel;\n"
        "                         tests and scripted runs should always pass it\n"
        "  --input FILE           feed scripted input, one 'FRAME VERB ARGS' a line: touch-down X Y, touch-move X Y,\n"
        "                         touch-up, key-down KEY, key-up KEY (left right up down a d w s escape space\n"
        "                         enter); touches take a finger number after them (0 to 10, 0 when left out)\n"
        "  --record FILE          write every input of the run to FILE in the --input format, with its seed,\n"
        "                         focus changes, last frame and the play's checksum every second:\n"
        "                         --input FILE plays the run again, and exits 1 where it parts from it\n"
        "  --screenshot FILE.png  write the picture of frame N as a PNG file (with --at-frame N)\n"
        "  --at-frame N           the frame of the screenshot, counted from 1\n"
        "  --dump-state           print the state at exit as JSON on standard output: frame, time, scene, the\n"
        "                         class-wide values, the objects, and the visible UI with each element's rect\n"
        "                         [x, y, w, h] in input coordinates, a checksum of the play, and the scenes\n"
        "                         entered since the last state line\n"
        "  --dump-every N         also print the state every N frames, one JSON object a line (the state at exit\n"
        "                         too, then on one line)\n"
        "  --invulnerable         the hero takes no damage; the rest plays as usual, saves included (for testing)\n"
        "  --autopilot            the game plays itself through the same touches a finger makes: through the menus\n"
        "                         to a new mission, then the stages; headless, the run ends back at the main menu\n"
        "  --difficulty D         the autopilot's difficulty: Normal (the default) or Original\n"
        "  --pilot P              the autopilot's skill: skilled (the default) reacts at once; casual sees the\n"
        "                         screen a quarter second late, aims and dodges a little off and misses some\n"
        "                         pickups; idle taps through the screens and never touches the ship\n"
        "  --audio-out FILE.raw   with --headless: mix the game's sound as it would play into FILE, raw signed\n"
        "                         16-bit little-endian stereo at 44100 Hz, 735 frames of sound per game frame\n"
        "  save show [FILE]       print a save file as JSON (default: the save in the data directory)\n"
        "  save import FILE       check FILE and make it the save in the data directory\n"
        "  -h, --help             print this help\n"
        "  --version              print the version\n"
        "\n"
        "Flags that take a value accept both --flag VALUE and --flag=VALUE.\n"
        "Exit status: 0 done, 1 something could not be read or written, 2 a bad command line.\n";
    return text;
}

std::string CommandLine::versionLine() { return std::string("qel ") + QEL_VERSION; }

// On failure `error` holds the reason and `out` may be partly filled. On success `error` is left
// untouched.
bool CommandLine::parse(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    // Starting from a fresh value keeps an earlier parse from setting off the "given twice"
    // checks.
    out = CommandLine{};
    const char* playFlag = nullptr; // the first flag that only a game run takes
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Arguments are read left to right, so a mistake before --help still fails, while anything
        // after it is never looked at.
        if (a == "--help" || a == "-h") {
            out.help = true;
            return true;
        }
        if (a == "--version") {
            out.version = true;
            return true;
        }
        // An empty argument and a lone "-" count as plain words too.
        if (a.size() < 2 || a[0] != '-') {
            // A plain word: "save" starts the subcommand, whose words follow it.
            if (out.saveCommand) {
                out.saveArgs.push_back(a);
                continue;
            }
            // Reached only before the subcommand has begun; a second "save" is kept as one of its
            // words.
            if (a == "save") {
                out.saveCommand = true;
                continue;
            }
            // Set for a stray word or an unlisted flag, but not for a listed flag with a bad
            // value.
            out.unknownArgument = true;
            return error = "unknown argument '" + a + "'", false;
        }
        const size_t eq = a.find('=');
        // Only the first '=' splits: "--input=a=b" gives the value "a=b". Without one, substr
        // takes the whole argument.
        const std::string name = a.substr(0, eq);
        const Flag* flag = findFlag(name);
        if (!flag) {
            out.unknownArgument = true;
            return error = "unknown argument '" + name + "'", false;
        }
        // Noted even when no "save" has been seen, since the word may still follow; the clash is
        // judged after the loop.
        if (flag->scope == Scope::Play && !playFlag) playFlag = flag->name;
        if (!flag->takesValue) {
            if (eq != std::string::npos) return error = name + " takes no value", false;
            setSwitch(name, out);
            continue;
        }
        std::string value;
        if (eq != std::string::npos) {
            value = a.substr(eq + 1);
        } else {
            // A separate value never starts with "--": that is the next flag, and this one has none.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return error = name + " needs a value", false;
            // Advancing i uses up the value, so the loop does not read it again as an argument. A
            // value with a single dash gets this far: "--frames -5" is refused by store, with its
            // own message.
            value = args[++i];
        }
        if (!store(name, value, out, error)) return false;
    }
    // The checks further down concern Play flags only, so a save command that passes this test has
    // no need of them.
    if (out.saveCommand) {
        if (playFlag) return error = std::string(playFlag) + " does not go with qel save", false;
        return true;
    }
    // True when exactly one of the two was given.
    if (!out.screenshot.empty() != out.atFrame.has_value()) {
        error = "--screenshot and --at-frame go together";
        return false;
    }
    if (!out.audioOut.empty() && !out.headless) {
        error = "--audio-out goes with --headless";
        return false;
    }
    if (!out.difficulty.empty() && !out.autopilot) {
        error = "--difficulty goes with --autopilot";
        return false;
    }
    if (!out.pilot.empty() && !out.autopilot) {
        error = "--pilot goes with --autopilot";
        return false;
    }
    // Equal numbers pass: with --frames 60, --at-frame 60 is accepted and 61 is refused. Without
    // --frames there is no limit to compare with here.
    if (out.atFrame && out.frames && *out.atFrame > *out.frames) {
        error = "--at-frame " + std::to_string(*out.atFrame) + " comes after the last frame " +
                std::to_string(*out.frames);
        return false;
    }
    return true;
}
