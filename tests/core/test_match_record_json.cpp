/*
 * Checks that a match record survives being written to JSON and read back, and that a damaged text
 * is refused with an exact reason. Reading gives a variant of MatchRecord or RecordRefusal, so the
 * tests check which one it holds before taking it out. Both tests start from one sample text,
 * which the second damages in one place per case.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/rules/RecordJson.h"
#include "tests/core/KernelMatches.h"

namespace ludo::coretest {
namespace {

using rules::MatchRecord;
using rules::RecordRefusal;

// Also pins the writer's member order and lack of spaces, since the output is compared as text.
// The sample is consistent in itself: player 1 has four pieces on the finish at 56 and is
// therefore ranked, and the turn is on a player still in the match.
constexpr std::string_view MID_MATCH =
    R"({"version":1,"players":3,"pieces":[[-1,4,30,56],[56,56,56,56],[12,-1,-1,55]],)"
    R"("turn":2,"sixRun":1,"extraTurn":true,"winners":[1]})";

TEST(MatchRecordJson, AMatchReadsBackAsItWasWritten) {
    const MatchRecord match = ThreePlayersMidMatch();

    EXPECT_EQ(rules::ToJson(match), MID_MATCH);
    const auto read = rules::ReadMatchRecord(MID_MATCH);
    // The refusal is read only when the assertion fails; on success the variant holds no refusal
    // and std::get would throw.
    ASSERT_TRUE(std::holds_alternative<MatchRecord>(read)) << std::get<RecordRefusal>(read).reason;
    EXPECT_EQ(std::get<MatchRecord>(read), match);

    // A fresh match covers what the sample lacks: an empty winners list and two players.
    const MatchRecord fresh = MatchRecord::Start(2);
    const auto again = rules::ReadMatchRecord(rules::ToJson(fresh));
    ASSERT_TRUE(std::holds_alternative<MatchRecord>(again));
    EXPECT_EQ(std::get<MatchRecord>(again), fresh);
}

// Each text is the record above with one fault; none gives a record, each names its fault.
TEST(MatchRecordJson, ADamagedRecordIsRefusedWithItsReason) {
    struct Case {
        std::string from;  // replaced once in the record above
        std::string to;
        std::string reason;
    };
    // Some rows also fix which check speaks first: winners [1,2,0] is refused for its length,
    // though players 2 and 0 have not finished. In the last row the added bracket opens an array
    // that never closes; the text is then 129 characters long, so the fault is at column 130.
    const Case cases[] = {
        {"[12,-1,-1,55]", "[12,-1,-1,57]",
         "piece 3 of player 2 has local index 57, outside -1 (its yard) to 56 (the finish)"},
        {"[-1,4,30,56]", "[-9,4,30,56]",
         "piece 0 of player 0 has local index -9, outside -1 (its yard) to 56 (the finish)"},
        {"\"winners\":[1]", "\"winners\":[1,1]", "player 1 is ranked twice"},
        {"\"winners\":[1]", "\"winners\":[1,0]",
         "player 0 is ranked without every piece on the finish"},
        {"\"winners\":[1]", "\"winners\":[]",
         "player 1 has every piece on the finish but is not ranked"},
        {"\"winners\":[1]", "\"winners\":[1,2,0]",
         "3 winners in a match of 3; it ends with one player left"},
        {"\"turn\":2", "\"turn\":1", "the turn is on player 1, who has finished"},
        {"\"turn\":2", "\"turn\":5", "the turn is on player 5, who is not in the match"},
        {"\"version\":1", "\"version\":2", "version 2 is not one this game reads (it reads 1)"},
        {"\"version\":1", "\"version\":\"1\"", "'version' is not a whole number"},
        {"\"version\":1,", "", "missing member 'version'"},
        {"\"sixRun\":1", "\"sixRun\":1.5", "'sixRun' is not a whole number"},
        {"\"sixRun\":1", "\"sixRun\":-1", "the six run is -1"},
        {"\"turn\":2", "\"turn\":99999999999", "'turn' is not a whole number"},
        {"\"extraTurn\":true", "\"extraTurn\":1", "'extraTurn' is not true or false"},
        {"\"players\":3", "\"players\":5", "'players' is 5, not 2 to 4"},
        {"\"players\":3", "\"players\":2", "'pieces' is not one array per player"},
        {"[12,-1,-1,55]", "[12,-1,-1]", "'pieces' of player 2 is not an array of 4"},
        {"[12,-1,-1,55]", "[12,-1,null,55]", "piece 2 of player 2 has no whole-number local index"},
        {"\"winners\":[1]", "\"winners\":[\"1\"]", "a winner is not a whole number"},
        {"\"winners\":[1]", "\"winners\":[1],\"moves\":[]", "unknown member 'moves'"},
        {"{\"version\"", "[{\"version\"", "cut short at line 1, column 130"},
    };
    for (const Case& c : cases) {
        std::string text(MID_MATCH);
        const std::size_t at = text.find(c.from);
        // Without this a fragment that no longer occurs in the sample would leave nothing to
        // replace.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        SCOPED_TRACE(text);
        const auto read = rules::ReadMatchRecord(text);
        ASSERT_TRUE(std::holds_alternative<RecordRefusal>(read));
        EXPECT_EQ(std::get<RecordRefusal>(read).reason, c.reason);
    }
    // This text is valid JSON, so the refusal is about its outermost value being an array.
    EXPECT_EQ(std::get<RecordRefusal>(rules::ReadMatchRecord("[1, 2]")).reason,
              "a match record is a JSON object");
}

}  // namespace
}  // namespace ludo::coretest
