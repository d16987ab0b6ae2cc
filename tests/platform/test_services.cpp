#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/FileSettingsStore.h"
#include "platform/files/FolderResources.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/MemoryLog.h"
#include "platform/services/Random.h"
#include "platform/services/Resources.h"
#include "platform/services/System.h"
#include "tests/support/ScopedLimit.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::FileSettingsStore;
using platform::MemoryLog;
using ludo::testsupport::TempFolder;

// One log serves all stores a test opens, so line counts add up across a reopen unless the test
// clears them.
struct Settings : TempFolder {
    fs::path File() const { return folder / "settings.json"; }
    // Whether a temporary file of the settings' writes is left beside them.
    bool TemporaryLeft() const {
        // Matches by prefix because a temporary name goes on after ".tmp", for example with a
        // process id and a counter.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().starts_with("settings.json.tmp")) return true;
        return false;
    }
    MemoryLog log;
};

TEST_F(Settings, ValuesSurviveARestartAndNoTemporaryFileIsLeft) {
    {
        FileSettingsStore store(File(), log);
        EXPECT_EQ(store.GetInt("sound", 1), 1);
        store.SetInt("sound", 0);
        store.SetInt("volume", -7);
        store.SetInt("sound", 0);
        EXPECT_EQ(store.GetInt("sound", 1), 0);
    }
    // The first store is gone by now, so these values can come from the file alone. The defaults
    // differ from what was stored (1 against 0, 0 against -7), so a lost value shows.
    FileSettingsStore reopened(File(), log);
    EXPECT_EQ(reopened.GetInt("sound", 1), 0);
    EXPECT_EQ(reopened.GetInt("volume", 0), -7);
    EXPECT_EQ(nlohmann::json::parse(Read(File())), (nlohmann::json{{"sound", 0}, {"volume", -7}}));
    EXPECT_FALSE(TemporaryLeft());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Settings, DamagedFileReadsAsEmptyWithOneLineAndIsReplacedAtTheNextChange) {
    // Cut-off, empty, wrongly shaped and non-integer contents must all be told from a good file.
    // 4294967296 is 2^32 and would turn into 0 if cut to 32 bits; -2147483649 is one below
    // INT_MIN. The explicit length 3 keeps the leading zero byte, which would otherwise end the
    // string.
    const std::vector<std::string> damaged = {
        "{\"sound\": 0",
        "",
        "[0, 1]",
        "{\"sound\": \"off\"}",
        "{\"sound\": 0.5}",
        "{\"sound\": 4294967296}",
        "{\"sound\": -2147483649}",
        std::string("\0\xff\x01", 3),
    };
    for (const std::string& text : damaged) {
        Write(File(), text);
        // Each case counts its own lines; those of the case before would break the count of one.
        log.lines.clear();
        {
            FileSettingsStore store(File(), log);
            EXPECT_EQ(store.GetInt("sound", 1), 1) << text;
            ASSERT_EQ(log.lines.size(), 1u) << text;
            EXPECT_EQ(log.lines[0],
                      "Settings file " + File().string() +
                          " is damaged (not a JSON object of integers); using the defaults");
            store.SetInt("sound", 0);
        }
        // Opening the rewritten file adds no second line, which shows that the change replaced the
        // damaged text with a valid file.
        EXPECT_EQ(FileSettingsStore(File(), log).GetInt("sound", 1), 0) << text;
        EXPECT_EQ(log.lines.size(), 1u) << text;
    }
}

