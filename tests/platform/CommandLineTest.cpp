/*
 * Checks the two text readers that steer a run from outside: the argument list and the scripted
 * input file. Both report failure by returning false and filling in a message, which the tests
 * compare word for word. An input script goes through two stages: parse() or load() turns text
 * into events sorted by frame, then feed() hands the events of one frame to the global Input.
 * Screen size and Input are shared by the whole process, so the size must be set before parsing,
 * which flips Y with it, and Input is reset around the feeding test.
 */
#include "app/CommandLine.h"
#include "app/InputScript.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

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
    // Numeric flags are optional values, so they may be dereferenced only when the flag was given.
    EXPECT_EQ(*cl.frames, 600);
    EXPECT_EQ(*cl.seed, 7u);
    EXPECT_EQ(cl.scene, "QelPScene1-FP");
    EXPECT_EQ(*cl.atFrame, 30);
    EXPECT_EQ(cl.screenshot, "a.png");
    EXPECT_EQ(cl.dataDir, "/tmp/q");
    EXPECT_EQ(cl.inputFile, "in.txt");
    EXPECT_FALSE(cl.saveCommand);

    // The same object is parsed into again with no arguments. The earlier headless and frames must
    // be gone, so parse() starts from defaults and does not add to what the object held.
    ASSERT_TRUE(CommandLine::parse({}, cl, err));
    EXPECT_FALSE(cl.headless);
    EXPECT_FALSE(cl.frames.has_value());
}

TEST(CommandLineTest, EveryValueFlagTakesBothForms) {
    CommandLine cl;
    std::string err;
    ASSERT_TRUE(CommandLine::parse({"--frames=600", "--seed=7", "--scene=QelPScene1-FP", "--at-frame=30",
                                    "--screenshot=a=b.png", "--data-dir=/tmp/q", "--input=in.txt"},
                                   cl, err))
        << err;
    EXPECT_EQ(*cl.frames, 600);
    EXPECT_EQ(*cl.seed, 7u);
    EXPECT_EQ(cl.scene, "QelPScene1-FP");
    EXPECT_EQ(*cl.atFrame, 30);
    // The value itself contains an equals sign: splitting at the last one would give a.png's name
    // the wrong start and an unknown flag.
    EXPECT_EQ(cl.screenshot, "a=b.png"); // only the first '=' splits
    EXPECT_EQ(cl.dataDir, "/tmp/q");
    EXPECT_EQ(cl.inputFile, "in.txt");
    // The joined form may carry a value that looks like a flag.
    ASSERT_TRUE(CommandLine::parse({"--headless", "--input=--odd-name"}, cl, err)) << err;
    EXPECT_EQ(cl.inputFile, "--odd-name");
}

