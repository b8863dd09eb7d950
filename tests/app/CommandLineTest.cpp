#include "app/CommandLine.h"
#include "app/InputScript.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, FlagsInAnyOrder) {
    CommandLine cl;
    std::string err;
    ASSERT_TRUE(CommandLine::parse({"--dump-state", "--frames", "600", "--seed", "7", "--headless", "--scene",
                                    "QelPScene1-FP", "--at-frame", "30", "--screenshot", "a.png", "--data-dir", "/tmp/q",
                                    "--input", "in.txt"},
                                   cl, err))
        << err;
    EXPECT_TRUE(cl.headless);
    EXPECT_TRUE(cl.dumpState);
    EXPECT_EQ(*cl.frames, 600);
    EXPECT_EQ(*cl.seed, 7u);
    EXPECT_EQ(cl.scene, "QelPScene1-FP");
    EXPECT_EQ(*cl.atFrame, 30);
    EXPECT_EQ(cl.screenshot, "a.png");
    EXPECT_EQ(cl.dataDir, "/tmp/q");
    EXPECT_EQ(cl.inputFile, "in.txt");
    EXPECT_FALSE(cl.saveCommand);

    ASSERT_TRUE(CommandLine::parse({}, cl, err));
    EXPECT_FALSE(cl.headless);
    EXPECT_FALSE(cl.frames.has_value());
}

TEST(CommandLineTest, SaveSubcommandMayFollowTheDataDirectory) {
    CommandLine cl;
    std::string err;
    for (std::vector<std::string> args : {std::vector<std::string>{"save", "show"},
                                          {"--data-dir", "/tmp/x", "save", "import", "f.dat"},
                                          {"--data-dir=/tmp/x", "save", "show"}}) {
        ASSERT_TRUE(CommandLine::parse(args, cl, err)) << err;
        EXPECT_TRUE(cl.saveCommand) << args[0];
    }
    // A scene called "save" is not the subcommand.
    ASSERT_TRUE(CommandLine::parse({"--scene", "save"}, cl, err));
    EXPECT_FALSE(cl.saveCommand);
}

TEST(CommandLineTest, BadFlagsAreRejectedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--fly"}, "unknown argument '--fly'"},
        {{"extra"}, "unknown argument 'extra'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "--headless"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames, not 'ten'"},
        {{"--frames", "-5"}, "--frames needs a whole number of frames, not '-5'"},
        {{"--frames", "12x"}, "--frames needs a whole number of frames, not '12x'"},
        {{"--frames", "1", "--frames", "2"}, "--frames given twice"},
        {{"--seed", "-1"}, "--seed needs a non-negative whole number, not '-1'"},
        {{"--seed", "99999999999999999999999"}, "--seed needs a non-negative whole number, not '99999999999999999999999'"},
        {{"--scene"}, "--scene needs a value"},
        {{"--screenshot", "a.png"}, "--screenshot and --at-frame go together"},
        {{"--at-frame", "5"}, "--screenshot and --at-frame go together"},
        {{"--at-frame", "0", "--screenshot", "a.png"}, "--at-frame counts from 1"},
        {{"--frames", "10", "--at-frame", "11", "--screenshot", "a.png"}, "--at-frame 11 comes after the last frame 10"},
        {{"--data-dir", ""}, "--data-dir needs a directory"},
    };
    for (const Case& c : cases) {
        CommandLine cl;
        std::string err;
        EXPECT_FALSE(CommandLine::parse(c.args, cl, err)) << c.message;
        EXPECT_EQ(err, c.message);
    }
}

TEST(InputScriptTest, GoodLinesBecomeEventsInEngineCoordinates) {
    Screen::setSize(1080, 1920);
    InputScript s;
    std::string err;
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
        {"1 touch-down 5", "line 1: touch-down takes X Y"},
        {"1 touch-down 5 6 7", "line 1: touch-down takes X Y"},
        {"1 touch-move a 6", "line 1: touch-move needs numbers, not 'a 6'"},
        {"1 touch-move nan 6", "line 1: touch-move needs numbers, not 'nan 6'"},
        {"1 touch-up now", "line 1: touch-up takes nothing more"},
        {"\n\n1 key-down", "line 3: key-down takes one key"},
        {"1 key-up shift", "line 1: unknown key 'shift' (left, right, up, down, escape, space, enter)"},
    };
    for (const Case& c : cases) {
        InputScript s;
        std::string err;
        EXPECT_FALSE(s.parse(c.text, err)) << c.text;
        EXPECT_EQ(err, c.message);
    }
    InputScript s;
    std::string err;
    EXPECT_FALSE(s.load("/nonexistent/dir/input.txt", err));
    EXPECT_EQ(err, "cannot read the input file /nonexistent/dir/input.txt");
}

TEST(InputScriptTest, EventsAreFedOnTheirOwnFrame) {
    Screen::setSize(1080, 1920);
    Input::reset();
    InputScript s;
    std::string err;
    ASSERT_TRUE(s.parse("2 touch-down 100 1820\n2 key-down right\n3 touch-move 200 1720\n4 touch-up\n4 key-up right\n",
                        err));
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
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 1);
    step(3);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(0).position, (Vector2{200, 200}));
    step(4);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 0);
    Input::reset();
}
} // namespace
