/*
 * Turns script text into a list of events sorted by frame, then plays them into Input and
 * Application one frame at a time. load() reads a file under a size cap and hands its text to
 * parse(), which stops at the first bad line, keeps the seed and checksum-every as properties of
 * the run and stores the other verbs as events. feed() walks that list with a cursor that only
 * moves forward, so a script is parsed first and then fed with rising frame numbers. What a frame
 * says about its length, checksum or end stays readable until the next feed().
 */
#include "app/InputScript.h"

#include "engine/core/Application.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <cstring>

namespace {
bool parseFloat(const std::string& s, float& out) {
    // Plain decimal numbers only (no sign '+', blanks, hex or words), read with strtof: not every C++ library has
    // the floating-point from_chars yet.
    if (s.empty() || s[0] == '+' || s.find_first_not_of("0123456789.eE+-") != std::string::npos) return false;
    // strtof reports a range error only through errno, so a stale value left here would refuse a
    // good number.
    errno = 0;
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    // The whole string has to be used up: the character filter lets '1e' and '1-2' through, and
    // strtof stops early on both.
    return errno == 0 && end == s.c_str() + s.size() && std::isfinite(out);
}

// Same rules as parseFloat, but in double, for the Y coordinate that is subtracted from the screen
// height before it is narrowed.
bool parseDouble(const std::string& s, double& out) {
    if (s.empty() || s[0] == '+' || s.find_first_not_of("0123456789.eE+-") != std::string::npos) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return errno == 0 && end == s.c_str() + s.size() && std::isfinite(out);
}

bool parseFinger(const std::string& s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars accepts a minus sign, hence the lower bound. '10' passes, while '11', '-1' and
    // '1x' are refused.
    return ec == std::errc() && end == s.data() + s.size() && out >= 0 && out <= InputScript::kMaxFinger;
}

bool parseKey(std::string s, Key& out) {
    // The by-value copy is lowered, so 'Left' matches 'left'. Taking unsigned char keeps tolower
    // defined for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const std::pair<const char*, Key> names[] = {{"left", Key::Left},     {"right", Key::Right},
                                                        {"up", Key::Up},         {"down", Key::Down},
                                                        {"escape", Key::Escape}, {"space", Key::Space},
                                                        {"enter", Key::Enter},   {"a", Key::A},
                                                        {"d", Key::D},           {"w", Key::W},
                                                        {"s", Key::S}};
    for (const auto& [n, k] : names)
        if (s == n) {
            out = k;
            return true;
        }
    return false;
}
} // namespace

