// Bad input as a player or a packager meets it: `ludo --headless` run over a damaged copy of its
// data, a damaged settings file or config, a bad command line, a bad script. Every row must be
// answered by a clear message naming the file and the fault; the game must stay usable (it
// reaches the selection screen and plays a match wherever the data allows one); and nothing may
// be lost or left behind (no file changes or appears that the run had no reason to touch).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/SavedMatch.h"
#include "core/rules/BoardCells.h"
#include "core/rules/BotTurn.h"
#include "core/rules/RecordJson.h"
#include "core/rules/TurnRules.h"
#include "platform/files/WholeFile.h"
#include "platform/services/Random.h"
#include "tests/support/ShippedData.h"
#include "tests/support/TemporaryFolder.h"

namespace ludo {
namespace {

namespace fs = std::filesystem;
using testsupport::TemporaryFolder;

// @WORK@ in an argument or an expected text is the row's own folder.
constexpr std::string_view WORK = "@WORK@";

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

// The program with these arguments, in `work`, its output and errors caught in files there
// (removed again before the folder is compared); no file of it may grow past `fileSizeLimit`
// bytes, when given.
Ran RunLudo(const std::vector<std::string>& arguments, const fs::path& work,
            std::optional<rlim_t> fileSizeLimit) {
    const fs::path out = work / ".out";
    const fs::path err = work / ".err";
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(work.c_str()) != 0) _exit(126);
        if (fileSizeLimit) {
            const rlimit limit{*fileSizeLimit, *fileSizeLimit};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
        }
        dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
        dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(LUDO_PROGRAM)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(LUDO_PROGRAM, argv.data());
        _exit(127);
    }
    Ran ran;
    int raw = 0;
    waitpid(pid, &raw, 0);
    ran.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    ran.out = TemporaryFolder::Read(out);
    ran.err = TemporaryFolder::Read(err);
    fs::remove(out);
    fs::remove(err);
    return ran;
}

std::string Replaced(std::string text, const fs::path& work) {
    for (std::size_t at; (at = text.find(WORK)) != std::string::npos;)
        text.replace(at, WORK.size(), work.string());
    return text;
}

// Every file below the folder with its bytes; a folder as itself.
std::map<std::string, std::optional<std::string>> Contents(const fs::path& folder) {
    std::map<std::string, std::optional<std::string>> contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_regular_file())
            contents[name] = TemporaryFolder::Read(entry.path());
        else
            contents[name] = std::nullopt;
    }
    return contents;
}

// Where each text is found in `stream`, in order, each after the one before; the first that is
// not, or nothing.
std::optional<std::string> MissingInOrder(const std::string& stream,
                                          const std::vector<std::string>& texts) {
    std::size_t from = 0;
    for (const std::string& text : texts) {
        const std::size_t at = stream.find(text, from);
        if (at == std::string::npos) return text;
        from = at + text.size();
    }
    return std::nullopt;
}

// One row: what is damaged, how the program is run, what it must say and leave.
struct BadInput {
    std::string name;
    // Damages the row's folder, which starts with data/, a copy of the shipped data.
    std::function<void(const fs::path& work)> damage;
    std::vector<std::string> arguments;  // after --headless and --data @WORK@/data
    std::string script;                  // written to @WORK@/play.ludo and run, unless empty
    int status = 0;
    std::vector<std::string> out;  // standard output holds these, in order; none: it is empty
    std::vector<std::string> err;  // standard error holds these, in order; none: it is empty
    // Files the run may write, with what they must hold then, and files it may remove; every
    // other file stays as the damage left it.
    std::map<std::string, std::string> written = {};
    std::vector<std::string> removed = {};
    std::optional<rlim_t> fileSizeLimit = std::nullopt;  // bytes a file of the run may hold
};

void PrintTo(const BadInput& row, std::ostream* out) { *out << row.name; }

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A match of two, a turn in it, and Home: the game is still usable.
const std::string PLAYS_A_MATCH =
    "toggle mode local\ntoggle count 2\ntap play\nframes 1\ntap die\nwait 2\nstate\n"
    "tap home\nframes 1\ntap leave\nframes 1\nstate\n";