TEST(CommandLineTest, SaveSubcommandTakesItsWordsAndTheDataDirectoryAnywhere) {
    struct Case {
        // The words after save go to saveArgs in their order, while --data-dir and its value are
        // lifted out wherever they stand. For example, save --data-dir /d show g.save leaves the
        // words show and g.save, with /d as the directory.
        std::vector<std::string> args;
        std::vector<std::string> words;
        std::string dataDir;
    } cases[] = {
        {{"save", "show"}, {"show"}, ""},
        {{"--data-dir", "/tmp/x", "save", "import", "f.dat"}, {"import", "f.dat"}, "/tmp/x"},
        {{"--data-dir=/tmp/x", "save", "show"}, {"show"}, "/tmp/x"},
        {{"save", "import", "f.dat", "--data-dir=/d"}, {"import", "f.dat"}, "/d"},
        {{"save", "--data-dir", "/d", "show", "g.save"}, {"show", "g.save"}, "/d"},
        {{"save"}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        CommandLine cl;
        std::string err;
        ASSERT_TRUE(CommandLine::parse(c.args, cl, err)) << err;
        EXPECT_TRUE(cl.saveCommand);
        // A bare save passes with an empty word list, so whoever runs the subcommand has to deal
        // with missing words.
        EXPECT_EQ(cl.saveArgs, c.words);
        EXPECT_EQ(cl.dataDir, c.dataDir);
    }
    // A scene called "save" is not the subcommand.
    CommandLine cl;
    std::string err;
    // Here save is consumed as the value of --scene before it could be taken as a word of its own.
    ASSERT_TRUE(CommandLine::parse({"--scene", "save"}, cl, err));
    EXPECT_FALSE(cl.saveCommand);
}

TEST(CommandLineTest, HelpAndVersionWinOverTheRestOfTheLine) {
    // The first element spells out its type because the loop's list type is deduced from it; the
    // bare braces after it then convert to the same type.
    for (std::vector<std::string> args : {std::vector<std::string>{"--help"},
                                          {"-h"},
                                          {"--headless", "--frames", "3", "--help"},
                                          {"save", "import", "--help"},
                                          {"--help", "--no-such-flag"}}) {
        CommandLine cl;
        std::string err;
        // Parsing succeeds even where the line would otherwise be refused, as with --no-such-flag
        // after --help or an import that names no file.
        ASSERT_TRUE(CommandLine::parse(args, cl, err)) << err;
        EXPECT_TRUE(cl.help) << ::testing::PrintToString(args);
    }
    CommandLine cl;
    std::string err;
    ASSERT_TRUE(CommandLine::parse({"--version"}, cl, err)) << err;
    EXPECT_TRUE(cl.version);
    EXPECT_FALSE(cl.help);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(CommandLine::versionLine().rfind("qel ", 0), 0u) << CommandLine::versionLine();
}

TEST(CommandLineTest, UsageNamesEveryFlagAndSubcommand) {
    const std::string usage = CommandLine::usage();
    for (const char* part : {"--headless", "--scene NAME", "--frames N", "--seed N", "--data-dir DIR", "--input FILE",
                             "--screenshot FILE.png", "--at-frame N", "--dump-state", "qel save show [FILE]",
                             "qel save import FILE", "-h, --help", "--version", "$XDG_DATA_HOME/qel",
                             "~/.local/share/qel"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    EXPECT_EQ(usage.back(), '\n');
}

TEST(CommandLineTest, BadFlagsAreRejectedWithAReason) {
    // Each line breaks one rule. A following word that starts with two dashes is not taken as a
    // value, so --frames --headless lacks one, whereas -5 is taken and then refused as a number.
    // The long seed is more than 64 bits can hold and is refused, not wrapped. An unknown flag
    // with a joined value is reported by its name alone, so --fly=high gives '--fly'.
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
        {{"--data-dir="}, "--data-dir needs a directory"},
        {{"--input", ""}, "--input needs a file name"},
        {{"--screenshot", "", "--at-frame", "3"}, "--screenshot needs a file name"},
        {{"--screenshot="}, "--screenshot needs a file name"},
        {{"--scene="}, "--scene needs a scene name"},
        {{"--frames="}, "--frames needs a whole number of frames, not ''"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--seed=1", "--seed", "2"}, "--seed given twice"},
        {{"--data-dir=/a", "--data-dir", "/b"}, "--data-dir given twice"},
        {{"-x"}, "unknown argument '-x'"},
        {{"--fly=high"}, "unknown argument '--fly'"},
        {{"save", "show", "--frames", "3"}, "--frames does not go with qel save"},
        {{"--headless", "save", "show"}, "--headless does not go with qel save"},
        {{"save", "show", "--bogus"}, "unknown argument '--bogus'"},
        {{"save", "show", "--data-dir"}, "--data-dir needs a value"},
    };
    for (const Case& c : cases) {
        CommandLine cl;
        std::string err;
        EXPECT_FALSE(CommandLine::parse(c.args, cl, err)) << c.message;
        // The full text is compared, so rewording a message in the parser means changing it here
        // as well.
        EXPECT_EQ(err, c.message);
        // Only an argument qel does not know earns the whole usage after the message.
        EXPECT_EQ(cl.unknownArgument, c.message.rfind("unknown argument", 0) == 0) << c.message;
    }
}

TEST(InputScriptTest, GoodLinesBecomeEventsInEngineCoordinates) {
    // The height decides where a touch lands, because parsing turns Y over with it: 1920 - 1500 =
    // 420 and 1920 - 1400 = 520.
    Screen::setSize(1080, 1920);
    InputScript s;
    std::string err;
    // The text mixes what the reader must put up with: comments on their own and after an event,
    // blank lines, leading spaces, tabs, a carriage return at the end, and key names in either
    // case.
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
    // Eight lines give six events, in the frame order 2, 2, 3, 4, 5, 9. The touch-up on frame 9 is
    // written third among the events but comes out last.
    ASSERT_EQ(e.size(), 6u);
    // Sorted by frame; the two frame-2 lines keep their order.
    EXPECT_EQ(e[0].frame, 2);
    EXPECT_EQ(e[0].key, Key::Left);
    EXPECT_EQ(e[1].verb, ScriptEvent::Verb::KeyUp);
    EXPECT_EQ(e[1].key, Key::Enter);
    EXPECT_EQ(e[2].verb, ScriptEvent::Verb::TouchDown);
    EXPECT_EQ(e[2].position, (Vector2{540, 420})); // the top-left origin turned to bottom-left
    // Comment and blank lines count too, so the number matches what an editor shows for the
    // script.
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
        {"1 touch-up\n" + std::string(4097, ' ') + "\n2 touch-up", "line 2: longer than 4096 characters"},
        {"1 touch-up # " + std::string(5000, 'x'), "line 1: longer than 4096 characters"},
    };
    for (const Case& c : cases) {
        InputScript s;
        std::string err;
        EXPECT_FALSE(s.parse(c.text, err)) << c.text;
        EXPECT_EQ(err, c.message);
    }
    // A line of exactly the limit is still read.
    InputScript s;
    std::string err;
    // "1 touch-up" is 10 characters long, so 4086 spaces bring the line to exactly 4096.
    EXPECT_TRUE(s.parse("1 touch-up" + std::string(4096 - 10, ' '), err)) << err;
}

TEST(InputScriptTest, LoadTakesOnlyARegularFileOfBoundedSize) {
    namespace fs = std::filesystem;
    // The process ID in the name keeps test processes running at the same time out of each other's
    // directory.
    const fs::path dir = fs::temp_directory_path() / ("qel-input-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string good = (dir / "good.txt").string(), big = (dir / "big.txt").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // load() reads it.
    std::ofstream(good) << "3 touch-down 1 2\n";
    // The braces matter: with parentheses this would declare a new variable called big and create
    // no file.
    std::ofstream{big};
    // One byte past the limit: 64 MiB is 67108864, and the expected message names 67108865.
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
    // The cases fail at different stages. A missing path, a directory and a device are turned down
    // before any content is read, which matters for /dev/zero because it never ends. On Linux
    // /proc/self/mem passes as a regular file and fails only when read from its start, so read
    // errors need their own report.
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
    // Input is global, so a touch or key left by another test would spoil the counts below.
    Input::reset();
    InputScript s;
    std::string err;
    ASSERT_TRUE(s.parse("2 touch-down 100 1820\n2 key-down right\n3 touch-move 200 1720\n4 touch-up\n4 key-up right\n",
                        err));
    // Keeps the order of a real frame: beginFrame() first moves Input on from the previous frame,
    // then feed() adds the events of this one. The other way round, the new events would be aged
    // before they could be seen.
    auto step = [&](long long f) {
        Input::beginFrame();
        s.feed(f);
    };
    step(1);
    EXPECT_EQ(Input::touchCount(), 0);
    step(2);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    // Y is counted from the bottom here: 1920 - 1820 = 100, and on the next frame 1920 - 1720 =
    // 200.
    EXPECT_EQ(Input::getTouch(0).position, (Vector2{100, 100}));
    // The first touch also acts as mouse button 0, so code that reads the mouse reacts to a script
    // as well.
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 1);
    step(3);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(0).position, (Vector2{200, 200}));
    step(4);
    // The lifted touch is still listed on the frame it ends, so its last phase can be read.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 0);
    Input::reset();
}
} // namespace
