/*
 * Feeds word lists to CommandLine::parse and checks the fields it fills, or the exact text it
 * gives when it returns false. The argument list leaves out the program name, so the first element
 * is already a flag or a subcommand. The accepted lines come first, then help, version and the
 * usage text, and last a table of refused lines. Several refusals concern flags that only make
 * sense together, so an accepted line often carries a second flag just to be valid.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, FlagsInAnyOrder) {
    CommandLine cl;
    std::string err;
    // The flags sit in no particular order and take their values as separate words. --screenshot
    // and --at-frame must both be there, and 30 must not lie past the 600 of --frames, or parse
    // would refuse the line.
    ASSERT_TRUE(CommandLine::parse({"--dump-state", "--frames", "600", "--seed", "7", "--headless", "--scene",
                                    "QelPScene1-FP", "--at-frame", "30", "--screenshot", "a.png", "--data-dir", "/tmp/q",
                                    "--input", "in.txt"},
                                   cl, err))
        << err;
    EXPECT_TRUE(cl.headless);
    EXPECT_TRUE(cl.dumpState);
    // frames, seed and atFrame are optionals, so "not given" stays distinct from a number such as
    // 0.
    EXPECT_EQ(*cl.frames, 600);
    EXPECT_EQ(*cl.seed, 7u);
    EXPECT_EQ(cl.scene, "QelPScene1-FP");
    EXPECT_EQ(*cl.atFrame, 30);
    EXPECT_EQ(cl.screenshot, "a.png");
    EXPECT_EQ(cl.dataDir, "/tmp/q");
    EXPECT_EQ(cl.inputFile, "in.txt");
    EXPECT_FALSE(cl.saveCommand);

    // The same cl is parsed into again on purpose: dumpState was true after the first line and
    // must be false now, so parse has to clear old results and not merely add to them.
    ASSERT_TRUE(CommandLine::parse({"--invulnerable", "--dump-every", "60"}, cl, err)) << err;
    EXPECT_TRUE(cl.invulnerable);
    EXPECT_EQ(*cl.dumpEvery, 60);
    EXPECT_FALSE(cl.dumpState);

    // --difficulty stands before the --autopilot it depends on. The pairing can therefore only be
    // judged once the whole line has been read, not at the moment the flag is met.
    ASSERT_TRUE(CommandLine::parse({"--record", "run.input", "--difficulty", "Original", "--autopilot", "--pilot=casual"},
                                   cl, err))
        << err;
    EXPECT_TRUE(cl.autopilot);
    EXPECT_EQ(cl.difficulty, "Original");
    EXPECT_EQ(cl.pilot, "casual");
    EXPECT_EQ(cl.recordFile, "run.input");

    // --headless is needed here because --audio-out is refused without it.
    ASSERT_TRUE(CommandLine::parse({"--audio-out=mix.raw", "--headless"}, cl, err)) << err;
    EXPECT_EQ(cl.audioOut, "mix.raw");

    // An empty line is valid and yields the defaults. headless was set by the parse just before,
    // so it shows that this call does the clearing itself.
    ASSERT_TRUE(CommandLine::parse({}, cl, err));
    EXPECT_FALSE(cl.autopilot);
    EXPECT_TRUE(cl.difficulty.empty());
    EXPECT_TRUE(cl.pilot.empty());
    EXPECT_FALSE(cl.headless);
    EXPECT_FALSE(cl.frames.has_value());
    EXPECT_FALSE(cl.invulnerable);
    EXPECT_FALSE(cl.dumpEvery.has_value());
}

// The joined form, flag=value, has to reach the same fields with the same conversions as the
// two-word form.
TEST(CommandLineTest, EveryValueFlagTakesBothForms) {
    CommandLine cl;
    std::string err;
    ASSERT_TRUE(CommandLine::parse({"--frames=600", "--seed=7", "--scene=QelPScene1-FP", "--at-frame=30",
                                    "--screenshot=a=b.png", "--data-dir=/tmp/q", "--input=in.txt", "--dump-every=5"},
                                   cl, err))
        << err;
    EXPECT_EQ(*cl.dumpEvery, 5);
    EXPECT_EQ(*cl.frames, 600);
    EXPECT_EQ(*cl.seed, 7u);
    EXPECT_EQ(cl.scene, "QelPScene1-FP");
    EXPECT_EQ(*cl.atFrame, 30);
    EXPECT_EQ(cl.screenshot, "a=b.png"); // only the first '=' splits
    EXPECT_EQ(cl.dataDir, "/tmp/q");
    EXPECT_EQ(cl.inputFile, "in.txt");
    // The joined form may carry a value that looks like a flag.
    ASSERT_TRUE(CommandLine::parse({"--headless", "--input=--odd-name"}, cl, err)) << err;
    // Split in two words this would fail: a following word such as --headless counts as a missing
    // value, as the "--frames needs a value" case below shows. Joining with '=' is the way to pass
    // such a name.
    EXPECT_EQ(cl.inputFile, "--odd-name");
}

TEST(CommandLineTest, SaveSubcommandTakesItsWordsAndTheDataDirectoryAnywhere) {
    // words holds what must land in saveArgs: everything after "save" in its order, without "save"
    // itself and without the data directory flag and its value. An empty dataDir means the flag
    // was not given.
    struct Case {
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
        // Adds the argument list to each failure, since the loop's checks share the same source
        // lines.
        SCOPED_TRACE(::testing::PrintToString(c.args));
        CommandLine cl;
        std::string err;
        ASSERT_TRUE(CommandLine::parse(c.args, cl, err)) << err;
        // A bare "save" is accepted too, with no words, so parse leaves it to the user of saveArgs
        // to deal with an empty list.
        EXPECT_TRUE(cl.saveCommand);
        EXPECT_EQ(cl.saveArgs, c.words);
        EXPECT_EQ(cl.dataDir, c.dataDir);
    }
    // A scene called "save" is not the subcommand.
    CommandLine cl;
    std::string err;
    // A value flag takes its next word before that word can be looked at as a subcommand.
    ASSERT_TRUE(CommandLine::parse({"--scene", "save"}, cl, err));
    EXPECT_FALSE(cl.saveCommand);
}

TEST(CommandLineTest, HelpAndVersionWinOverTheRestOfTheLine) {
    // The first element spells out its type because the loop deduces the list's element type from
    // it; bare braces give nothing to deduce from.
    for (std::vector<std::string> args : {std::vector<std::string>{"--help"},
                                          {"-h"},
                                          {"--headless", "--frames", "3", "--help"},
                                          {"save", "import", "--help"},
                                          {"--help", "--no-such-flag"}}) {
        CommandLine cl;
        std::string err;
        ASSERT_TRUE(CommandLine::parse(args, cl, err)) << err;
        // Help also has to win when an unknown flag follows it or when it comes after a
        // subcommand, lines that are otherwise refused.
        EXPECT_TRUE(cl.help) << ::testing::PrintToString(args);
    }
    CommandLine cl;
    std::string err;
    ASSERT_TRUE(CommandLine::parse({"--version"}, cl, err)) << err;
    EXPECT_TRUE(cl.version);
    EXPECT_FALSE(cl.help);
    // rfind with start position 0 can match only at the beginning, so this is a prefix test; the
    // rest of the version line is left free.
    EXPECT_EQ(CommandLine::versionLine().rfind("qel ", 0), 0u) << CommandLine::versionLine();
}

TEST(CommandLineTest, UsageNamesEveryFlagAndSubcommand) {
    const std::string usage = CommandLine::usage();
    // Each part includes its placeholder, so changing "--frames N" to another wording in the usage
    // text fails here as well as dropping the flag.
    for (const char* part : {"--headless", "--scene NAME", "--frames N", "--seed N", "--data-dir DIR", "--input FILE",
                             "--screenshot FILE.png", "--at-frame N", "--dump-state", "--dump-every N",
                             "--invulnerable", "--autopilot", "--difficulty D", "--pilot P", "--record FILE",
                             "--audio-out FILE.raw", "qel save show [FILE]",
                             "qel save import FILE", "-h, --help", "--version", "$XDG_DATA_HOME/qel",
                             "~/.local/share/qel"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    EXPECT_EQ(usage.back(), '\n');
}

TEST(CommandLineTest, BadFlagsAreRejectedWithAReason) {
    // message is the whole expected text, not a fragment. The table also fixes which complaint
    // comes first: "--screenshot=" alone reports the empty file name, not the missing --at-frame.
    // A single dash does not make a missing value, so "--frames -5" is refused as a number, and
    // "--fly=high" is reported without its "=high".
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
        {{"--autopilot", "--difficulty", "Hard"}, "--difficulty is Normal or Original, not 'Hard'"},
        {{"--autopilot", "--difficulty=normal"}, "--difficulty is Normal or Original, not 'normal'"},
        {{"--difficulty", "Normal"}, "--difficulty goes with --autopilot"},
        {{"--autopilot", "--pilot", "Skilled"}, "--pilot is skilled, casual or idle, not 'Skilled'"},
        {{"--pilot", "idle"}, "--pilot goes with --autopilot"},
        {{"--autopilot", "--pilot=idle", "--pilot=casual"}, "--pilot given twice"},
        {{"--autopilot=yes"}, "--autopilot takes no value"},
        {{"--record", ""}, "--record needs a file name"},
        {{"--record=a", "--record=b"}, "--record given twice"},
        {{"--audio-out", "mix.raw"}, "--audio-out goes with --headless"},
        {{"--headless", "--audio-out="}, "--audio-out needs a file name"},
        {{"save", "show", "--autopilot"}, "--autopilot does not go with qel save"},
        {{"--headless", "save", "show"}, "--headless does not go with qel save"},
        {{"save", "show", "--bogus"}, "unknown argument '--bogus'"},
        {{"save", "show", "--data-dir"}, "--data-dir needs a value"},
        {{"--dump-every", "0"}, "--dump-every needs at least 1 frame"},
        {{"--dump-every", "x"}, "--dump-every needs a whole number of frames, not 'x'"},
        {{"--dump-every"}, "--dump-every needs a value"},
        {{"--dump-every=2", "--dump-every=3"}, "--dump-every given twice"},
        {{"--invulnerable=1"}, "--invulnerable takes no value"},
        {{"save", "show", "--invulnerable"}, "--invulnerable does not go with qel save"},
    };
    for (const Case& c : cases) {
        // A new object for each case keeps unknownArgument from carrying over from the case
        // before.
        CommandLine cl;
        std::string err;
        // EXPECT rather than ASSERT lets the remaining cases run after one fails.
        EXPECT_FALSE(CommandLine::parse(c.args, cl, err)) << c.message;
        EXPECT_EQ(err, c.message);
        // Only an argument qel does not know earns the whole usage after the message.
        EXPECT_EQ(cl.unknownArgument, c.message.rfind("unknown argument", 0) == 0) << c.message;
    }
}
} // namespace
