/*
 * Checks how JSON text becomes yard, cell and route records, how records become compact JSON, and
 * how faults are worded. A parse gives a variant of record or error: Ok unwraps the record and
 * fails the test on an error, while ErrorOf turns the outcome into a string to compare. The
 * reading tests come first, then the checks of route entries and names, then writing, where
 * written text is parsed again to show what survives the trip. The tests share nothing but
 * constants and helpers, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "board/PositionFiles.h"

namespace ludo {
namespace {

// The parsers are handed their text directly; this name is what their error messages must begin
// with.
const char* const FILE_NAME = "PositionsData/03.json";

// Builds a route of consecutive numbers: RouteText(3, 5) gives {"movablePositionIndex":[5,6,7]}.
// With the default start, entry k holds the value k, which lets the tests find an entry by its
// value.
std::string RouteText(int entries, int first = 0) {
    std::string text = "{\"movablePositionIndex\":[";
    for (int k = 0; k < entries; ++k) {
        if (k > 0) text += ',';
        text += std::to_string(first + k);
    }
    text += "]}";
    return text;
}

// The record, or an empty one after reporting the error.
template <class Record>
Record Ok(const PositionFileResult<Record>& result) {
    // ADD_FAILURE does not stop the test, so the caller goes on with an empty record and must
    // check sizes before indexing.
    if (const auto* error = std::get_if<PositionFileError>(&result)) {
        ADD_FAILURE() << error->Message();
        return {};
    }
    return std::get<Record>(result);
}

// A text that was accepted by mistake yields "no error", which then shows up in the failed
// comparison.
template <class Record>
std::string ErrorOf(const PositionFileResult<Record>& result) {
    const auto* error = std::get_if<PositionFileError>(&result);
    return error ? error->Message() : "no error";
}

TEST(PositionFilesRead, AcceptsEveryNumberFormAndLayout) {
    const std::vector<CustomVector> expected{
        {-1.98f, 1.26f}, {2.0f, -0.0f}, {1.5e-3f, 250.0f}, {-0.36f, 1e-7f}};
    // Adjacent literals join, so these are two texts, not four. Both spell the same four points
    // differently, such as 0.0015 against 1.5E-3 and 250 against 2.5e+2.
    const std::string texts[] = {
        R"({"homePositions":[{"x":-1.98,"y":1.26},{"x":2,"y":-0},{"x":0.0015,"y":250},)"
        R"({"x":-0.36,"y":1e-7}]})",
        "{\n  \"homePositions\" : [\n    { \"x\" : -1.98 , \"y\" : 1.26 },\n\t{\"x\":2.0,"
        "\"y\":-0.0},\r\n    {\"x\":1.5E-3,\"y\":2.5e+2},{\"x\":-36e-2,\"y\":0.0000001}\n  ]\n}\n",
    };
    for (const std::string& text : texts) {
        const HomePositionsOnBoard yard = Ok(ParseHomePositions(text, FILE_NAME));
        EXPECT_EQ(yard.homePositions, expected) << text;
    }
}

TEST(PositionFilesRead, CellsAndRoutesOfTheirOwnShape) {
    const MovablePositionsOnBoard cells = Ok(ParseMovablePositions(
        R"({ "movablePositions": [ {"x": -0.36, "y": -2.16}, {"x": 0, "y": 0} ] })", FILE_NAME));
    EXPECT_EQ(cells.movablePositions, (std::vector<CustomVector>{{-0.36f, -2.16f}, {0, 0}}));

    // 57 entries is the shortest route accepted. Starting at 13 keeps values apart from positions:
    // the last is 13 + 56 = 69.
    const PlayerPath route = Ok(ParsePlayerPath(RouteText(57, 13), FILE_NAME));
    ASSERT_EQ(route.movablePositionIndex.size(), 57u);
    EXPECT_EQ(route.movablePositionIndex.front(), 13);
    EXPECT_EQ(route.movablePositionIndex.back(), 69);
}

TEST(PositionFilesRead, ExtraEntriesBeyondWhatIsUsed) {
    // Entries after 56 are never read, whatever they hold.
    std::string longRoute = RouteText(60);
    // The text ends in "]}", so two characters before its end is just inside the array; the string
    // lands there as entry 60.
    longRoute.insert(longRoute.size() - 2, ",\"x\"");
    EXPECT_EQ(Ok(ParsePlayerPath(longRoute, FILE_NAME)).movablePositionIndex,
              Ok(ParsePlayerPath(RouteText(57), FILE_NAME)).movablePositionIndex);

    // A yard keeps every spot; setup uses the first four.
    const HomePositionsOnBoard yard = Ok(ParseHomePositions(
        R"({"homePositions":[{"x":1,"y":1},{"x":2,"y":2},{"x":3,"y":3},{"x":4,"y":4},{"x":5,"y":5}]})",
        FILE_NAME));
    ASSERT_EQ(yard.homePositions.size(), 5u);
    EXPECT_EQ(yard.homePositions[4], (CustomVector{5, 5}));
}

TEST(PositionFilesRead, ReportsTheFileAndTheFault) {
    using Parser = std::function<std::string(std::string_view)>;
    // The three parsers return different variants; reducing them to a message gives them one
    // signature for the table.
    const Parser yard = [](std::string_view t) {
        return ErrorOf(ParseHomePositions(t, FILE_NAME));
    };
    const Parser cells = [](std::string_view t) {
        return ErrorOf(ParseMovablePositions(t, FILE_NAME));
    };
    const Parser route = [](std::string_view t) { return ErrorOf(ParsePlayerPath(t, FILE_NAME)); };
    const std::string threeSpots =
        R"({"homePositions":[{"x":1,"y":1},{"x":2,"y":2},{"x":3,"y":3}]})";
    std::string negativeEntry = RouteText(57);
    // The +1 steps over the bracket, so the entry 0 alone becomes -3.
    negativeEntry.replace(negativeEntry.find("[0,") + 1, 1, "-3");
    std::string decimalEntry = RouteText(57);
    // The commas in the search pin the whole entry; its two digits are replaced and entry 12
    // becomes 12.5.
    decimalEntry.replace(decimalEntry.find(",12,") + 1, 2, "12.5");

    struct Case {
        const Parser& parse;
        std::string text;
        std::string message;
    };
    // The first text has 32 characters, so column 33 is just past its end. In the third, column 24
    // is the 'a' of "trailing", where the literal "true" can no longer match. Yards with one bad
    // spot report that spot, not the shortage of spots. 1e39 fits a double but not a float,
    // whereas 1e400 does not fit a double either and is reported without an entry.
    const Case cases[] = {
        {yard, R"({"homePositions":[{"x":1,"y":2}])", "cut short at line 1, column 33"},
        {yard, "", "empty"},
        {yard, R"({"homePositions":[]} trailing)", "not JSON at line 1, column 24"},
        {yard, R"({"movablePositions":[]})", "missing member 'homePositions'"},
        {yard, R"([{"x":1,"y":2}])", "missing member 'homePositions'"},
        {yard, R"({"homePositions":{"x":1,"y":2}})", "'homePositions' is not an array"},
        {yard, threeSpots, "yard has 3 spots, needs at least 4"},
        {yard, R"({"homePositions":[{"x":1,"y":1},{"x":"2","y":2}]})",
         "entry 1 of 'homePositions': 'x' is not a number"},
        {yard, R"({"homePositions":[{"x":1}]})",
         "entry 0 of 'homePositions': missing member 'y'"},
        {yard, R"({"homePositions":[[1,2]]})",
         "entry 0 of 'homePositions': not an object with 'x' and 'y'"},
        {cells, R"({"movablePositions":[{"x":1,"y":null}]})",
         "entry 0 of 'movablePositions': 'y' is not a number"},
        {cells, R"({"movablePositions":[{"x":1e39,"y":0}]})",
         "entry 0 of 'movablePositions': 'x' is too large for a float"},
        {cells, R"({"movablePositions":[{"x":1e400,"y":0}]})", "a number too large to read"},
        {route, RouteText(40), "route has 40 entries, needs at least 57"},
        {route, negativeEntry, "route entry 0 is -3, not a cell index"},
        {route, decimalEntry, "route entry 12 is not an integer"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.parse(c.text), std::string(FILE_NAME) + ": " + c.message) << c.text;
}

TEST(PositionFilesRead, RouteEntriesMustIndexACell) {
    const char* const route1 = "PositionsData/1.json";
    PlayerPath route;
    for (int k = 0; k < 57; ++k) route.movablePositionIndex.push_back(k);
    // Entries 0 to 56 just fit 57 cells.
    EXPECT_TRUE(RouteEntriesOutsideCells(route, 57, route1).empty());
    route.movablePositionIndex[12] = 80;
    route.movablePositionIndex[40] = 76;
    // 76 is the first index outside cells 0 to 75. Both bad entries must come back, in route
    // order, not just the first.
    const std::vector<PositionFileError> outside = RouteEntriesOutsideCells(route, 76, route1);
    ASSERT_EQ(outside.size(), 2u);
    EXPECT_EQ(outside[0].Message(),
              "PositionsData/1.json: route entry 12 is 80, outside the 76 cells");
    EXPECT_EQ(outside[1].Message(),
              "PositionsData/1.json: route entry 40 is 76, outside the 76 cells");
    // Only the entries that are read count.
    route.movablePositionIndex[12] = 12;
    route.movablePositionIndex[40] = 40;
    // This lands at position 57, one past the last entry that is read.
    route.movablePositionIndex.push_back(500);
    EXPECT_TRUE(RouteEntriesOutsideCells(route, 76, route1).empty());
}

// Yard names are padded to two digits, route names are not. PositionFilePath leaves the extension
// off; PositionFileName adds it.
TEST(PositionFilesRead, LookupNamesAndFileNamesBySeat) {
    EXPECT_EQ(YardFileName(1), "01");
    EXPECT_EQ(YardFileName(4), "04");
    EXPECT_EQ(RouteFileName(3), "3");
    EXPECT_EQ(PositionFilePath(YardFileName(2)), "PositionsData/02");
    EXPECT_EQ(PositionFileName(RouteFileName(2)), "PositionsData/2.json");
    EXPECT_EQ(PositionFileName(CELL_FILE_NAME), "PositionsData/MovableBoardPositions.json");
}

// Whole floats lose their decimal point, and the writer accepts yards too short for the parser,
// even an empty one.
TEST(PositionFilesWrite, CompactFormExactly) {
    EXPECT_EQ(ToCompactJson(HomePositionsOnBoard{{{-1.98f, 1.26f}, {2.0f, 0.0f}}}),
              R"({"homePositions":[{"x":-1.98,"y":1.26},{"x":2,"y":0}]})");
    EXPECT_EQ(ToCompactJson(MovablePositionsOnBoard{{{0.36f, -2.52f}}}),
              R"({"movablePositions":[{"x":0.36,"y":-2.52}]})");
    EXPECT_EQ(ToCompactJson(PlayerPath{{0, 13, 75}}), R"({"movablePositionIndex":[0,13,75]})");
    EXPECT_EQ(ToCompactJson(HomePositionsOnBoard{}), R"({"homePositions":[]})");
}

TEST(PositionFilesWrite, EveryFloatReadsBackToTheSameValue) {
    // The last is the one float whose shortest digits, 7.038531e-26, read as a double round
    // to the float beside it.
    const float awkward[] = {0.1f,        -2.52f,        1e-7f,           1.0f / 3.0f, -0.0f,
                             16777217.0f, 3.4028235e38f, 1.17549435e-38f, 1.4e-45f,    -1.0799999f,
                             0x1.5c87fap-84f};
    HomePositionsOnBoard yard;
    // Pairing each value with its negation covers both signs, and eleven spots clear the minimum
    // of four.
    for (float value : awkward) yard.homePositions.push_back({value, -value});
    const std::string text = ToCompactJson(yard);
    EXPECT_EQ(text.find(' '), std::string::npos);
    EXPECT_NE(text.back(), '\n');
    const HomePositionsOnBoard back = Ok(ParseHomePositions(text, FILE_NAME));
    // Stops here if parsing failed, since Ok then returned an empty yard that the loop would index
    // out of range.
    ASSERT_EQ(back.homePositions.size(), yard.homePositions.size());
    for (std::size_t i = 0; i < yard.homePositions.size(); ++i) {
        EXPECT_EQ(back.homePositions[i], yard.homePositions[i]) << text;
    }
    // Shortest form: no digits beyond what the float needs.
    EXPECT_NE(text.find("\"x\":0.1,"), std::string::npos) << text;
    // The comma makes the match end at the last digit, so a longer spelling of the value would not
    // be found.
    EXPECT_NE(text.find("\"x\":1e-07,"), std::string::npos) << text;
}

TEST(PositionFilesWrite, NonFiniteValuesAreRefusedOnReading) {
    // The NaN sits in the fourth spot, so the yard is long enough and the index in the message is
    // 3. The written text must still be valid JSON, because the error expected names an entry
    // rather than a line and column.
    const std::string text =
        ToCompactJson(HomePositionsOnBoard{{{1, 1}, {2, 2}, {3, 3}, {std::nanf(""), 4}}});
    EXPECT_EQ(ErrorOf(ParseHomePositions(text, FILE_NAME)),
              std::string(FILE_NAME) + ": entry 3 of 'homePositions': 'x' is not a number");
}

}  // namespace
}  // namespace ludo