bool InputScript::parse(const std::string& text, std::string& error) {
    // Drops what an earlier text left behind, so the same object can parse another script.
    events_.clear();
    next_ = 0;
    seed_.reset();
    checksumEvery_.reset();
    cutShort_ = false;
    endFrame_.reset();
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // The recorder ends every line; in a recording, a last line without its newline is what a cut left.
        if (in.eof() && checksumEvery_) {
            // Only a checksum-every line already read marks the text as a recording. The partial
            // line is dropped unparsed: a cut '90 key-do' would otherwise fail the whole script as
            // an unknown verb.
            cutShort_ = true;
            break;
        }
        // Measured before the comment is stripped, so a long comment counts too. The comma
        // expression sets the error and then returns false.
        if (raw.size() > kMaxLineChars)
            return error = "line " + std::to_string(lineNo) + ": longer than " + std::to_string(kMaxLineChars) +
                           " characters",
                   false;
        if (size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string t; words >> t;) w.push_back(t);
        // Blank and comment-only lines are skipped but have been counted, so error messages give
        // the line's real place in the file.
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        ScriptEvent e;
        e.line = lineNo;
        {
            auto [end, ec] = std::from_chars(w[0].data(), w[0].data() + w[0].size(), e.frame);
            // from_chars stops at the first character it cannot use: '5x' yields 5 without an
            // error, and only the end check refuses it.
            if (ec != std::errc() || end != w[0].data() + w[0].size() || e.frame < 1)
                return fail("frame must be a whole number from 1, not '" + w[0] + "'");
        }
        if (w.size() < 2) return fail("missing verb after the frame");
        const std::string& verb = w[1];
        const std::string fingerHelp = " (0 to " + std::to_string(kMaxFinger) + ")";
        if (verb == "touch-down" || verb == "touch-move") {
            e.verb = verb == "touch-down" ? ScriptEvent::Verb::TouchDown : ScriptEvent::Verb::TouchMove;
            if (w.size() != 4 && w.size() != 5) return fail(verb + " takes X Y [FINGER]");
            float x = 0;
            double y = 0;
            if (!parseFloat(w[2], x) || !parseDouble(w[3], y))
                return fail(verb + " needs numbers, not '" + w[2] + " " + w[3] + "'");
            if (w.size() == 5 && !parseFinger(w[4], e.finger))
                return fail("finger must be a number" + fingerHelp + ", not '" + w[4] + "'");
            // Phones report from the top left; the engine counts from the bottom left. Done in double, so that a
            // recorded position reads back as the very float it was; a turned y beyond the float range would become
            // infinite (a cast from beyond the range is undefined), and the ship with it.
            const double turned = static_cast<double>(Screen::height()) - y;
            // The screen height is read while parsing, not while feeding, so the screen size has
            // to be set before the script is parsed.
            if (!(std::fabs(turned) <= static_cast<double>(std::numeric_limits<float>::max())))
                return fail(verb + " needs coordinates within the float range, not '" + w[2] + " " + w[3] + "'");
            // With a screen height of 1080, a script Y of 80 becomes 1000.
            e.position = {x, static_cast<float>(turned)};
        } else if (verb == "touch-up" || verb == "touch-cancel") {
            e.verb = verb == "touch-up" ? ScriptEvent::Verb::TouchUp : ScriptEvent::Verb::TouchCancel;
            if (w.size() > 3) return fail(verb + " takes nothing more than a finger");
            if (w.size() == 3 && !parseFinger(w[2], e.finger))
                return fail("finger must be a number" + fingerHelp + ", not '" + w[2] + "'");
        } else if (verb == "key-down" || verb == "key-up") {
            e.verb = verb == "key-down" ? ScriptEvent::Verb::KeyDown : ScriptEvent::Verb::KeyUp;
            if (w.size() != 3) return fail(verb + " takes one key");
            if (!parseKey(w[2], e.key))
                return fail("unknown key '" + w[2] + "' (left, right, up, down, a, d, w, s, escape, space, enter)");
        } else if (verb == "frame-time") {
            e.verb = ScriptEvent::Verb::FrameTime;
            // The word count is tested first, so w[2] is read only when it exists. Both 0 and 1
            // are accepted.
            if (w.size() != 3 || !parseFloat(w[2], e.seconds) || e.seconds < 0 || e.seconds > 1)
                return fail("frame-time takes the frame's seconds, from 0 to 1");
        } else if (verb == "focus-lost" || verb == "focus-gained" || verb == "end") {
            e.verb = verb == "end" ? ScriptEvent::Verb::End
                     : verb == "focus-lost" ? ScriptEvent::Verb::FocusLost : ScriptEvent::Verb::FocusGained;
            if (w.size() != 2) return fail(verb + " takes nothing more");
        } else if (verb == "seed") {
            uint64_t n = 0;
            if (w.size() != 3) return fail("seed takes a non-negative whole number");
            auto [end, ec] = std::from_chars(w[2].data(), w[2].data() + w[2].size(), n);
            if (ec != std::errc() || end != w[2].data() + w[2].size())
                return fail("seed takes a non-negative whole number");
            // Repeating the same seed is accepted; only a different one is an error.
            if (seed_ && *seed_ != n) return fail("a second seed");
            seed_ = n;
            // The seed belongs to the run, so no event is stored; the line's frame number is
            // checked and then dropped.
            continue;
        } else if (verb == "checksum-every") {
            long long n = 0;
            if (w.size() != 3) return fail("checksum-every takes a number of frames from 1");
            auto [end, ec] = std::from_chars(w[2].data(), w[2].data() + w[2].size(), n);
            if (ec != std::errc() || end != w[2].data() + w[2].size() || n < 1)
                return fail("checksum-every takes a number of frames from 1");
            // Its presence turns on checked() and both cut-short tests. If the verb is repeated,
            // the last value stays.
            checksumEvery_ = n;
            continue;
        } else if (verb == "checksum") {
            e.verb = ScriptEvent::Verb::Checksum;
            // All sixteen digits, as the recorder writes them, so a shortened one is not taken for another.
            const std::string& hex = w.size() == 3 ? w[2] : std::string();
            // A wrong word count gives an empty string, which the length test below refuses. Base
            // 16 takes no '0x' prefix: parsing stops at the 'x' and the end check fails.
            auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), e.checksum, 16);
            if (hex.size() != 16 || ec != std::errc() || end != hex.data() + hex.size())
                return fail("checksum takes sixteen hex digits");
        } else {
            return fail("unknown verb '" + verb + "'");
        }
        events_.push_back(e);
    }
    // Lines may come in any order; within a frame they keep the file's order.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    // The list is sorted by now, so the first End found is the earliest: ends at frames 300 and
    // 200 give 200.
    for (const ScriptEvent& e : events_)
        if (e.verb == ScriptEvent::Verb::End) {
            endFrame_ = e.frame;
            break;
        }
    // Catches a recording cut exactly between two lines, where the last line still has its
    // newline.
    if (checksumEvery_ && !endFrame_) cutShort_ = true;
    return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = "cannot read the input file " + path + ": " + why;
        return false;
    };
    // Non-blocking, so a FIFO cannot hold the game before it is refused.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(std::strerror(errno));
    const std::string cap = "it is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    std::string text;
    std::string why;
    struct stat st {};
    // Asks the open descriptor rather than the path, so the checks apply to the very file that is
    // read below.
    if (::fstat(fd, &st) != 0) {
        why = std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        why = "it is a directory";
    } else if (!S_ISREG(st.st_mode)) {
        why = "it is not a regular file";
    } else if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes) {
        why = cap + " (" + std::to_string(st.st_size) + " bytes)";
    } else {
        // The size is a hint (files under /proc report 0, a file may grow): read to the end, never past the cap.
        char buf[1 << 16];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            // A signal interrupted the read before any data arrived; try again instead of
            // reporting an error.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = std::strerror(errno);
                break;
            }
            if (n == 0) break;
            // Tested before appending, so text never grows past the cap even if the file grew
            // after fstat.
            if (text.size() + static_cast<std::size_t>(n) > kMaxFileBytes) {
                why = cap;
                break;
            }
            text.append(buf, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    // Failures after the open only set why, so every path reaches the single close above before
    // returning.
    if (!why.empty()) return fail(why);
    if (!parse(text, error)) {
        // Gives messages of the form 'path: line N: reason'.
        error = path + ": " + error;
        return false;
    }
    return true;
}