TEST_F(Settings, ExtremeIntegersAreKept) {
    // The two ends of a 32-bit int, just inside the range whose overstepping counts as damage.
    Write(File(), "{\"low\": -2147483648, \"high\": 2147483647}");
    FileSettingsStore store(File(), log);
    EXPECT_EQ(store.GetInt("low", 0), INT_MIN);
    EXPECT_EQ(store.GetInt("high", 0), INT_MAX);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Settings, UnreadableFileReadsAsEmptyWithOneLineAndSavingItFailsWithOneMore) {
    fs::create_directories(File());  // a folder where the file should be
    FileSettingsStore store(File(), log);
    EXPECT_EQ(store.GetInt("sound", 1), 1);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Settings file " + File().string() +
                                        " is a folder, not a file; using the defaults"}));
    store.SetInt("sound", 0);
    ASSERT_EQ(log.lines.size(), 2u);
    // rfind with position 0 tests for a prefix; the system's reason after the colon is left open.
    EXPECT_EQ(log.lines[1].rfind("Could not save settings to " + File().string() + ": ", 0), 0u);
    EXPECT_EQ(store.GetInt("sound", 1), 0);  // kept for this run
    EXPECT_FALSE(TemporaryLeft());
}

TEST_F(Settings, LeftoverTemporaryFileOfAKilledWriterIsIgnoredAndRemoved) {
    // Yields the id of a process that really ran and has ended. Without waitpid the child would
    // stay a zombie that still holds its id, and a check for a live writer could find it. _exit
    // keeps the child from running the exit handlers and flushing the buffers it got from the test
    // process.
    const pid_t killed = fork();
    if (killed == 0) _exit(0);
    waitpid(killed, nullptr, 0);
    Write(File(), "{\"sound\": 0}");
    Write(folder / ("settings.json.tmp." + std::to_string(killed) + ".0"), "{\"sou");
    FileSettingsStore store(File(), log);
    EXPECT_EQ(store.GetInt("sound", 1), 0);
    store.SetInt("sound", 1);
    // The first store is still open here, so SetInt must have written the file before it returned.
    EXPECT_EQ(FileSettingsStore(File(), log).GetInt("sound", 0), 1);
    EXPECT_FALSE(TemporaryLeft());
    EXPECT_TRUE(log.lines.empty());
}

// A write that cannot finish leaves the old file whole, no temporary file beside it, and says
// so once. Each fails in a way no permission bit, which root passes, makes it fail.
struct FailedWrite : Settings {
    // The order matters: the old file is written and loaded before Block runs, so the save is the
    // one step that meets the obstacle.
    void ExpectOldFileKept(const fs::path& file) {
        Write(file, "{\"sound\": 0}\n");
        FileSettingsStore store(file, log);
        Block();
        store.SetInt("sound", 1);
        // A resource limit holds for the whole process, so it is lifted before anything else is
        // written.
        limit.reset();
        EXPECT_EQ(Read(file), "{\"sound\": 0}\n");
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].rfind("Could not save settings to " + file.string() + ": ", 0), 0u);
        // A failed save does not take the value back: memory says 1 while the disk still says 0.
        EXPECT_EQ(store.GetInt("sound", 0), 1);
        // Counting the entries finds a leftover under any name, also where the file is not called
        // settings.json.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
    // Runs between loading and saving. A test that needs an obstacle sets it before calling
    // ExpectOldFileKept.
    std::function<void()> Block = [] {};
    std::optional<ludo::testsupport::ScopedLimit> limit;
};

// Needs no Block, as the name itself is the obstacle: NAME_MAX - 5 letters and the five characters
// of ".json" make exactly NAME_MAX.
TEST_F(FailedWrite, TemporaryFileCannotBeCreated) {
    // The longest name a file may have: a temporary name beside it is longer.
    ExpectOldFileKept(folder / (std::string(NAME_MAX - 5, 's') + ".json"));
    EXPECT_THAT(log.lines[0], ::testing::EndsWith("File name too long"));
}

TEST_F(FailedWrite, DiskTakesNoMoreBytes) {
    // Four bytes are fewer than the 13 of the old text, so the file can be created but not filled.
    // Passing this limit also raises SIGXFSZ, which ends the process by default, so the signal
    // must be ignored or handled for the write to return its error.
    Block = [this] { limit.emplace(RLIMIT_FSIZE, 4); };
    ExpectOldFileKept(File());
    EXPECT_THAT(log.lines[0], ::testing::EndsWith("File too large"));
}

