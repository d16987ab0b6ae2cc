/*
 * Holds what the levels share and builds the player for a level. ChoosePiece answers a choice
 * without alternatives itself and passes the others to the level's own Choose.
 */
#include "core/bots/ComputerPlayer.h"

#include <cassert>

#include "core/bots/DistinctMoves.h"
#include "core/bots/EasyPlayer.h"
#include "core/bots/ExpertPlayer.h"
#include "core/bots/HardPlayer.h"
#include "core/bots/NormalPlayer.h"

namespace ludo::bots {

int ComputerPlayer::ChoosePiece(const rules::MatchRecord& match,
                                const rules::CellOccupancy& cells, int player, int value,
                                rules::PieceSet movable) {
    assert(!movable.Empty());
    // Such moves stay out of the decision count, so RollsPerDecision averages over real choices
    // only, and they draw nothing from a player's random source.
    if (OneMove(match, player, movable))
        return rules::PieceSet::PieceOf(movable.First());
    ++cost_.decisions;
    return Choose(match, cells, player, value, movable);
}

std::unique_ptr<ComputerPlayer> MakeComputerPlayer(BotLevel level, const rules::MatchRoutes& routes,
                                                   std::uint64_t seed, SearchBudget budget) {
    switch (level) {
        case BotLevel::Easy: return std::make_unique<EasyPlayer>(routes, seed);
        case BotLevel::Hard: return std::make_unique<HardPlayer>(routes);
        case BotLevel::Expert: return std::make_unique<ExpertPlayer>(routes, seed, budget);
        // Leaves the switch for the return below, which also serves a value outside the enum.
        case BotLevel::Normal: break;
    }
    return std::make_unique<NormalPlayer>(routes);
}

}  // namespace ludo::bots
