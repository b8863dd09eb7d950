/*
 * Checks a text script of timed input: parse turns lines into events sorted by frame, feed hands
 * one frame's events to the shared Input state, and load reads the same text from a file once the
 * path proves readable and within size. Screen and Input are static state, so the screen height
 * must be set before parsing wherever a turned Y is compared, and Input is reset around feeding. A
 * failure comes back as false with a message, which the tables compare word for word. Each table
 * row uses a fresh script, so no row sees another's events or error.
 */
#include "app/InputScript.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

TEST(InputScriptTest, GoodLinesBecomeEventsInEngineCoordinates) {
    Screen::setSize(1080, 1920);
    InputScript s;
    std::string err;
    // Eight lines give six events, as the comment and the blank line yield none. The rest mix
    // leading spaces, tabs, a trailing comment, a carriage return and key names in either case,
    // none of which may change the result.
    ASSERT_TRUE(s.parse("# drag the ship\n"
                        "\n"
                        "  3 touch-down 540 1500   # on the ship\n"
                        "4 touch-move 600.5 1400\n"
                        "9 touch-up\n"
                        "2 key-down LEFT\n"
                        "2 key-up enter\n"
                        "\t5\tkey-down\tescape\r\n",
                        err))
        << err;
    const auto& e = s.events();
    // Fatal on failure, because the checks below index up to e[5].
    ASSERT_EQ(e.size(), 6u);
    // Sorted by frame; the two frame-2 lines keep their order.
    EXPECT_EQ(e[0].frame, 2);
    EXPECT_EQ(e[0].key, Key::Left);
    EXPECT_EQ(e[1].verb, ScriptEvent::Verb::KeyUp);
    EXPECT_EQ(e[1].key, Key::Enter);
    EXPECT_EQ(e[2].verb, ScriptEvent::Verb::TouchDown);
    EXPECT_EQ(e[2].position, (Vector2{540, 420})); // the top-left origin turned to bottom-left
    EXPECT_EQ(e[2].line, 3);
    EXPECT_EQ(e[3].position, (Vector2{600.5f, 520}));
    // Frame 5 was written last but sorts before the touch-up of frame 9.
    EXPECT_EQ(e[4].key, Key::Escape);
    EXPECT_EQ(e[5].verb, ScriptEvent::Verb::TouchUp);
}

TEST(InputScriptTest, BadLinesAreReportedWithTheirLineNumber) {
    struct Case {
        std::string text;
        std::string message;
    } cases[] = {
        {"1 touch-up\nx touch-up", "line 2: frame must be a whole number from 1, not 'x'"},
        {"0 touch-up", "line 1: frame must be a whole number from 1, not '0'"},
        {"-3 touch-up", "line 1: frame must be a whole number from 1, not '-3'"},
        {"1.5 touch-up", "line 1: frame must be a whole number from 1, not '1.5'"},
        {"7", "line 1: missing verb after the frame"},
        {"1 jump", "line 1: unknown verb 'jump'"},
        {"1 touch-down 5", "line 1: touch-down takes X Y [FINGER]"},
        {"1 touch-down 5 6 7 8", "line 1: touch-down takes X Y [FINGER]"},
        {"1 touch-down 5 6 11", "line 1: finger must be a number (0 to 10), not '11'"},
        {"1 touch-move 5 6 -1", "line 1: finger must be a number (0 to 10), not '-1'"},
        {"1 touch-move a 6", "line 1: touch-move needs numbers, not 'a 6'"},
        {"1 touch-move nan 6", "line 1: touch-move needs numbers, not 'nan 6'"},
        {"1 touch-up now", "line 1: finger must be a number (0 to 10), not 'now'"},
        {"1 touch-cancel 1 2", "line 1: touch-cancel takes nothing more than a finger"},
        {"1 frame-time", "line 1: frame-time takes the frame's seconds, from 0 to 1"},
        {"1 frame-time -0.1", "line 1: frame-time takes the frame's seconds, from 0 to 1"},
        {"1 frame-time 2", "line 1: frame-time takes the frame's seconds, from 0 to 1"},
        {"1 end now", "line 1: end takes nothing more"},
        {"1 focus-lost 3", "line 1: focus-lost takes nothing more"},
        {"1 seed", "line 1: seed takes a non-negative whole number"},
        {"1 seed -4", "line 1: seed takes a non-negative whole number"},
        {"1 seed 4\n1 seed 5", "line 2: a second seed"},
        {"\n\n1 key-down", "line 3: key-down takes one key"},
        {"1 key-up shift", "line 1: unknown key 'shift' (left, right, up, down, a, d, w, s, escape, space, enter)"},
        {"1 touch-up\n" + std::string(4097, ' ') + "\n2 touch-up", "line 2: longer than 4096 characters"},
        {"1 touch-up # " + std::string(5000, 'x'), "line 1: longer than 4096 characters"},
        {"1 checksum 00ff", "line 1: checksum takes sixteen hex digits"},
        {"1 checksum 00000000000000fg", "line 1: checksum takes sixteen hex digits"},
        {"1 checksum 0000000000000000 1", "line 1: checksum takes sixteen hex digits"},
        {"1 checksum-every 0", "line 1: checksum-every takes a number of frames from 1"},
    };
    // The length rows show that the limit is on the raw line: 4097 spaces, or a comment that runs
    // past 4096 characters, are refused although the excess holds nothing to parse.
    for (const Case& c : cases) {
        InputScript s;
        std::string err;
        EXPECT_FALSE(s.parse(c.text, err)) << c.text;
        EXPECT_EQ(err, c.message);
    }
    // A line of exactly the limit is still read.
    InputScript s;
    std::string err;
    // "1 touch-up" is 10 characters, so 4086 spaces bring the line to exactly 4096.
    EXPECT_TRUE(s.parse("1 touch-up" + std::string(4096 - 10, ' '), err)) << err;
}