void InputScript::feed(long long frame) {
    // These describe one frame only; without the reset, a frame with no such event would report
    // the previous one's values.
    frameSeconds_.reset();
    checksum_.reset();
    endsHere_ = false;
    while (next_ < events_.size() && events_[next_].frame < frame) ++next_; // frames that were skipped
    // Events of one frame run in file order, so the last frame-time or checksum wins. Given events
    // at frames 3 and 7, feed(5) skips the first and leaves the second waiting.
    for (; next_ < events_.size() && events_[next_].frame == frame; ++next_) {
        const ScriptEvent& e = events_[next_];
        switch (e.verb) {
        case ScriptEvent::Verb::TouchDown: Input::fingerDown(e.finger, e.position); break;
        case ScriptEvent::Verb::TouchMove: Input::fingerMove(e.finger, e.position); break;
        case ScriptEvent::Verb::TouchUp: Input::fingerUp(e.finger); break;
        case ScriptEvent::Verb::TouchCancel: Input::fingerUp(e.finger, true); break;
        case ScriptEvent::Verb::KeyDown: Input::keyDown(e.key); break;
        case ScriptEvent::Verb::KeyUp: Input::keyUp(e.key); break;
        case ScriptEvent::Verb::FrameTime: frameSeconds_ = e.seconds; break;
        // Focus is a lasting state: it stays lost over later frames until something sets it again.
        case ScriptEvent::Verb::FocusLost: Application::focused = false; break;
        case ScriptEvent::Verb::FocusGained: Application::focused = true; break;
        // Only raises a flag; the frame's remaining events are still fed, and the caller has to
        // ask endsHere().
        case ScriptEvent::Verb::End: endsHere_ = true; break;
        case ScriptEvent::Verb::Checksum: checksum_ = e.checksum; break;
        }
    }
}
