/*
 * Scores each offered move by its landing index plus fixed weights and returns the highest. The
 * threats come from one Reach built on the match before the move, so an opponent's piece that the
 * move would capture still counts as a threat.
 */
#include "core/bots/QuickChoice.h"

#include "core/bots/Reach.h"
#include "core/rules/BotChoice.h"
#include "core/rules/MoveRules.h"

namespace ludo::bots {

namespace {

using rules::FINISH;
using rules::YARD;

// Each weighs as this many steps along the route.
constexpr int CAPTURE_WEIGHT = 1000;
constexpr int LEAVE_YARD_WEIGHT = 300;
constexpr int ESCAPE_WEIGHT = 200;
constexpr int DANGER_WEIGHT = 150;
constexpr int FINISH_WEIGHT = 125;
constexpr int SAFE_WEIGHT = 100;

}  // namespace

int QuickChoice(const rules::MatchRecord& match, const rules::CellOccupancy& cells,
                const SearchBoard& board, int player, int value, rules::PieceSet movable) {
    // A single piece needs no scoring, which saves building the Reach.
    if (movable.IsSingle()) return rules::PieceSet::PieceOf(movable.First());
    const Reach reach(match, board);
    const auto threatened = [&](int local) {
        return local != YARD && board.Exposed(player, local) &&
               reach.ByOthers(player, board.Routes().Slot(player, local));
    };
    int best = rules::NO_PIECE;
    int bestScore = 0;
    for (const int member : movable) {
        const int piece = rules::PieceSet::PieceOf(member);
        const int local = match.pieces[player][piece];
        const int landing = rules::LandingIndex(local, value);
        // For example, a capture that lands on index 24 within an opponent's reach scores 24 +
        // 1000 - 150 = 874, if the cell is not a safe one.
        int score = landing;
        if (local == YARD) score += LEAVE_YARD_WEIGHT;
        if (landing == FINISH) score += FINISH_WEIGHT;
        if (local != YARD && rules::CanCapture(cells, board.Routes(), player, local, value))
            score += CAPTURE_WEIGHT;
        if (board.Routes().IsSafe(player, landing)) score += SAFE_WEIGHT;
        const bool landsThreatened = threatened(landing);
        if (threatened(local) && !landsThreatened) score += ESCAPE_WEIGHT;
        if (landsThreatened) score -= DANGER_WEIGHT;
        // Scores can be negative, as 5 - 150 = -145, so the first move is recognised by NO_PIECE
        // and not by its score. Ties keep the earlier piece.
        if (best == rules::NO_PIECE || score > bestScore) {
            bestScore = score;
            best = piece;
        }
    }
    return best;
}

}  // namespace ludo::bots
