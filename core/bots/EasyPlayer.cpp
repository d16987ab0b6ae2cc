/*
 * Picks a piece in order of preference: the first capture found, then by a percentage draw either
 * the game's bot rule or a random piece. A capture returns before any draw, so the random source
 * advances only on the other decisions.
 */
#include "core/bots/EasyPlayer.h"

#include "core/bots/DistinctMoves.h"
#include "core/rules/BotChoice.h"

namespace ludo::bots {

namespace {

// How often, in percent, the Easy player makes the game's bot move rather than a random one.
constexpr int RULE_MOVES_PERCENT = 60;

}  // namespace

int EasyPlayer::Choose(const rules::MatchRecord& match, const rules::CellOccupancy& cells,
                       int player, int value, rules::PieceSet movable) {
    const rules::PieceSet distinct = DistinctMoves(match, player, movable);
    for (const int member : distinct) {
        const int piece = rules::PieceSet::PieceOf(member);
        const int local = match.pieces[player][piece];
        if (local != rules::YARD && rules::CanCapture(cells, routes_, player, local, value))
            return piece;
    }
    if (random_.Range(0, 100) < RULE_MOVES_PERCENT)
        return rules::BotChoice(match, cells, routes_, player, value, movable);
    // Drawn over distinct moves, so three pieces on one index count once. The loop counts down: a
    // pick of 1 passes the first and takes the second.
    int pick = random_.Range(0, distinct.Count());
    for (const int member : distinct)
        if (pick-- == 0) return rules::PieceSet::PieceOf(member);
    return rules::PieceSet::PieceOf(distinct.First());
}

}  // namespace ludo::bots