TEST(InputScriptTest, CoordinatesArePlainDecimalNumbers) {
    // A minus, a bare point on either side and an exponent are accepted; a plus sign, hex, a comma
    // and an exponent without digits are not. 1e50 is too large for a float and 1e-50 too small,
    // so X refuses both.
    struct Case {
        const char* x;
        bool taken;
        float value;
    } cases[] = {
        {"12.5", true, 12.5f}, {"-3", true, -3.0f}, {".5", true, 0.5f},   {"5.", true, 5.0f},
        {"1e2", true, 100.0f}, {"1E+2", true, 100.0f}, {"+1", false, 0}, {"0x10", false, 0},
        {"inf", false, 0},     {"1e50", false, 0},    {"1e-50", false, 0}, {"1e", false, 0},
        {"-", false, 0},       {"1,5", false, 0},     {"1.5.2", false, 0},
    };
    for (const Case& c : cases) {
        InputScript s;
        std::string err;
        // Y stays at 6, so the outcome hangs on X alone. X is not turned, so the screen size does
        // not matter here.
        EXPECT_EQ(s.parse(std::string("1 touch-down ") + c.x + " 6", err), c.taken) << c.x << ": " << err;
        if (c.taken) {
            EXPECT_FLOAT_EQ(s.events()[0].position.x, c.value) << c.x;
        }
    }
}

TEST(InputScriptTest, YIsCheckedAfterItsTurnToAFloat) {
    // Y is read as a double and turned to the engine's float: a double that no float holds is refused, not made
    // infinite (which would leave the ship NaN for good).
    Screen::setSize(1080, 1920);
    // The largest float is about 3.4028e38, so 3.4e38 passes and -3.5e38 does not. Unlike X, a
    // tiny Y such as 1e-300 is taken: it vanishes against the height of 1920 in the turn, and the
    // result is finite.
    struct Case {
        const char* y;
        bool taken;
    } cases[] = {
        {"1e300", false}, {"-1e300", false}, {"-3.5e38", false}, {"1e308", false},
        {"3.4e38", true}, {"-3.4e38", true}, {"1e-300", true},   {"1920", true},
    };
    for (const Case& c : cases) {
        InputScript s;
        std::string err;
        EXPECT_EQ(s.parse(std::string("1 touch-move 540 ") + c.y, err), c.taken) << c.y << ": " << err;
        if (c.taken) EXPECT_TRUE(std::isfinite(s.events()[0].position.y)) << c.y;
        else EXPECT_EQ(err, std::string("line 1: touch-move needs coordinates within the float range, not '540 ") +
                                c.y + "'");
    }
}

