// Save files against the real .NET BinaryFormatter, run by Mono through the C# peer in peer/.
#include "game/persistence/SaveRecords.h"
#include "tests/game/persistence/SaveSamples.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A status of -1 means that the command could not be started or did not exit normally.
struct RunResult {
    int status = -1;
    std::vector<std::string> lines;
};

// The command goes through the shell, with error output joined to standard output so that compiler
// messages end up in the lines as well. The pipe is read to its end before pclose(), which waits
// for the process and returns a wait status that still has to be unpacked into an exit code.
RunResult run(const std::string& command) {
    RunResult r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::string out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    int rc = pclose(p);
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) r.lines.push_back(line);
    return r;
}

// Single quotes keep spaces and dollar signs in a path from being interpreted by the shell.
std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

std::vector<std::uint8_t> readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

class SaveInterop : public ::testing::Test {
protected:
    // The peer is compiled once for the whole suite. Problems are only noted in the two strings
    // here, and SetUp() turns them into a skip or a failure for each test.
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / ("qel-save-peer-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        if (run("command -v mcs && command -v mono").status != 0) {
            unavailable_ = "mono-mcs and mono-runtime are not installed (scripts/install-deps installs them)";
            return;
        }
        // The peer's assembly is "Qel", version 1.0.0.0: what our files name as the records' library.
        fs::path source = fs::path(QEL_SOURCE_DIR) / "tests/game/persistence/peer/SavePeer.cs";
        RunResult built = run("mcs -nologo -out:" + quoted(dir_ / "Qel.exe") + " " + quoted(source));
        if (built.status != 0) {
            compileError_ = "the C# peer did not compile:";
            for (auto& l : built.lines) compileError_ += "\n" + l;
        }
    }
    static void TearDownTestSuite() {
        // The error_code overload reports a failed removal through ec instead of throwing during
        // teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void SetUp() override {
        if (!unavailable_.empty()) {
            // CI installs Mono, so there its absence is a failure rather than a skip.
            if (std::getenv("CI")) FAIL() << unavailable_;
            GTEST_SKIP() << unavailable_;
        }
        // A peer that does not compile is a failure everywhere, unlike missing Mono, and the
        // compiler's lines are shown with it.
        ASSERT_TRUE(compileError_.empty()) << compileError_;
    }

    // The peer is called as "write variant file" or "read file"; in both cases it prints the
    // record's values line by line, which is what the tests compare with flatten().
    static RunResult peer(const std::string& args) { return run("mono " + quoted(dir_ / "Qel.exe") + " " + args); }

    static inline fs::path dir_;
    static inline std::string unavailable_;
    static inline std::string compileError_;
};

TEST_F(SaveInterop, FormatterFilesLoadWithTheirValues) {
    for (const char* variant :
         {"typical", "cleared", "shared", "nulls", "unicode", "long", "extremes", "otherlib", "namespaced", "simplename",
          "untyped", "properties"}) {
        SCOPED_TRACE(variant);
        fs::path file = dir_ / (std::string(variant) + ".save");
        // The file makes a round trip: the peer writes it and prints its values, our decoder must
        // yield the same lines, and our encoding of the result must give them again when the peer
        // reads it.
        RunResult written = peer(std::string("write ") + variant + " " + quoted(file));
        ASSERT_EQ(written.status, 0) << ::testing::PrintToString(written.lines);
        // The fixed line count keeps an empty or shortened listing from passing as a match.
        ASSERT_EQ(written.lines.size(), 22u);

        SaveFormat::Decoded d = SaveFormat::decode(readBytes(file));
        ASSERT_TRUE(d) << *d.error;
        EXPECT_EQ(flatten(d.data), written.lines);

        // Re-encoded by us, the same values come back out of the formatter.
        fs::path ours = dir_ / (std::string(variant) + ".ours.save");
        writeBytes(ours, SaveFormat::encode(d.data));
        RunResult back = peer("read " + quoted(ours));
        ASSERT_EQ(back.status, 0) << ::testing::PrintToString(back.lines);
        EXPECT_EQ(back.lines, written.lines);
    }
}

// Here the data starts on our side, so values the peer's variants do not contain are tried as
// well. One file name serves all samples, each overwriting the last.
TEST_F(SaveInterop, OurFilesLoadInTheFormatter) {
    for (const ApplicationData& sample : saveSamples()) {
        fs::path file = dir_ / "sample.save";
        writeBytes(file, SaveFormat::encode(sample));
        RunResult read = peer("read " + quoted(file));
        ASSERT_EQ(read.status, 0) << ::testing::PrintToString(read.lines);
        EXPECT_EQ(read.lines, flatten(sample));
    }
}

// Where no string is shared we write exactly what the formatter writes, record for record.
TEST_F(SaveInterop, OurBytesAreTheFormattersBytes) {
    fs::path file = dir_ / "typical.save";
    ASSERT_EQ(peer("write typical " + quoted(file)).status, 0);
    std::vector<std::uint8_t> theirs = readBytes(file);
    // Decoding their file and encoding the result gives both sides the same values, so any
    // difference in the bytes comes from the encoding alone.
    SaveFormat::Decoded d = SaveFormat::decode(theirs);
    ASSERT_TRUE(d) << *d.error;
    EXPECT_EQ(SaveFormat::encode(d.data), theirs);
}

TEST_F(SaveInterop, TheFormatterRefusesWhatWeRefuse) {
    // A sanity check of the peer itself: a truncated file fails there too, so its passes above mean something.
    fs::path file = dir_ / "cut.save";
    std::vector<std::uint8_t> bytes = SaveFormat::encode(saveSamples()[0]);
    // Half of a valid file starts correctly and breaks off in the middle, so both readers have to
    // notice the missing end.
    bytes.resize(bytes.size() / 2);
    writeBytes(file, bytes);
    EXPECT_FALSE(SaveFormat::decode(bytes));
    // The status must be exactly 1: a peer that could not be started would give another value,
    // such as the shell's 127 for an unknown command, and must not count as a refusal.
    EXPECT_EQ(peer("read " + quoted(file)).status, 1);
}
