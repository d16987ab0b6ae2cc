/*
 * Plays each distinct move on its own copy of the match and keeps the one with the best
 * ExpectedChance. It draws no random numbers, so the same match and roll give the same piece, and
 * Reseed has nothing to do.
 */
#include "core/bots/HardPlayer.h"

#include "core/bots/DistinctMoves.h"
#include "core/bots/Lookahead.h"
#include "core/rules/BotTurn.h"

namespace ludo::bots {

namespace {

// The turns the Hard player looks ahead after its move, every roll of each.
constexpr int LOOK_TURNS = 2;

}  // namespace

int HardPlayer::Choose(const rules::MatchRecord& match, const rules::CellOccupancy& cells,
                       int player, int value, rules::PieceSet movable) {
    int best = rules::NO_PIECE;
    // Below any real chance, so the first move is taken even when it is worth 0; on a tie the
    // earlier move stays.
    double bestChance = -1.0;
    std::uint64_t rolls = 0;
    for (const int member : DistinctMoves(match, player, movable)) {
        rules::MatchRecord after = match;
        rules::CellOccupancy afterCells = cells;
        rules::TurnRecord turn{player, value, rules::PieceSet::PieceOf(member)};
        rules::CompleteTurn(after, afterCells, board_.Routes(), turn);
        const double chance = ExpectedChance(after, afterCells, board_, player, LOOK_TURNS, rolls);
        if (chance > bestChance) {
            bestChance = chance;
            best = turn.piece;
        }
    }
    CountSimulatedRolls(rolls);
    return best;
}

}  // namespace ludo::bots
