/*
 * Checks that the board check accepts the shipped position files and names the right file and
 * entry for many kinds of damage. A Folder starts from the shipped four-player board, a Damage row
 * changes its records or replaces a file's text, and Check writes the nine files to a temporary
 * folder and returns the problems found there as text. The parameterised test then compares these
 * lines with the row's. Because the damage is made to otherwise good data, the lines show which
 * rules one fault breaks and which it leaves alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardCheck.h"
#include "board/BoardData.h"
#include "board/PositionFiles.h"
#include "platform/files/FolderResources.h"
#include "platform/services/Resources.h"
#include "tests/support/ShippedData.h"
#include "tests/support/TemporaryFolder.h"

namespace ludo {
namespace {

using ::testing::IsEmpty;
using ::testing::IsSubsetOf;

// Keeps the order in which the check reports its problems; the rows that compare whole lists
// depend on it.
std::vector<std::string> ProblemsOf(const platform::Resources& folder) {
    std::vector<std::string> lines;
    for (const PositionFileError& problem : CheckBoardFolder(folder))
        lines.push_back(problem.Message());
    return lines;
}

// A data folder holding the shipped board, as records to damage before it is written out.
// Four players sit at the four seats in order, so a four-player board lists every seat's.
struct Folder {
    // Held by value, so the damage done by one test does not reach the board the next one starts
    // from.
    BoardData board = testsupport::ShippedBoard(4);
    // Files written as they stand in place of the records: nothing, a file that is missing.
    std::vector<std::pair<std::string, std::optional<std::string>>> raw;

    // Seats count from 1 and the vector from 0. The reference lets a row edit the route in place
    // before Check writes it.
    std::vector<std::int32_t>& Route(int seat) {
        return board.routes[seat - 1].movablePositionIndex;
    }

    // The problems of the folder once written.
    std::vector<std::string> Check() const {
        // Has to live until ProblemsOf has read the files back. The result is plain strings, which
        // do not depend on the folder.
        const testsupport::TemporaryFolder folder;
        // Writes the record's JSON unless `raw` names the file. A raw entry without text meets
        // neither branch, so no file is written and the check finds it missing.
        const auto write = [&](const std::string& lookupName, const std::string& text) {
            const auto replaced = std::find_if(raw.begin(), raw.end(), [&](const auto& file) {
                return file.first == lookupName;
            });
            if (replaced == raw.end())
                folder.Write(PositionFileName(lookupName), text);
            else if (replaced->second)
                folder.Write(PositionFileName(lookupName), *replaced->second);
        };
        write(std::string(CELL_FILE_NAME), ToCompactJson(board.cells));
        for (int seat = 1; seat <= 4; ++seat) {
            HomePositionsOnBoard yard;
            for (platform::Vec2 spot : board.yards[seat - 1]) yard.homePositions.emplace_back(spot);
            write(YardFileName(seat), ToCompactJson(yard));
            write(RouteFileName(seat), ToCompactJson(board.routes[seat - 1]));
        }
        return ProblemsOf(platform::FolderResources(folder.Path()));
    }
};

TEST(BoardCheck, TheShippedDataPasses) {
    EXPECT_THAT(ProblemsOf(platform::FolderResources(testsupport::SHIPPED_DATA)), IsEmpty());
    // And so does the same board written out again: the folder round trip loses nothing.
    EXPECT_THAT(Folder().Check(), IsEmpty());
}

// One way to spoil the folder and what the check must say about it. Leave `count` at 0 when
// `lines` is the complete list in order; otherwise `lines` is a sample and `count` the total.
struct Damage {
    const char* what;
    std::function<void(Folder&)> apply;
    std::vector<std::string> lines;  // problems it must give; all of them when `count` is 0
    // The reversed route of seat 3 gives 6 + 44 + 6: entries 0 to 5 are its own cells where track
    // cells belong, entries 7 to 50 step backwards, and entries 51 to 56 are track cells in the
    // home part. Entry 6 follows a cell off the track, so its step is not counted.
    std::size_t count = 0;           // how many it gives when more than are listed
    std::vector<std::string> files;  // the files every problem must name
};

// GoogleTest finds this by its argument's namespace and uses it to show the parameter; without it
// a failure would print the struct as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.what; }

class BoardCheckOfADamagedFolder : public ::testing::TestWithParam<Damage> {};

TEST_P(BoardCheckOfADamagedFolder, NamesEveryProblemByFileAndEntry) {
    const Damage& damage = GetParam();
    Folder folder;
    damage.apply(folder);
    const std::vector<std::string> lines = folder.Check();

    // An exact comparison also proves what is not reported: a cell repeated in the next entry, for
    // example, gives no "not next to" line for the repeat itself, just for the step after it.
    if (damage.count == 0)
        EXPECT_EQ(lines, damage.lines);
    else {
        // For seat 4 with seat 3's route the total is 1 + 6 + 6: one shared entry cell, then the
        // six own cells, reported once from each of the two files.
        EXPECT_EQ(lines.size(), damage.count);
        EXPECT_THAT(damage.lines, IsSubsetOf(lines));
    }
    for (const std::string& line : lines) {
        const bool named =
            std::any_of(damage.files.begin(), damage.files.end(), [&](const std::string& file) {
                // Searching backwards from position 0 can match at the start alone, so this is a
                // prefix test. A line may mention a second file further on, and that one must not
                // count as the file blamed.
                return line.rfind("PositionsData/" + file + ": ", 0) == 0;
            });
        EXPECT_TRUE(named) << line;
    }
}

// Builds the full message, so that the rows need to spell out just the file and the reason.
std::string Line(const char* file, const std::string& reason) {
    return std::string("PositionsData/") + file + ": " + reason;
}

// Shipped seats enter the track at 0, 13, 26 and 39; seat s walks it from there to the cell
// two before its entry, then its home column and final cell 52 + 6 (s - 1) onwards.
INSTANTIATE_TEST_SUITE_P(
    Faults, BoardCheckOfADamagedFolder,
    ::testing::Values(
        Damage{"a route of 57 zeros",
               [](Folder& f) { f.Route(2).assign(57, 0); },
               [] {
                   // Collects "0, 1, ..., 55, "; the substr below drops the last comma and space,
                   // so that the sentence can end in "and 56".
                   std::string entries;
                   for (int k = 0; k < 56; ++k) entries += std::to_string(k) + ", ";
                   // Seat 1 enters the track at cell 0, so a route of zeros for seat 2 also claims
                   // seat 1's entry cell.
                   std::vector<std::string> lines{
                       Line("2.json", "entries " + entries.substr(0, entries.size() - 2) +
                                          " and 56 all visit cell 0"),
                       Line("2.json", "entry 0 (cell 0) is the entry cell of "
                                      "PositionsData/1.json too")};
                   // A route has 51 track entries, 0 to 50, and then six cells of its own, 51 to
                   // 56. Cell 0 is on the track, so each of these six is reported.
                   for (int k = 51; k <= 56; ++k)
                       lines.push_back(Line("2.json", "entry " + std::to_string(k) +
                                                          " (cell 0) is on the track, not the "
                                                          "seat's own"));
                   return lines;
               }(),
               0,
               {"2.json"}},
        Damage{"a reversed route",
               [](Folder& f) { std::reverse(f.Route(3).begin(), f.Route(3).end()); },
               {Line("3.json", "entry 0 (cell 69) is not on the track"),
                Line("3.json", "entry 5 (cell 64) is not on the track"),
                Line("3.json", "entry 7 (cell 23) does not follow the track: after cell 24 it "
                               "goes on to cell 25"),
                Line("3.json", "entry 31 (cell 51) does not follow the track: after cell 0 it "
                               "goes on to cell 1"),
                Line("3.json", "entry 56 (cell 26) is on the track, not the seat's own")},
               6 + 44 + 6,
               {"3.json"}},
        Damage{"a repeated cell",
               [](Folder& f) { f.Route(1)[20] = 19; },
               {Line("1.json", "entry 21 (cell 21) is not next to entry 20 (cell 19)"),
                Line("1.json", "entries 19 and 20 both visit cell 19"),
                Line("1.json", "entry 21 (cell 21) does not follow the track: after cell 19 it "
                               "goes on to cell 20")},
               0,
               {"1.json"}},
        Damage{"one seat's route copied from another's",
               [](Folder& f) { f.Route(4) = f.Route(3); },
               {Line("4.json", "entry 0 (cell 26) is the entry cell of PositionsData/3.json too"),
                Line("3.json", "entry 51 (cell 64) is the seat's own, but PositionsData/4.json "
                               "visits it too"),
                Line("4.json", "entry 56 (cell 69) is the seat's own, but PositionsData/3.json "
                               "visits it too")},
               1 + 6 + 6,
               {"3.json", "4.json"}},
        Damage{"a home column on the shared track",
               [](Folder& f) { f.Route(1)[53] = 10; },
               {Line("1.json", "entry 53 (cell 10) is not next to entry 52 (cell 53)"),
                Line("1.json", "entry 54 (cell 55) is not next to entry 53 (cell 10)"),
                Line("1.json", "entries 10 and 53 both visit cell 10"),
                Line("1.json", "entry 53 (cell 10) is on the track, not the seat's own")},
               0,
               {"1.json"}},
        Damage{"four yard spots on one point",
               [](Folder& f) { f.board.yards[1].assign(4, f.board.yards[1][0]); },
               {Line("02.json", "entry 1 is on the same point as entry 0"),
                Line("02.json", "entry 2 is on the same point as entry 0"),
                Line("02.json", "entry 3 is on the same point as entry 0")},
               0,
               {"02.json"}},
        Damage{"a route that jumps",
               [](Folder& f) { f.Route(3)[17] = f.Route(3)[30]; },
               {Line("3.json", "entry 17 (cell 4) is not next to entry 16 (cell 42)"),
                Line("3.json", "entry 18 (cell 44) is not next to entry 17 (cell 4)"),
                Line("3.json", "entries 17 and 30 both visit cell 4"),
                Line("3.json", "entry 17 (cell 4) does not follow the track: after cell 42 it "
                               "goes on to cell 43"),
                Line("3.json", "entry 18 (cell 44) does not follow the track: after cell 4 it "
                               "goes on to cell 5")},
               0,
               {"3.json"}},
        Damage{"a yard spot on a cell",
               [](Folder& f) {
                   // Index 2 is the third spot of seat 1, which is why the message blames 01.json
                   // and entry 2.
                   f.board.yards[0][2] = f.board.cells.movablePositions[7].Position();
               },
               {Line("01.json", "entry 2 is on cell 7")},
               0,
               {"01.json"}},
        Damage{"two cells on one point",
               [](Folder& f) {
                   // The shipped cells are numbered 0 to 75, so the copy becomes cell 76. The
                   // routes do not change, and that no route visits the new cell gives no problem
                   // of its own.
                   f.board.cells.movablePositions.push_back(f.board.cells.movablePositions[12]);
               },
               {Line("MovableBoardPositions.json", "entry 76 is on the same point as entry 12")},
               0,
               {"MovableBoardPositions.json"}},
        Damage{"a safe cell numbered as a home cell",
               [](Folder& f) {
                   // Cells 8 and 52 change numbers in every file: the same board, but the
                   // rules' safe cell 8 is now seat 1's first home cell.
                   std::vector<CustomVector>& cells = f.board.cells.movablePositions;
                   // Swapping the positions here and the numbers in the routes below must go
                   // together. With one of them alone the routes would jump, and the row would get
                   // many lines instead of the single one about the safe cell.
                   std::swap(cells[8], cells[52]);
                   // Cell 8 lies on all four routes, so each seat's file has to be renumbered, not
                   // just that of seat 1, whose home column holds cell 52.
                   for (int seat = 1; seat <= 4; ++seat)
                       for (std::int32_t& cell : f.Route(seat))
                           cell = cell == 8 ? 52 : cell == 52 ? 8 : cell;
               },
               {Line("MovableBoardPositions.json",
                     "entry 8 is a safe cell of the rules but not on the track")},
               0,
               {"MovableBoardPositions.json"}},
        Damage{"a route entry beyond the cells",
               [](Folder& f) { f.Route(2)[5] = 999; },
               {Line("2.json", "route entry 5 is 999, outside the 76 cells"),
                Line("2.json", "entry 5 (cell 999) is not on the track")},
               0,
               {"2.json"}},
        // The routes are judged together only once all four are read.
        Damage{"a route that is not JSON",
               [](Folder& f) { f.raw = {{"3", "{\"movablePositionIndex\":[0,1,"}}; },
               {Line("3.json", "cut short at line 1, column 30")},
               0,
               {"3.json"}},
        Damage{"a missing yard file",
               [](Folder& f) { f.raw = {{"04", std::nullopt}}; },
               {Line("04.json", "file not found")},
               0,
               {"04.json"}}),
    [](const ::testing::TestParamInfo<Damage>& info) {
        // GoogleTest takes letters, digits and underscores in a test name, so the rest is dropped:
        // "a yard spot on a cell" becomes "ayardspotonacell". Two rows must not shrink to the same
        // name. The cast is needed because isalnum is undefined for negative char values.
        std::string name;
        for (const char* c = info.param.what; *c != '\0'; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

}  // namespace
}  // namespace ludo
