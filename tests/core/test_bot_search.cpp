#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/GameWords.h"
#include "core/bots/ComputerPlayer.h"
#include "core/bots/Evaluation.h"
#include "core/bots/Playout.h"
#include "core/bots/QuickChoice.h"
#include "core/bots/RollOutcomes.h"
#include "core/bots/SearchBoard.h"
#include "core/rules/BotTurn.h"
#include "core/rules/Consistency.h"
#include "core/rules/DiceRules.h"
#include "core/rules/TurnRules.h"
#include "tests/core/BotPositions.h"
#include "tests/core/KernelMatches.h"

namespace ludo::coretest {
namespace {

using bots::BotLevel;
using rules::FINISH;
using rules::MatchRecord;
using rules::YARD;

TEST(RollOutcomes, EveryRollTheSixRulesCanMakeWithItsChance) {
    const struct {
        const char* name;
        int sixRun;
        bool allInYard;
        int outcomes;
    } cases[] = {
        {"a free die: six faces", 0, false, 6},
        {"a full yard: always a six", 0, true, 1},
        {"after two sixes a six is drawn again from five faces", 2, false, 10},
        {"a full yard after two sixes: the forced six drawn again", 2, true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MatchRecord match = MatchRecord::Start(2);
        if (!c.allInYard) match.pieces[0][0] = 7;
        match.sixRun = c.sixRun;
        const bots::RollOutcomes all = bots::NextRollOutcomes(match);
        EXPECT_EQ(all.count, c.outcomes);
        double chance = 0.0;
        std::vector<rules::DieRoll> rolls;
        for (const bots::RollOutcome& outcome : all) {
            chance += outcome.chance;
            bots::GivenDraws draws(outcome.first, outcome.second);
            const rules::DieRoll roll = rules::RollDie(match, 0, draws);
            for (const rules::DieRoll& seen : rolls)
                EXPECT_FALSE(seen.value == roll.value && seen.countsSix == roll.countsSix)
                    << "each outcome once";
            rolls.push_back(roll);
        }
        EXPECT_NEAR(chance, 1.0, 1e-12);
    }
}

// Slots on the test board: the track's 52 cells and six of every route's own.
TEST(SearchBoard, OnlyCellsAnotherRouteVisitsAndNoSafeCellExposeAPiece) {
    const rules::MatchRoutes four = KernelRoutes(4);
    const rules::MatchRoutes two = KernelRoutes(2);
    const bots::SearchBoard fourBoard(four);
    const bots::SearchBoard twoBoard(two);
    EXPECT_EQ(fourBoard.Slots(), 52 + 4 * 6);
    EXPECT_EQ(twoBoard.Slots(), 52 + 2 * 6);
    const struct {
        const char* name;
        const bots::SearchBoard& board;
        int player;
        int local;
        bool exposed;
    } cases[] = {
        {"the entry cell is safe", fourBoard, 0, 0, false},
        {"a track cell", fourBoard, 0, 1, true},
        {"a star cell is safe", fourBoard, 0, 8, false},
        {"the last track cell", fourBoard, 0, 50, true},
        {"the home column", fourBoard, 0, 51, false},
        {"the finish", fourBoard, 2, FINISH, false},
        {"two players: a cell the other walks", twoBoard, 0, 30, true},
        {"two players: a cell the other never reaches", twoBoard, 0, 25, false},
        {"two players: the cell before player 0's entry", twoBoard, 1, 25, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.board.Exposed(c.player, c.local), c.exposed) << c.name;
}

TEST(FirstPlaceChance, ThePlayersStillRacingShareItAndAThreatenedPieceIsWorthLess) {
    std::vector<rules::MatchRoutes> routes = {{}, {}, KernelRoutes(2), KernelRoutes(3),
                                              KernelRoutes(4)};
    std::vector<bots::SearchBoard> boards;
    for (const rules::MatchRoutes& each : routes) boards.emplace_back(each);
    for (const BotPosition& at : RandomPositions(500, 17, routes)) {
        const bots::SearchBoard& board = boards[static_cast<std::size_t>(at.match.players)];
        double sum = 0.0;
        for (int player = 0; player < at.match.players; ++player) {
            const double chance = bots::FirstPlaceChance(at.match, board, player);
            EXPECT_GE(chance, 0.0);
            EXPECT_LE(chance, 1.0);
            if (!at.match.IsWinner(player)) sum += chance;
        }
        EXPECT_NEAR(sum, 1.0, 1e-9);
    }

    const bots::SearchBoard& board = boards[4];
    MatchRecord match = MatchRecord::Start(4);
    match.turn = 1;
    match.pieces[0][0] = 20;
    match.pieces[2] = {10, YARD, YARD, YARD};  // player 2's local 10 is cell 36
    const double safe = bots::FirstPlaceChance(match, board, 0);
    match.pieces[2][0] = 42;  // cell 16, four behind player 0's piece
    EXPECT_LT(bots::FirstPlaceChance(match, board, 0), safe);

    match.winners[0] = 3;
    match.winnerCount = 1;
    match.pieces[3] = {FINISH, FINISH, FINISH, FINISH};
    EXPECT_EQ(bots::FirstPlaceChance(match, board, 3), 1.0) << "nothing left to win";
}

// The search plays the rules' own turns, with no check after them: the same matches, turn
// by turn, as with every rule checked after every turn, and none ever broken.
TEST(Playouts, PlayTheSameMatchesWithoutTheCheckAsWithIt) {
    for (const int players : {2, 3, 4}) {
        const rules::MatchRoutes routes = KernelRoutes(players);
        const bots::SearchBoard board(routes);
        for (std::uint64_t seed = 0; seed < 40; ++seed) {
            platform::SeededRandom unchecked(seed);
            platform::SeededRandom checked(seed);
            MatchRecord fast = MatchRecord::Start(players);
            rules::CellOccupancy fastCells;
            MatchRecord sound = MatchRecord::Start(players);
            while (!rules::IsGameOver(sound)) {
                // The plain turn: its occupancy made afresh from the record every turn.
                rules::CellOccupancy afresh(sound, routes);
                const rules::TurnRecord turn = rules::PlayTurn(
                    sound, afresh, routes, checked,
                    [&](const MatchRecord& now, int player, int value, rules::PieceSet movable) {
                        return bots::QuickChoice(now, rules::CellOccupancy(now, routes), board,
                                                 player, value, movable);
                    });
                ASSERT_EQ(rules::FindRuleBreach(sound), std::nullopt);
                ASSERT_EQ(bots::PlayoutTurn(fast, fastCells, board, unchecked), turn);
                ASSERT_EQ(fast, sound);
                ASSERT_EQ(fastCells, rules::CellOccupancy(sound, routes));
            }
        }
    }
}

// Moves whose worth any player sees, each where the game's rule errs: Hard and Expert take
// them. (Fleeing a threat is not among them: which of two moves is better then takes whole
// matches played out to tell, and often neither is.) The test board's cells: player 0 walks
// from cell 0, player 1 of two from cell 26.
TEST(SearchLevels, TakeTheMoveThatPlainlyPays) {
    const struct {
        const char* name;
        std::array<int, 4> mine;
        std::array<int, 4> theirs;
        int value;
        int piece;
    } cases[] = {
        // The rule takes piece 0 onto the star cell 34; piece 1 captures on cell 14.
        {"a capture before a safe cell", {30, 10, YARD, YARD}, {40, YARD, YARD, YARD}, 4, 1},
        // The rule brings piece 0 out of the yard; piece 2 captures on cell 16.
        {"a capture before leaving the yard", {YARD, YARD, 10, YARD}, {42, YARD, YARD, YARD}, 6,
         2},
    };
    const rules::MatchRoutes routes = KernelRoutes(2);
    for (const BotLevel level : {BotLevel::Hard, BotLevel::Expert}) {
        const auto computer = bots::MakeComputerPlayer(level, routes, 1, bots::SearchBudget{3000});
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << LEVEL_WORDS.WordOf(level) << ": " << c.name);
            MatchRecord match = MatchRecord::Start(2);
            match.pieces[0] = c.mine;
            match.pieces[1] = c.theirs;
            const rules::PieceSet movable = rules::MovablePieces(match, 0, c.value);
            EXPECT_EQ(computer->ChoosePiece(match, rules::CellOccupancy(match, routes), 0, c.value,
                                            movable),
                      c.piece);
        }
    }
}

}  // namespace
}  // namespace ludo::coretest
