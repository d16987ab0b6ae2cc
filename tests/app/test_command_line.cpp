/*
 * Checks how words of a command line become typed settings, how the help text is laid out, and how
 * output and exit statuses behave when something fails. The parsing tests bind a fresh Settings to
 * a table of options, hand the table and the words to ParseArguments, and look at both the
 * returned variant, a Request or an ArgumentError, and the fields the options wrote. The later
 * tests run a throwing body through RunProgram, write to a full device and replace files in a
 * temporary folder, comparing exact error texts and what is left on disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/cli/CommandLine.h"
#include "app/cli/Option.h"
#include "app/cli/Output.h"
#include "app/cli/Program.h"
#include "tests/support/TempFolder.h"

namespace ludo::cli {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

enum class Shade { Red, Green, Blue };

// A program with one option of every kind.
struct Settings {
    bool quiet = false;
    int count = 1;
    Shade shade = Shade::Red;
    fs::path out;
    fs::path data;

    // The options write into the fields they are given here, so this object must outlive the table
    // and the parse. The order of the entries is also the order of the lines in the help text.
    std::vector<Option> Table() {
        return {
            Switch("--quiet", "say nothing", quiet),
            WholeNumber("--count", "N", "how many\n(default 1)", count, 1, 9),
            Choice("--shade", "the colour", shade, {"red", "green", "blue"}),
            Required(File("--out", "FILE.png", "the picture", out, ".png")),
            Folder("--data", "the data", data),
        };
    }
};

TEST(CommandLine, ValuesFollowTheirOptionOrAnEqualsSign) {
    Settings settings;
    // The word after --count and the text after --count= must fill the same field, so the option
    // stands here once in each form, with different values.
    const std::vector<std::string_view> args = {"--count", "3",       "--shade=blue", "--quiet",
                                                "--out",   "a/b.png", "--data=d",     "--count=4"};
    const auto parsed = ParseArguments(settings.Table(), args);
    // Asserted first, since std::get on the wrong alternative throws and would hide the reason the
    // parse gave.
    ASSERT_TRUE(std::holds_alternative<Request>(parsed));
    EXPECT_EQ(std::get<Request>(parsed), Request::Run);
    EXPECT_TRUE(settings.quiet);
    EXPECT_EQ(settings.count, 4);  // the later one
    EXPECT_EQ(settings.shade, Shade::Blue);
    EXPECT_EQ(settings.out, fs::path("a/b.png"));
    EXPECT_EQ(settings.data, fs::path("d"));
}

TEST(CommandLine, HelpAndVersionEndTheReadingAtOnce) {
    // Had the reading gone on past --version, --bogus would have turned the second case into an
    // ArgumentError.
    const struct {
        std::vector<std::string_view> args;
        Request request;
    } cases[] = {
        {{"--help"}, Request::Help},  // though --out is required
        {{"--count", "2", "--version", "--bogus"}, Request::Version},
    };
    for (const auto& c : cases) {
        Settings settings;
        const auto parsed = ParseArguments(settings.Table(), c.args);
        ASSERT_TRUE(std::holds_alternative<Request>(parsed)) << c.args[0];
        EXPECT_EQ(std::get<Request>(parsed), c.request);
    }
}

TEST(CommandLine, BadArgumentsGiveOneLineReasonsNamingTheOption) {
    // Words are read from left to right: --bogus stands before --help, so the error wins. Missing
    // required options are reported only after the words themselves: '--count 10' also lacks
    // --out, yet the reason speaks of the count.
    const struct {
        std::vector<std::string_view> args;
        std::string reason;
    } cases[] = {
        {{}, "--out FILE.png is required"},
        {{"--bogus", "--help"}, "unknown option '--bogus'"},
        {{"--out", "a.png", "extra"}, "unexpected argument 'extra'"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--quiet=yes"}, "--quiet takes no value"},
        {{"--out"}, "--out needs a value"},
        {{"--out="}, "--out needs a file name"},
        {{"--out", "board.jpg"}, "--out must end in .png, not 'board.jpg'"},
        {{"--out", "/dev/full"}, "--out must end in .png, not '/dev/full'"},
        {{"--data="}, "--data needs a folder"},
        {{"--shade", "pink"}, "--shade must be red, green or blue, not 'pink'"},
        {{"--count", "10"}, "--count must be between 1 and 9"},
    };
    for (const auto& c : cases) {
        Settings settings;
        const auto parsed = ParseArguments(settings.Table(), c.args);
        ASSERT_TRUE(std::holds_alternative<ArgumentError>(parsed)) << c.reason;
        EXPECT_EQ(std::get<ArgumentError>(parsed).reason, c.reason);
    }
}

TEST(CommandLine, HelpGivesTheUsageEveryOptionAndTheExitStatuses) {
    constexpr ExitMeaning MORE[] = {{3, "a rule broke"}};
    // The line break in failure is there to show that a second line is indented to stand under the
    // first.
    const Program program{.name = "ludo-test",
                          .summary = "Tests.",
                          .failure = "a file\ncannot be read",
                          .moreStatuses = MORE};
    Settings settings;
    const std::string help = HelpText(program, settings.Table());
    // A required option is spelled out in the usage line; the others are folded into [options].
    EXPECT_THAT(help, ::testing::StartsWith("Usage: ludo-test --out FILE.png [options]\n"));
    // The longest entry sets the column of the descriptions: two spaces, the 22 characters of
    // '--shade red|green|blue' and two more make 26. HelpText adds --help and --version itself,
    // after the table's own options.
    EXPECT_THAT(help, HasSubstr("\nOptions:\n"
                                "  --quiet                 say nothing\n"
                                "  --count N               how many\n"
                                "                          (default 1)\n"
                                "  --shade red|green|blue  the colour\n"
                                "  --out FILE.png          the picture\n"
                                "  --data DIR              the data\n"
                                "  --help                  print this text\n"
                                "  --version               print the version\n"));
    EXPECT_THAT(help, HasSubstr("\nExit status:\n  0  done\n  1  a file\n     cannot be read\n"
                                "  2  bad arguments\n  3  a rule broke\n"));
}

// --- checked output ---

TEST(RunProgram, AnAllocationThatFailsEndsTheProgramWithOneLine) {
    const Program program{.name = "ludo-test", .summary = "tests", .failure = "a failure"};
    ::testing::internal::CaptureStderr();
    // The return type is written out because a body that only throws would be deduced as void.
    const int status = RunProgram(program, []() -> int { throw std::bad_alloc(); });
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "ludo-test: out of memory\n");
    EXPECT_EQ(status, EXIT_FAILED);
    EXPECT_EQ(RunProgram(program, [] { return EXIT_DONE; }), EXIT_DONE);
}

TEST(CheckedOutput, AFullDeviceIsAFailure) {
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    // Eight bytes fit in the stream's buffer, so the device refuses them only when they are
    // flushed. ENOSPC can come back only if WriteWhole flushes before it returns.
    EXPECT_EQ(WriteWhole(full, "figures\n"), ENOSPC);
    std::fclose(full);
}

using ReplacedFile = testsupport::TempFolder;

TEST_F(ReplacedFile, TakesTheNewContentWhole) {
    const fs::path file = folder / "board.png";
    // The old content is the longer one, so that a write over it without cutting the file would
    // leave a tail behind "new".
    Write(file, "an older picture, longer than the new one");
    EXPECT_EQ(ReplaceFile(file, "new"), std::nullopt);
    EXPECT_EQ(Read(file), "new");
    // One entry means that no temporary file is left beside the picture.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(ReplacedFile, AFailureNamesTheFileAndLeavesNothingBehind) {
    Write(folder / "plain", "a file, not a folder");
    fs::create_directory(folder / "taken.png");
    const struct {
        fs::path file;
        std::string reason;
    } cases[] = {
        {folder / "plain" / "board.png", "Not a directory"},
        {folder / "missing" / "board.png", "No such file or directory"},
        {folder / "taken.png", "Is a directory"},  // the rename fails after a whole write
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplaceFile(c.file, "picture"),
                  "cannot write " + c.file.string() + ": " + c.reason);
        // The two entries are 'plain' and 'taken.png' from the setup; a third would be the remains
        // of a failed write.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
            << c.file;
    }
    EXPECT_TRUE(fs::is_empty(folder / "taken.png"));
}

}  // namespace
}  // namespace ludo::cli