const std::vector<std::string> PLAYED = {"{\"screen\":\"game\"",
                                         "{\"screen\":\"selection\",\"panels\":[]"};
// The sound switched off on the settings panel, then a match played.
const std::string SWITCHES_THE_SOUND =
    "tap settings\nframes 1\ntap sound\nframes 1\ntap close\nframes 1\nstate\n" + PLAYS_A_MATCH;

// --- the position files: each of the nine, missing, empty, not JSON, of the wrong shape, or
// with numbers that cannot be used ---

struct PositionFile {
    std::string name;    // "02"
    std::string member;  // what its object holds
    // The player counts that read it, as the start-up warning lists them.
    std::string counts;
};

const PositionFile POSITION_FILES[] = {
    {"MovableBoardPositions", "movablePositions", "2, 3 or 4"},
    {"01", "homePositions", "2, 3 or 4"},
    {"02", "homePositions", "3 or 4"},
    {"03", "homePositions", "2, 3 or 4"},
    {"04", "homePositions", "4"},
    {"1", "movablePositionIndex", "2, 3 or 4"},
    {"2", "movablePositionIndex", "3 or 4"},
    {"3", "movablePositionIndex", "2, 3 or 4"},
    {"4", "movablePositionIndex", "4"},
};

struct Fault {
    std::string what;
    // The damaged text for the file (none: the file is removed) and the fault the messages name.
    std::function<std::optional<std::string>(const PositionFile&, const fs::path&)> text;
    std::function<std::string(const PositionFile&)> named;
};

// The file's numbers made unusable: a yard of three spots, a route entry beyond the cells, a
// cell too far away for a float.
std::string WrongNumbers(const PositionFile& file, const fs::path& path) {
    nlohmann::json document = nlohmann::json::parse(TemporaryFolder::Read(path));
    if (file.member == "homePositions") document[file.member].erase(3);
    if (file.member == "movablePositionIndex") document[file.member][5] = 999;
    if (file.member == "movablePositions") document[file.member][0]["x"] = 1e39;
    return document.dump();
}

std::string WrongNumbersNamed(const PositionFile& file) {
    if (file.member == "homePositions") return "yard has 3 spots, needs at least 4";
    if (file.member == "movablePositionIndex") return "route entry 5 is 999, outside the";
    return "entry 0 of 'movablePositions': 'x' is too large for a float";
}

const Fault FAULTS[] = {
    {"missing", [](const PositionFile&, const fs::path&) { return std::nullopt; },
     [](const PositionFile&) { return "file not found"; }},
    {"empty", [](const PositionFile&, const fs::path&) { return ""; },
     [](const PositionFile&) { return "empty"; }},
    {"not JSON",
     [](const PositionFile& file, const fs::path&) { return "{\"" + file.member + "\": [{"; },
     [](const PositionFile&) { return "cut short at line 1"; }},
    {"of the wrong shape", [](const PositionFile&, const fs::path&) { return "[1, 2, 3]"; },
     [](const PositionFile& file) { return "missing member '" + file.member + "'"; }},
    {"with wrong numbers", WrongNumbers, WrongNumbersNamed},
};

// Four players are refused; two play when the file is not theirs, else are refused too.
const std::string FOUR_THEN_TWO =
    "toggle mode local\ntoggle count 4\ntap play\nframes 1\nstate\n"
    "toggle mode local\ntoggle count 2\ntap play\nframes 1\nstate\n";

