#include "app/CommandLine.h"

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
} // namespace