TEST(InputScriptTest, ARecordingWithoutItsEndWasCutShort) {
    // Only a file that declares checksums is a recording held to its end; a script may stop anywhere.
    const std::string head = "1 checksum-every 60\n60 checksum 00000000000000ff\n";
    struct Case {
        std::string text;
        bool cutShort;
        long long lastFrame;
    } cases[] = {
        {head + "61 end\n", false, 61},
        {head + "61 touch-up\n", true, 61},
        {head + "61 touch-mo", true, 60},           // the cut line is left out, not refused
        {head + "61 touch-move 5 6", true, 60},     // whole-looking, but its newline is gone: it may have been longer
        {"60 checksum 00000000000000ff\n61 touch-up\n", false, 61},
        {"1 touch-up\n2 touch-up", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        InputScript s;
        std::string err;
        // Being cut short is no parse error: parse succeeds and cutShort tells the caller. The
        // second row has complete lines but no end, so it is cut short with frame 61 kept. In the
        // last row the missing newline costs nothing, because no checksum-every was declared.
        ASSERT_TRUE(s.parse(c.text, err)) << err;
        EXPECT_EQ(s.cutShort(), c.cutShort);
        EXPECT_EQ(s.lastFrame(), c.lastFrame);
    }
}

TEST(InputScriptTest, LoadTakesOnlyARegularFileOfBoundedSize) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("qel-input-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string good = (dir / "good.txt").string(), big = (dir / "big.txt").string();
    std::ofstream(good) << "3 touch-down 1 2\n";
    // Braces make this a temporary that creates the file and closes it; with parentheses the line
    // would declare a variable named big.
    std::ofstream{big};
    // 64 MiB is 67108864 bytes, so this file is one byte over, which is the size the message
    // gives.
    fs::resize_file(big, InputScript::kMaxFileBytes + 1); // sparse: costs no disk
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {"/nonexistent/dir/input.txt", "cannot read the input file /nonexistent/dir/input.txt: No such file or directory"},
        {dir.string(), "cannot read the input file " + dir.string() + ": it is a directory"},
        {"/dev/zero", "cannot read the input file /dev/zero: it is not a regular file"},
        {big, "cannot read the input file " + big + ": it is larger than 64 MiB (67108865 bytes)"},
        {"/proc/self/mem", "cannot read the input file /proc/self/mem: Input/output error"},
    };
    // /proc/self/mem counts as a regular file, so it gets past the type check and fails at the
    // read itself; the message then ends in the system's own error text.
    for (const Case& c : cases) {
        InputScript s;
        std::string err;
        EXPECT_FALSE(s.load(c.path, err)) << c.path;
        EXPECT_EQ(err, c.message);
    }
    InputScript s;
    std::string err;
    EXPECT_TRUE(s.load(good, err)) << err;
    EXPECT_EQ(s.events().size(), 1u);
    fs::remove_all(dir);
}

TEST(InputScriptTest, EventsAreFedOnTheirOwnFrame) {
    Screen::setSize(1080, 1920);
    Input::reset();
    InputScript s;
    std::string err;
    ASSERT_TRUE(s.parse("2 touch-down 100 1820\n2 key-down right\n3 touch-move 200 1720\n4 touch-up\n4 key-up right\n",
                        err));
    // Feeding comes after beginFrame, so the queries that follow a step see that frame's events.
    auto step = [&](long long f) {
        Input::beginFrame();
        s.feed(f);
    };
    step(1);
    EXPECT_EQ(Input::touchCount(), 0);
    step(2);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::getTouch(0).position, (Vector2{100, 100}));
    // A finger going down also reads as mouse button 0 pressed.
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 1);
    step(3);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(0).position, (Vector2{200, 200}));
    step(4);
    // The lifted finger can still be queried on the frame of its touch-up, with the phase Ended.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 0);
    Input::reset();
}
} // namespace