BadInput PositionFileRow(const PositionFile& file, const Fault& fault) {
    const std::string named = "PositionsData/" + file.name + ".json: " + fault.named(file);
    const std::string notStarted = "Match not started: " + named;
    const std::string selection = "{\"screen\":\"selection\"";
    const bool twoPlay = file.counts.find('2') == std::string::npos;
    std::vector<std::string> out = {notStarted, selection};
    if (twoPlay) {
        out.push_back("{\"screen\":\"game\"");
    } else {
        out.push_back(notStarted);
        out.push_back(selection);
    }
    return {
        .name = "position file " + file.name + " " + fault.what,
        .damage =
            [&file, &fault](const fs::path& work) {
                const fs::path path = work / "data" / "PositionsData" / (file.name + ".json");
                if (const std::optional<std::string> text = fault.text(file, path))
                    Write(path, *text);
                else
                    fs::remove(path);
            },
        .arguments = {},
        .script = FOUR_THEN_TWO,
        .out = out,
        .err = {"ludo: " + named, "(data folder @WORK@/data); matches of " + file.counts +
                                       " players cannot start\n"},
    };
}

std::vector<BadInput> PositionFileRows() {
    std::vector<BadInput> rows;
    for (const PositionFile& file : POSITION_FILES)
        for (const Fault& fault : FAULTS) rows.push_back(PositionFileRow(file, fault));
    return rows;
}

// --- the settings file, the config, the command line and the script ---

const std::string SETTINGS = "@WORK@/settings.json";

std::vector<BadInput> OtherRows() {
    const auto nothing = [](const fs::path&) {};
    return {
        {.name = "settings file damaged",
         .damage = [](const fs::path& work) { Write(work / "settings.json", "sound = off"); },
         .arguments = {"--settings", SETTINGS},
         .script = PLAYS_A_MATCH,
         .out = {"Settings file " + SETTINGS +
                     " is damaged (not a JSON object of integers); using the defaults",
                 PLAYED[0], PLAYED[1]},
         .err = {}},
        {.name = "settings file damaged, then the sound switched off",
         .damage = [](const fs::path& work) { Write(work / "settings.json", "{\"sound\": "); },
         .arguments = {"--settings", SETTINGS},
         .script = SWITCHES_THE_SOUND,
         .out = {"is damaged (not a JSON object of integers)", "\"sound\":0", PLAYED[0],
                 PLAYED[1]},
         .err = {},
         .written = {{"settings.json", "{\n  \"sound\": 0\n}\n"}}},
        {.name = "settings file a folder",
         .damage = [](const fs::path& work) { fs::create_directories(work / "settings.json"); },
         .arguments = {"--settings", SETTINGS},
         .script = SWITCHES_THE_SOUND,
         .out = {"Settings file " + SETTINGS + " is a folder, not a file; using the defaults",
                 "Could not save settings to " + SETTINGS + ": ", "\"sound\":0", PLAYED[0],
                 PLAYED[1]},
         .err = {}},
        {.name = "settings file unwritable",
         .damage = [](const fs::path& work) { Write(work / "file", "a file, not a folder\n"); },
         .arguments = {"--settings", "@WORK@/file/settings.json"},
         .script = SWITCHES_THE_SOUND,
         .out = {"Could not save settings to @WORK@/file/settings.json: Not a directory",
                 "\"sound\":0", PLAYED[0], PLAYED[1]},
         .err = {}},
        {.name = "config not JSON",
         .damage =
             [](const fs::path& work) {
                 Write(work / "config.json", "{\n  \"storePage\": ,\n}");
             },
         .arguments = {"--config", "@WORK@/config.json"},
         .script = PLAYS_A_MATCH,
         .out = PLAYED,
         .err = {"ludo: @WORK@/config.json: not JSON at line 2, column 16; the links are off\n"}},
        {.name = "config of the wrong shape",
         .damage = [](const fs::path& work) { Write(work / "config.json", "[\"https://x.org\"]"); },
         .arguments = {"--config", "@WORK@/config.json"},
         .script = PLAYS_A_MATCH,
         .out = PLAYED,
         .err = {"ludo: @WORK@/config.json: not a JSON object; the links are off\n"}},
        {.name = "config missing",
         .damage = nothing,
         .arguments = {"--config", "@WORK@/none.json"},
         .script = PLAYS_A_MATCH,
         .out = PLAYED,
         .err = {"ludo: @WORK@/none.json: file not found; the links are off\n"}},
        {.name = "unknown flag",
         .damage = nothing,
         .arguments = {"--bogus"},
         .script = PLAYS_A_MATCH,
         .status = 2,
         .out = {},
         .err = {"ludo: unknown option '--bogus'\n"}},
        {.name = "script with an unknown command",
         .damage = nothing,
         .arguments = {},
         .script = "tap play\nframes 1\nstate\njump 3\nstate\n",
         .status = 2,
         .out = {"Into ShowInterstitial", "{\"screen\":\"game\""},
         .err = {"script:4: unknown command 'jump'\n"}},
        {.name = "script with a number out of range",
         .damage = nothing,
         .arguments = {},
         .script = "roll 7\n",
         .status = 2,
         .out = {"initializing Ad"},
         .err = {"script:1: roll must be between 1 and 6\n"}},
        {.name = "script tapping a player outside the match",
         .damage = nothing,
         .arguments = {},
         .script = "tap play\nframes 1\ntap piece 3 0\n",
         .status = 2,
         .out = {"Into ShowInterstitial"},
         .err = {"script:3: tap piece 3 0: the match has players 0 to 1\n"}},
        {.name = "script missing",
         .damage = nothing,
         .arguments = {"--script", "@WORK@/none.ludo"},
         .script = "",
         .status = 1,
         .out = {},
         .err = {"ludo: script @WORK@/none.ludo: file not found\n"}},
        {.name = "script a folder",
         .damage = [](const fs::path& work) { fs::create_directories(work / "scripts"); },
         .arguments = {"--script", "@WORK@/scripts"},
         .script = "",
         .status = 1,
         .out = {},
         .err = {"ludo: script @WORK@/scripts: is a folder, not a file\n"}},
    };
}