// --- random ---

TEST(SeededRandom, ASeedReplaysTheSameNumbers) {
    // Seed 0 is a telling case: a xoshiro state of all zeros yields zeros for ever, and splitmix64
    // spreads even 0 into a usable state.
    platform::SeededRandom random(0);
    // xoshiro256** over a splitmix64-seeded state: fixed, so a seed replays a match anywhere.
    EXPECT_EQ(random.Next(), 0x99EC5F36CB75F2B4ULL);
    EXPECT_EQ(random.Next(), 0xBF6E1F784956452AULL);

    // Seeding again must wipe out the two draws above, since a fresh generator with seed 42 has to
    // give the same rolls below.
    random.Seed(42);
    std::vector<int> rolls;
    for (int i = 0; i < 12; ++i) rolls.push_back(random.Range(1, 7));
    EXPECT_EQ(rolls, (std::vector<int>{1, 3, 5, 6, 6, 5, 5, 6, 5, 4, 5, 2}));

    platform::SeededRandom same(42);
    platform::SeededRandom other(43);
    int differences = 0;
    for (int i = 0; i < 12; ++i) {
        const int roll = same.Range(1, 7);
        EXPECT_EQ(roll, rolls[i]);
        differences += other.Range(1, 7) != roll;
    }
    // Two seeds may agree on single rolls, so one difference in twelve is enough.
    EXPECT_GT(differences, 0);
}

TEST(SeededRandom, RangeStaysInsideItsBounds) {
    struct Case {
        int a, b;
    };
    // The upper bound is excluded, so {0, 1} leaves one possible value. The width of {INT_MIN,
    // INT_MAX} is 2^32 - 1, which overflows if it is computed as an int.
    const std::array<Case, 6> cases{{{1, 7},
                                     {0, 1},
                                     {-5, 5},
                                     {INT_MIN, INT_MAX},
                                     {INT_MAX - 1, INT_MAX},
                                     {INT_MIN, INT_MIN + 3}}};
    platform::SeededRandom random(7);
    for (const Case& c : cases) {
        for (int i = 0; i < 5000; ++i) {
            const int value = random.Range(c.a, c.b);
            ASSERT_GE(value, c.a) << c.a << ", " << c.b;
            ASSERT_LT(value, c.b) << c.a << ", " << c.b;
        }
    }
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(7, 1), 7);
}

TEST(SeededRandom, RangeIsUniform) {
    platform::SeededRandom random(2024);
    std::array<int, 6> faces{};
    for (int i = 0; i < 60000; ++i) ++faces[random.Range(1, 7) - 1];
    // The standard deviation of one face's count is about 91, so 500 is generous, and the fixed
    // seed makes each run the same.
    for (const int count : faces) EXPECT_NEAR(count, 10000, 500);

    // A span of 3 * 2^30: mapping 32 random bits without rejecting would give every third
    // value twice the chance, half of all draws instead of a third.
    const int a = INT_MIN;
    const int b = 1 << 30;  // INT_MIN + 3 * 2^30
    int everyThird = 0;
    for (int i = 0; i < 30000; ++i) {
        // Widened first, because the distance from a can reach 3 * 2^30 - 1, which is more than an
        // int holds.
        everyThird += (static_cast<long long>(random.Range(a, b)) - a) % 3 == 0;
    }
    EXPECT_NEAR(everyThird / 30000.0, 1.0 / 3.0, 0.02);
}

// --- resources ---

struct Resources : TempFolder {
    // outside.json lies one level above the folder the readers are given, so a path that climbed
    // out would find a real file. folder.json is a directory bearing a resource's name.
    void SetUp() override {
        TempFolder::SetUp();
        Write(folder / "data/PositionsData/01.json", "{\"x\": 1}");
        Write(folder / "data/notes.txt", "plain");
        Write(folder / "data/both.json", "json");
        Write(folder / "data/both.txt", "text");
        fs::create_directories(folder / "data/folder.json");
        Write(folder / "outside.json", "secret");
    }
};

