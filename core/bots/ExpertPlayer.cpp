#include "core/bots/ExpertPlayer.h"

#include <algorithm>
#include <array>

#include "core/bots/DistinctMoves.h"
#include "core/bots/Evaluation.h"
#include "core/bots/Lookahead.h"
#include "core/bots/Playout.h"
#include "core/rules/BotTurn.h"
#include "core/rules/TurnRules.h"
#include "platform/services/SplitMix64.h"

namespace ludo::bots {

namespace {

// The turns the Expert looks ahead after its move, every roll of each.
constexpr int LOOK_TURNS = 3;
// The turns of a playout, after which the match reached is valued.
constexpr int PLAYOUT_TURNS = 16;
// How much the look ahead weighs in a move's worth beside the playouts' average.
constexpr double LOOK_SHARE = 0.5;

}  // namespace

int ExpertPlayer::Choose(const rules::MatchRecord& match, const rules::CellOccupancy& cells,
                         int player, int value, rules::PieceSet movable) {
    struct Move {
        int piece = rules::NO_PIECE;
        rules::MatchRecord after;
        rules::CellOccupancy afterCells;
        double looked = 0.0;   // the look ahead's chance
        double playedOut = 0.0;  // the sum of the playouts' chances
    };
    std::array<Move, rules::PIECES_PER_PLAYER> moves{};
    int count = 0;
    std::uint64_t rolls = 0;
    for (const int member : DistinctMoves(match, player, movable)) {
        Move& move = moves[static_cast<std::size_t>(count++)];
        move.piece = rules::PieceSet::PieceOf(member);
        move.after = match;
        move.afterCells = cells;
        rules::TurnRecord turn{player, value, move.piece};
        rules::CompleteTurn(move.after, move.afterCells, board_.Routes(), turn);
        move.looked =
            ExpectedChance(move.after, move.afterCells, board_, player, LOOK_TURNS, rolls);
    }
    // What the look ahead left of the budget, shared out evenly: every move played out on
    // the same dice, so they differ by what they do, not by their luck.
    const auto left = static_cast<std::int64_t>(budget_.simulatedRolls) -
                      static_cast<std::int64_t>(rolls);
    const std::int64_t playouts = std::max<std::int64_t>(1, left / (count * PLAYOUT_TURNS));
    const std::uint64_t dice = random_.Next();
    platform::SeededRandom playoutDice(0);
    for (std::int64_t playout = 0; playout < playouts; ++playout) {
        const std::uint64_t seed = platform::SplitMix64(dice + static_cast<std::uint64_t>(playout));
        for (int k = 0; k < count; ++k) {
            Move& move = moves[static_cast<std::size_t>(k)];
            rules::MatchRecord played = move.after;
            rules::CellOccupancy playedCells = move.afterCells;
            playoutDice.Seed(seed);
            for (int turn = 0; turn < PLAYOUT_TURNS && !rules::IsGameOver(played); ++turn, ++rolls)
                PlayoutTurn(played, playedCells, board_, playoutDice);
            move.playedOut += FirstPlaceChance(played, board_, player);
        }
    }
    CountSimulatedRolls(rolls);
    const auto worth = [playouts](const Move& move) {
        return LOOK_SHARE * move.looked +
               (1.0 - LOOK_SHARE) * move.playedOut / static_cast<double>(playouts);
    };
    const Move* best = std::max_element(
        moves.begin(), moves.begin() + count,
        [&](const Move& a, const Move& b) { return worth(a) < worth(b); });
    return best->piece;
}

}  // namespace ludo::bots
