/*
 * Checks computer players of every level against the rules of the game: the level words, the
 * legality of each chosen piece, and how choices and dice depend on seeds. Single-choice tests
 * hand a ready position, its cell occupancy, the roll and the movable pieces to ChoosePiece and
 * judge the piece number that comes back. Whole-match tests seat one computer per player and let
 * the rules' turn loop ask the seat whose turn it is, while a recording source notes each draw of
 * the dice. All of them take their routes from one shared table indexed by player count, so a
 * match must be paired with a computer built for its own number of players.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameWords.h"
#include "core/bots/BotLevel.h"
#include "core/bots/ComputerPlayer.h"
#include "core/bots/DistinctMoves.h"
#include "core/rules/BotChoice.h"
#include "core/rules/BotTurn.h"
#include "core/rules/DiceTally.h"
#include "core/rules/TurnRules.h"
#include "platform/services/Random.h"
#include "tests/core/BotPositions.h"
#include "tests/core/KernelMatches.h"

namespace ludo::coretest {
namespace {

using bots::BotLevel;

// The test board's routes by player count, 2 to 4.
const std::vector<rules::MatchRoutes>& RoutesByPlayers() {
    // Entries 0 and 1 are empty placeholders, so that the player count itself is the index: a
    // match of 3 reads entry 3. The table is built on the first call and lives until the program
    // ends, so references into it stay valid across tests.
    static const std::vector<rules::MatchRoutes> routes = {
        {}, {}, KernelRoutes(2), KernelRoutes(3), KernelRoutes(4)};
    return routes;
}

const rules::MatchRoutes& RoutesOf(const rules::MatchRecord& match) {
    return RoutesByPlayers()[static_cast<std::size_t>(match.players)];
}

// A search small enough for a test: the budget changes how well the Expert plays, not what
// it may choose.
constexpr bots::SearchBudget SMALL_BUDGET{200};

// The default seed is fixed, so a level that draws random numbers gets the same ones on every run
// of the tests.
std::unique_ptr<bots::ComputerPlayer> Computer(BotLevel level, const rules::MatchRoutes& routes,
                                               std::uint64_t seed = 1) {
    return bots::MakeComputerPlayer(level, routes, seed, SMALL_BUDGET);
}

TEST(BotLevels, EveryLevelReadsBackFromItsWordAndNoOtherWordReads) {
    for (const BotLevel level : bots::BOT_LEVELS)
        EXPECT_EQ(LEVEL_WORDS.ValueOf(LEVEL_WORDS.WordOf(level)), level);
    // The round trip above would still pass if two levels had swapped words, so these two lines
    // pin actual spellings.
    EXPECT_EQ(std::string_view(LEVEL_WORDS.WordOf(BotLevel::Expert)), "expert");
    EXPECT_EQ(LEVEL_WORDS.ValueOf("normal"), BotLevel::Normal);
    // Near misses must fail too: reading is case-sensitive and trims neither a trailing space nor
    // a newline.
    for (const char* word : {"", "Normal", "EASY", "medium", "hard ", "expert\n"})
        EXPECT_EQ(LEVEL_WORDS.ValueOf(word), std::nullopt) << word;
}

// The rules decide what is legal: whatever a level thinks, it moves an offered piece.
TEST(ComputerPlayers, EveryLevelMovesOnlyAPieceTheRulesOffer) {
    const std::vector<BotPosition> positions = RandomPositions(1500, 7, RoutesByPlayers());
    for (const BotLevel level : bots::BOT_LEVELS) {
        SCOPED_TRACE(LEVEL_WORDS.WordOf(level));
        std::vector<std::unique_ptr<bots::ComputerPlayer>> byPlayers;
        // Starts at 0 although no match has fewer than two players, so that the vector's index is
        // the player count, as in the routes table.
        for (int players = 0; players <= rules::MAX_PLAYERS; ++players)
            byPlayers.push_back(
                Computer(level, RoutesByPlayers()[static_cast<std::size_t>(players)]));
        for (const BotPosition& at : positions) {
            const int player = at.match.turn;
            const int piece = byPlayers[static_cast<std::size_t>(at.match.players)]->ChoosePiece(
                at.match, at.cells, player, at.value, at.movable);
            // The range is asserted before the search below, because a number outside it could not
            // be a piece of this player at all.
            ASSERT_GE(piece, 0);
            ASSERT_LT(piece, rules::PIECES_PER_PLAYER);
            bool offered = false;
            // The set holds members that combine player and piece, so the bare piece number is
            // turned into a member before comparing.
            for (const int member : at.movable)
                offered = offered || member == rules::PieceSet::Member(player, piece);
            ASSERT_TRUE(offered) << "piece " << piece << " of player " << player << " rolled "
                                 << at.value;
        }
    }
}

TEST(ComputerPlayers, NormalIsTheGameRuleMoveForMove) {
    for (const BotPosition& at : RandomPositions(3000, 11, RoutesByPlayers())) {
        const int player = at.match.turn;
        // Both sides get the same record, routes, roll and movable set. The computer is made anew
        // for each position, so no earlier choice can influence the answer.
        EXPECT_EQ(Computer(BotLevel::Normal, RoutesOf(at.match))
                      ->ChoosePiece(at.match, at.cells, player, at.value, at.movable),
                  rules::BotChoice(at.match, RoutesOf(at.match), player, at.value, at.movable));
    }
}

// Easy is beatable, never absurd: a capture one tap away is always taken.
TEST(ComputerPlayers, EasyNeverMissesACapture) {
    // Counts the positions that really offer a capture; without the check at the end, the test
    // would pass even if there were none.
    int captures = 0;
    std::vector<std::unique_ptr<bots::ComputerPlayer>> byPlayers;
    for (const rules::MatchRoutes& routes : RoutesByPlayers())
        byPlayers.push_back(Computer(BotLevel::Easy, routes));
    for (const BotPosition& at : RandomPositions(4000, 13, RoutesByPlayers())) {
        const int player = at.match.turn;
        bool canCapture = false;
        for (const int member : at.movable) {
            const int local = at.match.pieces[player][rules::PieceSet::PieceOf(member)];
            // The yard test comes first and short-circuits, so CanCapture is only asked about
            // pieces already on their route.
            canCapture = canCapture || (local != rules::YARD &&
                                        rules::CanCapture(at.match, RoutesOf(at.match), player,
                                                          local, at.value));
        }
        if (!canCapture) continue;
        ++captures;
        const int piece = byPlayers[static_cast<std::size_t>(at.match.players)]->ChoosePiece(
            at.match, at.cells, player, at.value, at.movable);
        // ChoosePiece only names a piece and the position is const, so this is still the index
        // before the move, which is where CanCapture measures from.
        const int local = at.match.pieces[player][piece];
        EXPECT_TRUE(local != rules::YARD &&
                    rules::CanCapture(at.match, RoutesOf(at.match), player, local, at.value))
            << "player " << player << " rolled " << at.value << " and moved piece " << piece;
    }
    EXPECT_GT(captures, 100) << "the positions hold captures to miss";
}

// Pieces 1 and 3 both stand on 12 and a 3 takes either to 15, so the choice makes no difference.
// Every level must answer with the lower number, 1, and count no decision for it.
TEST(ComputerPlayers, PiecesOnOneIndexAreNoDecision) {
    const rules::MatchRoutes& routes = RoutesByPlayers()[2];
    rules::MatchRecord match = rules::MatchRecord::Start(2);
    match.pieces[0] = {rules::YARD, 12, rules::YARD, 12};
    const rules::PieceSet movable = rules::MovablePieces(match, 0, 3);
    for (const BotLevel level : bots::BOT_LEVELS) {
        const auto computer = Computer(level, routes);
        EXPECT_EQ(computer->ChoosePiece(match, rules::CellOccupancy(match, routes), 0, 3, movable), 1)
            << LEVEL_WORDS.WordOf(level);
        EXPECT_EQ(computer->Cost().decisions, 0u);
    }
}

// A match of one level at every seat, the match's dice from `seed`, every draw recorded.
struct RecordingRandom final : platform::Random {
    explicit RecordingRandom(std::uint64_t seed) : seeded(seed) {}
    // The bounds are kept with the value, since a replay must ask for the same ranges in the same
    // order to get the same numbers.
    int Range(int a, int b) override {
        const int value = seeded.Range(a, b);
        draws.push_back({a, b, value});
        return value;
    }
    struct Draw {
        int a, b, value;
    };
    platform::SeededRandom seeded;
    std::vector<Draw> draws;
};

struct LevelMatch {
    std::vector<rules::TurnRecord> turns;
    rules::MatchDice dice{};
    std::vector<RecordingRandom::Draw> draws;
};

LevelMatch PlayLevelMatch(BotLevel level, int players, std::uint64_t seed) {
    const rules::MatchRoutes& routes = RoutesByPlayers()[static_cast<std::size_t>(players)];
    std::vector<std::unique_ptr<bots::ComputerPlayer>> seats;
    // Each seat gets its own seed, apart from that of the dice: match seed 3 with four players
    // gives seats 30 to 33.
    for (int player = 0; player < players; ++player)
        seats.push_back(Computer(level, routes, seed * 10 + static_cast<std::uint64_t>(player)));
    RecordingRandom random(seed);
    LevelMatch played;
    rules::MatchRecord match = rules::MatchRecord::Start(players);
    // Starts empty, which fits a new match with every piece in the yard. The turn and the chooser
    // below share this one object, so it has to stay in step with the record from turn to turn.
    rules::CellOccupancy cells;
    while (!rules::IsGameOver(match))
        played.turns.push_back(rules::PlayTurn(
            match, cells, routes, random,
            [&](const rules::MatchRecord& now, int player, int value, rules::PieceSet movable) {
                return seats[static_cast<std::size_t>(player)]->ChoosePiece(now, cells, player,
                                                                            value, movable);
            },
            &played.dice));
    played.draws = random.draws;
    return played;
}

// No level sees a die not yet rolled, nor draws one: its thinking draws from its own source,
// and the match's dice come from the seed alone, draw for draw, whoever plays.
TEST(ComputerPlayers, ThinkingLeavesTheMatchDiceToTheSeed) {
    constexpr std::uint64_t SEED = 3;
    for (const int players : {2, 4}) {
        std::size_t longest = 0;
        for (const BotLevel level : bots::BOT_LEVELS) {
            SCOPED_TRACE(::testing::Message() << LEVEL_WORDS.WordOf(level) << ", " << players
                                              << " players");
            const LevelMatch played = PlayLevelMatch(level, players, SEED);
            std::uint64_t rolls = 0;
            std::uint64_t redraws = 0;
            for (const rules::DiceTally& tally : played.dice) {
                rolls += tally.Rolls();
                redraws += tally.redrawnSixes;
            }
            // A draw made through the match's source by a thinking computer would break this sum.
            // With 100 rolls of which 4 were redrawn, exactly 104 draws are expected.
            EXPECT_EQ(played.draws.size(), rolls + redraws) << "one draw a roll, two a redraw";
            // Replaying the recorded ranges on a new source shows that nothing disturbed the
            // sequence without passing through the recorder.
            platform::SeededRandom fresh(SEED);
            for (const RecordingRandom::Draw& draw : played.draws)
                ASSERT_EQ(draw.value, fresh.Range(draw.a, draw.b));
            longest = std::max(longest, played.draws.size());
        }
        // Guards against a trivial pass: at least one level's match must have been long enough for
        // the comparison to mean something.
        EXPECT_GT(longest, 100u);
    }
}

TEST(ComputerPlayers, AMatchReplaysFromItsSeeds) {
    for (const BotLevel level : bots::BOT_LEVELS) {
        SCOPED_TRACE(LEVEL_WORDS.WordOf(level));
        // Both calls build their seats and dice from scratch, with seeds 90 to 92 and 9, so a
        // choice that hung on timing or on state left from the first match would show up as a
        // differing turn.
        const LevelMatch first = PlayLevelMatch(level, 3, 9);
        const LevelMatch again = PlayLevelMatch(level, 3, 9);
        EXPECT_EQ(first.turns, again.turns);
    }
}

}  // namespace
}  // namespace ludo::coretest
