/*
 * Checks how a saved match is written to JSON text and read back. One save is held twice, as text
 * and as a struct, and the two are compared in both directions. The refusal cases edit that text
 * and expect the reader to return a refusal with an exact reason in place of a match. A change to
 * the save format therefore has to be made in the text, in the struct and in the edits that search
 * the text.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <variant>

#include "core/SavedMatch.h"

namespace ludo {
namespace {

// Three players, player 1 finished, player 2 to move with a six behind it, against hard
// computer players.
constexpr std::string_view SAVED =
    R"({"version":1,"mode":"bot","color":"yellow","count":3,"theme":"dark","level":"hard",)"
    R"("match":)"
    R"({"version":1,"players":3,"pieces":[[-1,4,30,56],[56,56,56,56],[12,-1,-1,55]],)"
    R"("turn":2,"sixRun":1,"extraTurn":false,"winners":[1]}})";

// The same match as SAVED, field by field; the two must be changed together. Fields not set here,
// such as extraTurn, rely on their defaults matching the text.
SavedMatch MidMatch() {
    SavedMatch saved;
    saved.match.players = 3;
    saved.match.pieces[0] = {-1, 4, 30, 56};
    saved.match.pieces[1] = {56, 56, 56, 56};
    saved.match.pieces[2] = {12, -1, -1, 55};
    saved.match.turn = 2;
    saved.match.sixRun = 1;
    saved.match.winners[0] = 1;
    saved.match.winnerCount = 1;
    saved.mode = GameType::WithBot;
    saved.color = PlayerColor::Yellow;
    saved.count = PlayerCount::Three;
    saved.theme = GameTheme::Dark;
    saved.level = bots::BotLevel::Hard;
    return saved;
}

TEST(SavedMatchJson, ASaveReadsBackAsItWasWritten) {
    // The comparison is of whole texts, so the order of the members and the lack of spaces are
    // checked as well.
    EXPECT_EQ(ToJson(MidMatch()), SAVED);
    const auto read = ReadSavedMatch(SAVED);
    // The refusal is fetched only if the assertion fails; on a successful read
    // std::get<SaveRefusal> would throw.
    ASSERT_TRUE(std::holds_alternative<SavedMatch>(read)) << std::get<SaveRefusal>(read).reason;
    EXPECT_EQ(std::get<SavedMatch>(read), MidMatch());
}

// A save written before the levels has none: its computer players had the one rule, Normal.
TEST(SavedMatchJson, ASaveWithoutALevelReadsAsNormal) {
    std::string old(SAVED);
    // The trailing comma goes with the member, so that what is left is still valid JSON.
    const std::string level = "\"level\":\"hard\",";
    old.erase(old.find(level), level.size());
    const auto read = ReadSavedMatch(old);
    ASSERT_TRUE(std::holds_alternative<SavedMatch>(read)) << std::get<SaveRefusal>(read).reason;
    SavedMatch expected = MidMatch();
    // The text was cut from a Hard save, so Normal can only come from the reader's default.
    expected.level = bots::BotLevel::Normal;
    EXPECT_EQ(std::get<SavedMatch>(read), expected);
}

// Each text is the save above with one fault; none gives a save, each names its fault.
TEST(SavedMatchJson, ASaveThatCannotBeContinuedIsRefusedWithItsReason) {
    const std::string saved(SAVED);
    struct Case {
        std::string text;
        std::string reason;
    };
    // The save with each `from` replaced once by its `to`, in order.
    const auto with = [&saved](std::initializer_list<std::pair<std::string, std::string>> edits) {
        // Each edit searches the text as the edits before it left it and changes the first match.
        // Both the save and its record have a version, so those edits include the member that
        // follows to hit the right one. If `from` is absent, find gives npos and replace throws.
        std::string text = saved;
        for (const auto& [from, to] : edits) text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The cut keeps 80 characters, so the error is reported at column 81. The last case needs both
    // edits: with player 0 brought home but not ranked, the record itself would be refused. Ranked
    // as well, two of three have finished, the record is sound, and the save is refused because
    // nothing is left to play.
    const Case cases[] = {
        {"", "empty"},
        {saved.substr(0, 80), "cut short at line 1, column 81"},
        {"LUDO" + saved, "not JSON at line 1, column 1"},
        {"[" + saved + "]", "a saved match is a JSON object"},
        {with({{"\"version\":1,\"mode\"", "\"version\":2,\"mode\""}}),
         "version 2 is not one this game reads (it reads 1)"},
        {with({{"\"theme\":\"dark\",", ""}}), "missing member 'theme'"},
        {with({{"\"theme\"", "\"look\":1,\"theme\""}}), "unknown member 'look'"},
        {with({{"\"bot\"", "\"online\""}}), "'mode' is not one of local, bot"},
        {with({{"\"yellow\"", "2"}}), "'color' is not one of red, green, yellow, blue"},
        {with({{"\"hard\"", "\"Hard\""}}), "'level' is not one of easy, normal, hard, expert"},
        {with({{"\"count\":3", "\"count\":5"}}), "'count' is not 2 to 4 players"},
        {with({{"\"count\":3", "\"count\":4"}}), "'count' is 4 but the match record has 3 players"},
        // The record is read by the rules' own reader, which names what it refuses.
        {with({{"[12,-1,-1,55]", "[12,-1,-1,57]"}}),
         "the match record: piece 3 of player 2 has local index 57, outside -1 (its yard) to 56 "
         "(the finish)"},
        {with({{"\"turn\":2", "\"turn\":1"}}),
         "the match record: the turn is on player 1, who has finished"},
        {with({{"{\"version\":1,\"players\"", "{\"version\":2,\"players\""}}),
         "the match record: version 2 is not one this game reads (it reads 1)"},
        {with({{"[-1,4,30,56]", "[56,56,56,56]"}, {"\"winners\":[1]", "\"winners\":[1,0]"}}),
         "the match is over"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = ReadSavedMatch(c.text);
        ASSERT_TRUE(std::holds_alternative<SaveRefusal>(read));
        EXPECT_EQ(std::get<SaveRefusal>(read).reason, c.reason);
    }
}

}  // namespace
}  // namespace ludo