// --- the saved match, files the game writes where a script says, and inputs far larger than
// any real one ---

const std::string SAVE = "@WORK@/match.json";
// A save as the game writes it, of a two-player match about to start, with `match` in place
// of its record when given.
std::string SaveOf(const std::string& version = "1", const std::string& match = "") {
    return "{\"version\":" + version +
           ",\"mode\":\"local\",\"color\":\"red\",\"count\":2,\"theme\":\"bright\",\"match\":" +
           (match.empty() ? ToJson(rules::MatchRecord::Start(2)) : match) + "}";
}
// The same with one part of the record's text replaced.
std::string SaveWith(const std::string& from, const std::string& to) {
    std::string text = SaveOf();
    text.replace(text.find(from), from.size(), to);
    return text;
}

// A two-player match at the start of a turn whose player has rolled three sixes in a row, the
// third redrawn and capturing: played on the kernel from the first seed of the dice that
// comes to one.
std::string SaveWithAThirdSixAtATurnsStart() {
    std::vector<PlayerPath> routes = testsupport::ShippedBoard(2).routes;
    const rules::MatchRoutes board(routes, rules::SAFE_CELLS);
    for (std::uint64_t seed = 1; seed < 1000; ++seed) {
        platform::SeededRandom dice(seed);
        rules::MatchRecord match = rules::MatchRecord::Start(2);
        while (!rules::IsGameOver(match)) {
            rules::PlayBotTurn(match, board, dice);
            if (match.sixRun == 3 && !rules::IsGameOver(match))
                return ToJson(SavedMatch{.match = match});
        }
    }
    ADD_FAILURE() << "no match of the first thousand seeds has a third six at a turn's start";
    return "";
}

const std::string CHECKS_THE_SAVE_THEN_PLAYS = "frames 1\nstate\n" + PLAYS_A_MATCH;

