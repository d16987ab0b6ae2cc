/*
 * Checks the search for broken invariants in a match record, which answers either with a plain yes
 * or no or with a text that names the breach. The first two tests compare exact texts, first for
 * the record alone and then for the board cells its pieces stand on. The last two ask instead that
 * both answers agree: bot matches are played out from fixed seeds, copies of their states are
 * changed on purpose, and both forms judge the same copy. Seeds and the arithmetic that picks the
 * changes are fixed, so a failing state comes up again on the next run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/BotTurn.h"
#include "core/rules/Consistency.h"
#include "core/rules/RecordJson.h"
#include "core/rules/TurnRules.h"
#include "platform/services/Random.h"
#include "tests/core/KernelMatches.h"

namespace ludo::coretest {
namespace {

using rules::FINISH;
using rules::MatchRecord;
using rules::YARD;

// The ends of int, where adding or subtracting one would overflow. An expected text below spells
// this one as 2147483647, which counts on a 32-bit int.
constexpr int BIGGEST = std::numeric_limits<int>::max();
constexpr int SMALLEST = std::numeric_limits<int>::min();

TEST(RuleBreachTest, EachInvariantIsNamed) {
    struct Case {
        const char* name;
        std::function<void(MatchRecord&)> breakIt;
        // Empty for a record that must pass; otherwise the whole text, compared word for word.
        std::optional<std::string> breach;
    };
    // Some edits break several rules at once, and the expected text then fixes which one is named.
    // With players = 1 the pieces of players 1 and 2 belong to nobody, yet the player count is
    // named. With winnerCount = 3 the added ranks would be wrong too, as player 1 alone has
    // finished, yet the count is named.
    const Case cases[] = {
        {"none broken", [](MatchRecord&) {}, std::nullopt},
        {"too few players", [](MatchRecord& m) { m.players = 1; },
         "a match has 2 to 4 players, not 1"},
        {"past the finish", [](MatchRecord& m) { m.pieces[2][1] = 57; },
         "piece 1 of player 2 has local index 57, outside -1 (its yard) to 56 (the finish)"},
        {"before the yard", [](MatchRecord& m) { m.pieces[0][0] = -2; },
         "piece 0 of player 0 has local index -2, outside -1 (its yard) to 56 (the finish)"},
        {"a piece of no player", [](MatchRecord& m) { m.pieces[3][2] = 7; },
         "piece 2 of player 3 is at 7, but the match has 3 players"},
        {"far past the finish", [](MatchRecord& m) { m.pieces[1][3] = BIGGEST; },
         "piece 3 of player 1 has local index 2147483647, outside -1 (its yard) to 56 (the "
         "finish)"},
        {"a negative six run", [](MatchRecord& m) { m.sixRun = -1; }, "the six run is -1"},
        {"a winner twice",
         [](MatchRecord& m) {
             // Entries at or beyond winnerCount are not part of the ranking, so the second entry
             // takes effect only with the count raised to 2.
             m.winners[1] = 1;
             m.winnerCount = 2;
         },
         "player 1 is ranked twice"},
        {"a winner not finished",
         [](MatchRecord& m) {
             m.winners[1] = 0;
             m.winnerCount = 2;
         },
         "player 0 is ranked without every piece on the finish"},
        {"a winner not in the match",
         [](MatchRecord& m) {
             // Player 3 has not brought its pieces home either; the text shows that membership in
             // the match is judged before the pieces are.
             m.winners[1] = 3;
             m.winnerCount = 2;
         },
         "player 3 is ranked but not in the match"},
        {"every player ranked", [](MatchRecord& m) { m.winnerCount = 3; },
         "3 players are ranked in a match of 3; it ends with one player left"},
        {"a finisher not ranked", [](MatchRecord& m) { m.winnerCount = 0; },
         "player 1 has every piece on the finish but is not ranked"},
        {"the turn of a finished player", [](MatchRecord& m) { m.turn = 1; },
         "the turn is on player 1, who has finished"},
        {"the turn of no player", [](MatchRecord& m) { m.turn = 3; },
         "the turn is on player 3, who is not in the match"},
        {"the last move ends the match on the finisher's turn",
         [](MatchRecord& m) {
             // Two of three players ranked leaves one, which ends the match. In mid-match a turn
             // on a finished player is refused, as the case with turn = 1 shows; once the match is
             // over it may stay there.
             m.pieces[2] = {FINISH, FINISH, FINISH, FINISH};
             m.winners[1] = 2;
             m.winnerCount = 2;
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record for every case, so no edit carries over into the next.
        MatchRecord match = ThreePlayersMidMatch();
        c.breakIt(match);
        EXPECT_EQ(rules::FindRuleBreach(match), c.breach);
    }
}

TEST(RuleBreachTest, ThePiecesOfTheGameStandOnTheirRoutesCells) {
    const rules::MatchRoutes routes = KernelRoutes(3);
    const MatchRecord match = ThreePlayersMidMatch();
    rules::PieceCells cells{};
    for (int player = 0; player < 3; ++player)
        for (int piece = 0; piece < 4; ++piece) {
            const int local = match.pieces[player][piece];
            // A piece in its yard stands on no cell, so YARD is kept as it is and the route is
            // asked only about indexes on it.
            cells[player][piece] = local == YARD ? YARD : routes.Cell(player, local);
        }
    EXPECT_EQ(rules::FindRuleBreach(match, routes, cells), std::nullopt);

    rules::PieceCells offRoute = cells;
    // Local index 12 of player 2 is cell 38 on its route, so 13 is a cell the piece cannot stand
    // on.
    offRoute[2][0] = 13;
    EXPECT_EQ(rules::FindRuleBreach(match, routes, offRoute),
              "piece 0 of player 2 at local index 12 stands on cell 13, not on its route's "
              "cell 38");
    rules::PieceCells yardOnCell = cells;
    yardOnCell[0][0] = 4;
    EXPECT_EQ(rules::FindRuleBreach(match, routes, yardOnCell),
              "piece 0 of player 0 is in its yard but stands on cell 4");
    // Record and cells are unchanged here; it is the routes that fall short, one player too few.
    EXPECT_EQ(rules::FindRuleBreach(match, KernelRoutes(2), cells),
              "the board has routes for 2 of the 3 players");
}

// Sound records: every state between the turns of whole bot matches of each size.
std::vector<MatchRecord> PlayedStates() {
    std::vector<MatchRecord> states;
    for (int players = rules::MIN_PLAYERS; players <= rules::MAX_PLAYERS; ++players) {
        const rules::MatchRoutes routes = KernelRoutes(players);
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            platform::SeededRandom random(seed);
            MatchRecord match = MatchRecord::Start(players);
            // The opening record goes in before the first turn and the loop adds one after each
            // turn, so finished matches are among the states, where the rule for the turn differs.
            states.push_back(match);
            while (!rules::IsGameOver(match)) {
                rules::PlayBotTurn(match, routes, random);
                states.push_back(match);
            }
        }
    }
    return states;
}

// Ways to break each invariant: odd values of every field, and changes within the ranges that
// set one field against another. `draw` picks a player, a piece or a rank.
std::vector<std::function<void(MatchRecord&, int draw)>> Mutants() {
    // Values on both sides of each limit: -2 and -1 around the yard, 56 and 57 around the finish,
    // 1 to 5 around the player counts, and the ends of int.
    const int odd[] = {SMALLEST, -7, -2, -1, 0, 1, 2, 3, 4, 5, 55, 56, 57, 100, BIGGEST};
    std::vector<std::function<void(MatchRecord&, int)>> mutants;
    for (const int value : odd) {
        mutants.push_back([value](MatchRecord& m, int) { m.players = value; });
        // The draw holds two choices: its remainder by 4 is the player and the next base-4 digit
        // the piece. A draw of 13 gives player 1 (13 % 4), piece 3 (13 / 4 % 4).
        mutants.push_back(
            [value](MatchRecord& m, int draw) { m.pieces[draw % 4][draw / 4 % 4] = value; });
        mutants.push_back([value](MatchRecord& m, int) { m.sixRun = value; });
        mutants.push_back([value](MatchRecord& m, int) { m.turn = value; });
        mutants.push_back([value](MatchRecord& m, int) { m.winnerCount = value; });
        mutants.push_back([value](MatchRecord& m, int draw) { m.winners[draw % 4] = value; });
    }
    // Within the ranges, against each other: a rank given or taken, a player brought home or
    // out of it, a winner repeated, the turn moved to each player.
    mutants.push_back([](MatchRecord& m, int draw) {
        // An earlier mutant may have left winnerCount at -7 or BIGGEST, so the bounds are checked
        // before it is used as an index.
        if (m.winnerCount >= 0 && m.winnerCount < rules::MAX_PLAYERS)
            m.winners[m.winnerCount++] = draw % 4;
    });
    // Testing for a positive count first keeps SMALLEST from being decremented, which would
    // overflow.
    mutants.push_back(
        [](MatchRecord& m, int) { m.winnerCount = m.winnerCount > 0 ? m.winnerCount - 1 : 0; });
    mutants.push_back(
        [](MatchRecord& m, int draw) { m.pieces[draw % 4] = {FINISH, FINISH, FINISH, FINISH}; });
    // 50 is a legal index, so it is a breach only against other fields, as when it takes a ranked
    // player off the finish or gives an absent player a piece on the board.
    mutants.push_back([](MatchRecord& m, int draw) { m.pieces[draw % 4][draw / 4 % 4] = 50; });
    mutants.push_back(
        [](MatchRecord& m, int draw) { m.winners[draw % 4] = m.winners[(draw + 1) % 4]; });
    mutants.push_back([](MatchRecord& m, int draw) { m.turn = draw % 4; });
    return mutants;
}

// The one-pass yes or no says what the named search says, on sound states and on each state
// broken every way there is, one fault or two at once.
TEST(RuleBreachTest, IsSoundAgreesWithTheNamedSearch) {
    const std::vector<MatchRecord> states = PlayedStates();
    const auto mutants = Mutants();
    std::vector<int> broke(mutants.size(), 0);
    int compared = 0;
    for (std::size_t s = 0; s < states.size(); ++s) {
        // The unchanged state has to be sound, or a breach found after a mutation could not be put
        // down to the mutation.
        ASSERT_TRUE(rules::IsSound(states[s]));
        // 15 odd values times 6 fields plus 6 further changes make 96 mutants. State 3 takes
        // mutants 3, 10, 17 and so on up to 94; seven states in a row cover all 96.
        ASSERT_EQ(rules::NameRuleBreach(states[s]), std::nullopt);
        // Every state meets a few of the mutants, each once alone and once with another.
        for (std::size_t k = s % 7; k < mutants.size(); k += 7) {
            // The first pass applies mutant k alone, the second adds another one. State 3 with k =
            // 10 adds mutant (310 + 3) % 96 = 25.
            for (const std::size_t second : {k, (k * 31 + s) % mutants.size()}) {
                MatchRecord match = states[s];
                // Spreads the draws over 0 to 63 without a random source. State 1 with k = 1 draws
                // 50, so mutant 1 writes SMALLEST to piece 0 of player 2.
                const int draw = static_cast<int>((s * 2654435761u + k) % 64);
                mutants[k](match, draw);
                // Dividing the draw by 3 usually points the second mutant at another player or
                // piece: 50 becomes 16, which is player 0, piece 0.
                if (second != k) mutants[second](match, draw / 3);
                const std::optional<std::string> named = rules::NameRuleBreach(match);
                ASSERT_EQ(rules::IsSound(match), !named.has_value())
                    << rules::ToJson(match) << (named ? ": " + *named : "");
                EXPECT_EQ(rules::FindRuleBreach(match), named);
                // The paired run counts towards k too, so a value that is legal by itself can
                // still collect a breach.
                broke[k] += named.has_value() ? 1 : 0;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 10000);
    for (std::size_t k = 0; k < mutants.size(); ++k)
        EXPECT_GT(broke[k], 0) << "mutant " << k << " never broke a state";
}

// With the routes: the same agreement when a piece stands off its route's cell.
TEST(RuleBreachTest, IsSoundAgreesWithTheNamedSearchOnTheCells) {
    const rules::MatchRoutes routes = KernelRoutes(4);
    const rules::MatchRoutes tooFew = KernelRoutes(3);
    platform::SeededRandom random(5);
    MatchRecord match = MatchRecord::Start(4);
    int compared = 0;
    while (!rules::IsGameOver(match)) {
        rules::PlayBotTurn(match, routes, random);
        rules::PieceCells cells{};
        for (int player = 0; player < 4; ++player)
            for (int piece = 0; piece < 4; ++piece) {
                const int local = match.pieces[player][piece];
                cells[player][piece] = local == YARD ? YARD : routes.Cell(player, local);
            }
        ASSERT_TRUE(rules::IsSound(match, routes, cells));
        // A stray may happen to be the right cell, or YARD for a piece in its yard. The state is
        // then still sound, so agreement is asserted and not a breach.
        for (const int stray : {YARD, 0, 13, 75, BIGGEST}) {
            rules::PieceCells moved = cells;
            // The running count moves the stray on to another piece each time. At 6 it is piece 1
            // of player 2; since five strays a turn and 16 pieces share no factor, 16 turns bring
            // each stray to each piece.
            moved[compared % 4][compared / 4 % 4] = stray;
            const std::optional<std::string> named = rules::NameRuleBreach(match, routes, moved);
            ASSERT_EQ(rules::IsSound(match, routes, moved), !named.has_value());
            ++compared;
        }
        // Four players on routes for three are refused at every turn, even with all pieces on
        // their right cells.
        ASSERT_FALSE(rules::IsSound(match, tooFew, cells));
    }
}

}  // namespace
}  // namespace ludo::coretest