using TextOrFault = std::variant<std::string, platform::FileFault>;
const platform::FileFault NOT_FOUND(platform::FileFault::Kind::NotFound);

TEST_F(Resources, LookupByPathWithoutExtensionJsonFirst) {
    const platform::FolderResources resources(folder / "data");
    EXPECT_EQ(resources.Read("PositionsData/01"), TextOrFault("{\"x\": 1}"));
    EXPECT_EQ(resources.Read("notes"), TextOrFault("plain"));
    EXPECT_EQ(resources.Read("both"), TextOrFault("json"));
    EXPECT_EQ(resources.Read("missing"), TextOrFault(NOT_FOUND));
    // A directory in the resource's place is reported as such and not as missing.
    EXPECT_EQ(resources.Read("folder"),
              TextOrFault(platform::FileFault(platform::FileFault::Kind::Folder)));
}

TEST_F(Resources, PathsThatCouldLeaveTheFolderAreNotFound) {
    const platform::FolderResources resources(folder / "data");
    const std::string absolute = (folder / "outside").string();
    // Refusal goes by spelling, not by lookup: "./notes" and "PositionsData/01.json" would lead to
    // files that exist, and so would the absolute path once ".json" is added.
    const std::vector<std::string> refused = {
        "../outside", absolute, "/etc/passwd",       "PositionsData/../../outside",
        "./notes",    "notes/", "PositionsData//01", "PositionsData/01.json",
        "",           "no tes", "PositionsData\\01", "n\xc3\xb6tes",
    };
    for (const std::string& path : refused) {
        EXPECT_FALSE(platform::IsResourcePath(path)) << path;
        EXPECT_EQ(resources.Read(path), TextOrFault(NOT_FOUND)) << path;
    }
    for (const char* path : {"a", "PositionsData/01", "Under_score-dash/9"}) {
        EXPECT_TRUE(platform::IsResourcePath(path)) << path;
    }
}

// --- links, quitting, log ---

TEST(WebLinks, OnlyHttpAndHttpsLinksAreOpened) {
    struct Case {
        const char* url;
        bool web;
    };
    // The scheme is compared without regard to case, something must follow the slashes, and a
    // space or control character anywhere refuses the link.
    const Case cases[] = {
        {"http://example.com", true},
        {"https://example.com/p?q=1#f", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"hTTp://a", true},
        {"http://", false},
        {"https://", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"market://details?id=x", false},
        {"httpx://a", false},
        {"https:/a", false},
        {"https//a", false},
        {" http://a", false},
        {"http://a b", false},
        {"http://a\n", false},
        {"http://a\x7f", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::IsWebLink(c.url), c.web) << c.url;
        MemoryLog log;
        platform::HeadlessSystem system(log);
        EXPECT_EQ(system.OpenUrl(c.url), c.web) << c.url;
        EXPECT_EQ(system.openedUrls.size(), c.web ? 1u : 0u) << c.url;
        EXPECT_EQ(log.lines.size(), c.web ? 0u : 1u) << c.url;
    }
}

TEST(WebLinks, RefusalLineNamesTheLinkOnOneLine) {
    MemoryLog log;
    platform::HeadlessSystem system(log);
    system.OpenUrl("ftp://example.com");
    // The line break is logged as "?", so a link cannot split its log entry in two.
    system.OpenUrl("http://a\nb");
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "Refused to open link (not http or https): ftp://example.com",
                             "Refused to open link (not http or https): http://a?b"}));
    EXPECT_FALSE(system.quitRequested);
    // The headless system just records the wish to quit; the test process goes on.
    system.Quit();
    EXPECT_TRUE(system.quitRequested);
}

TEST(StdoutLog, WritesOnePlainLinePerCall) {
    platform::StdoutLog log;
    ::testing::internal::CaptureStdout();
    log.Write("PASS THE TURN");
    log.Write("GAME OVER");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "PASS THE TURN\nGAME OVER\n");
}

}  // namespace