// A save set aside at the start for `reason`; the game offers no Continue and plays on.
BadInput RefusedSave(std::string name, std::string text, const std::string& reason) {
    return {.name = std::move(name),
            .damage = [text](const fs::path& work) { Write(work / "match.json", text); },
            .arguments = {"--save", SAVE},
            .script = CHECKS_THE_SAVE_THEN_PLAYS,
            .out = {"The saved match in " + SAVE + " cannot be continued (" + reason +
                        "); it is set aside as " + SAVE + ".bad",
                    "\"canContinue\":false", PLAYED[0], PLAYED[1]},
            .err = {},
            .written = {{"match.json.bad", text}, {"match.json.lock", ""}},
            .removed = {"match.json"}};
}

std::vector<BadInput> SaveAndLimitRows() {
    const std::string nested(80000, '[');
    const std::string closed(80000, ']');
    const std::string thirdSix = SaveWithAThirdSixAtATurnsStart();
    const std::string large = SaveOf() + std::string(platform::KEPT_FILE_LIMIT.bytes, ' ');
    const std::string sixRun = "\"sixRun\":0";
    return {
        RefusedSave("save nested deeply", SaveOf("1", nested + closed),
                    "the match record: a match record is a JSON object"),
        RefusedSave("save with a nested version", SaveOf(nested + closed),
                    "'version' is not a whole number"),
        RefusedSave("save with a long text for its version",
                    SaveOf(std::string(100000, 'v').insert(0, 1, '"').append(1, '"')),
                    "'version' is not a whole number"),
        RefusedSave("save with a six run of 100000000", SaveWith(sixRun, "\"sixRun\":100000000"),
                    "the six run is 100000000, more than the 6 this match can have as a turn "
                    "starts"),
        RefusedSave("save with the largest six run", SaveWith(sixRun, "\"sixRun\":2147483647"),
                    "the six run is 2147483647, more than the 6 this match can have as a turn "
                    "starts"),
        RefusedSave("save with the extra-turn flag set",
                    SaveWith("\"extraTurn\":false", "\"extraTurn\":true"),
                    "the extra-turn flag is set, which every change of turn clears"),
        RefusedSave("save with two players on a cell that is not safe",
                    SaveWith("[[-1,-1,-1,-1],[-1,-1,-1,-1]]", "[[5,-1,-1,-1],[31,-1,-1,-1]]"),
                    "pieces of players 0 and 1 stand on cell 5, which is not safe"),
        RefusedSave("save over 1 MB", large, "it is larger than 1 MB"),
        RefusedSave("save with a number beyond a double", SaveWith(sixRun, "\"sixRun\":1e400"),
                    "a number too large to read"),
        {.name = "save with a third six at a turn's start, as the rules leave one",
         .damage = [thirdSix](const fs::path& work) { Write(work / "match.json", thirdSix); },
         .arguments = {"--save", SAVE},
         .script = "frames 1\nstate\ntap continue\nframes 1\nstate\n",
         .out = {"\"canContinue\":true", "{\"screen\":\"game\"", "\"sixRun\":3"},
         .err = {},
         .written = {{"match.json.lock", ""}}},
        {.name = "settings file over 1 MB",
         .damage =
             [](const fs::path& work) {
                 Write(work / "settings.json",
                       "{\"sound\": 0" + std::string(platform::KEPT_FILE_LIMIT.bytes, ' ') + "}");
             },
         .arguments = {"--settings", SETTINGS},
         .script = PLAYS_A_MATCH,
         .out = {"Settings file " + SETTINGS + " is larger than 1 MB; using the defaults",
                 PLAYED[0], PLAYED[1]},
         .err = {}},
        {.name = "script line over 64 KB",
         .damage = [](const fs::path&) {},
         .arguments = {},
         .script = "state\n" + std::string(5 * 1024 * 1024, 'x') + "\nstate\n",
         .status = 2,
         .out = {"{\"screen\":\"selection\""},
         .err = {"script:2: the line is longer than 65536 bytes\n"}},
        {.name = "screenshot onto a pipe",
         .damage = [](const fs::path& work) { mkfifo((work / "shot.png").c_str(), 0644); },
         .arguments = {},
         .script = "screenshot @WORK@/shot.png\n",
         .status = 1,
         .out = {"initializing Ad"},
         .err = {"script:1: cannot write @WORK@/shot.png: it is not a plain file\n"}},
        {.name = "screenshot onto a link",
         .damage =
             [](const fs::path& work) {
                 Write(work / "kept.png", "someone's picture");
                 fs::create_symlink(work / "kept.png", work / "shot.png");
             },
         .arguments = {},
         .script = "screenshot @WORK@/shot.png\n",
         .status = 1,
         .out = {"initializing Ad"},
         .err = {"script:1: cannot write @WORK@/shot.png: it is not a plain file\n"}},
        {.name = "screenshot of a name not ending in png",
         .damage = [](const fs::path&) {},
         .arguments = {},
         .script = "screenshot @WORK@/shot.txt\n",
         .status = 1,
         .out = {"initializing Ad"},
         .err = {"script:1: cannot write @WORK@/shot.txt: its name does not end in .png\n"}},
        {.name = "screenshot past the size a file may grow to",
         .damage = [](const fs::path&) {},
         .arguments = {},
         .script = "screenshot @WORK@/shot.png\n",
         .status = 1,
         .out = {"initializing Ad"},
         .err = {"script:1: cannot write @WORK@/shot.png: File too large\n"},
         .fileSizeLimit = 16 * 1024},
    };
}

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, AreNamedWithTheirFaultAndLeaveTheGameUsableAndNothingLost) {
    const BadInput& row = GetParam();
    TemporaryFolder temporary;
    const fs::path work = temporary.Path();
    fs::copy(testsupport::SHIPPED_DATA, work / "data", fs::copy_options::recursive);
    row.damage(work);
    std::vector<std::string> arguments = {"--headless", "--data", (work / "data").string()};
    if (!row.script.empty()) {
        Write(work / "play.ludo", Replaced(row.script, work));
        arguments.insert(arguments.end(), {"--script", (work / "play.ludo").string()});
    }
    for (const std::string& argument : row.arguments) arguments.push_back(Replaced(argument, work));
    auto before = Contents(work);

    const Ran ran = RunLudo(arguments, work, row.fileSizeLimit);
    const std::string report =
        "\n--- standard output:\n" + ran.out + "--- standard error:\n" + ran.err;
    EXPECT_EQ(ran.status, row.status) << report;
    std::vector<std::string> out;
    for (const std::string& text : row.out) out.push_back(Replaced(text, work));
    std::vector<std::string> err;
    for (const std::string& text : row.err) err.push_back(Replaced(text, work));
    if (const auto missing = MissingInOrder(ran.out, out))
        ADD_FAILURE() << "standard output lacks (in order) " << *missing << report;
    if (const auto missing = MissingInOrder(ran.err, err))
        ADD_FAILURE() << "standard error lacks (in order) " << *missing << report;
    if (out.empty()) {
        EXPECT_EQ(ran.out, "") << report;
    }
    if (err.empty()) {
        EXPECT_EQ(ran.err, "") << report;
    }
    if (row.status != 0) {
        EXPECT_EQ(std::count(ran.err.begin(), ran.err.end(), '\n'), 1) << "one line" << report;
    }

    for (const auto& [file, text] : row.written) before[file] = text;
    for (const std::string& file : row.removed) before.erase(file);
    EXPECT_EQ(Contents(work), before) << "files changed, appeared or went";
}

std::string RowName(const ::testing::TestParamInfo<BadInput>& info) {
    std::string name;
    for (const char c : info.param.name)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(PositionFiles, BadInputs, ::testing::ValuesIn(PositionFileRows()),
                         RowName);
INSTANTIATE_TEST_SUITE_P(SettingsConfigFlagsAndScripts, BadInputs,
                         ::testing::ValuesIn(OtherRows()), RowName);
INSTANTIATE_TEST_SUITE_P(SavesFilesWrittenAndLimits, BadInputs,
                         ::testing::ValuesIn(SaveAndLimitRows()), RowName);

}  // namespace
}  // namespace ludo
