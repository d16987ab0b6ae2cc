#include "app/sim/KernelTable.h"

#include <array>

#include "app/sim/MatchSeed.h"
#include "core/rules/BoardCells.h"
#include "core/rules/Consistency.h"
#include "core/rules/TurnRules.h"

namespace ludo {

KernelTable::KernelTable(const BoardData& board, std::uint64_t runSeed)
    : routes_(board.routes, rules::SAFE_CELLS), players_(board.playerCount), runSeed_(runSeed) {}

const PlayedMatch& KernelTable::Play(std::uint64_t matchIndex) {
    random_.Seed(MatchSeed(runSeed_, matchIndex));
    played_.Begin(players_, keepTurns_);
    rules::MatchRecord match = rules::MatchRecord::Start(players_);
    rules::CellOccupancy cells;  // a match starts with every piece in its yard, on no cell
    dice_ = {};
    while (!rules::IsGameOver(match)) {
        if (!played_.Add(rules::PlayBotTurn(match, cells, routes_, random_, &dice_)))
            return played_;
        if (const auto breach = rules::FindRuleBreach(match)) {
            played_.Fail(*breach);
            return played_;
        }
    }
    // The ranked players, then the one left.
    std::array<int, rules::MAX_PLAYERS> order{};
    std::copy(match.Winners().begin(), match.Winners().end(), order.begin());
    for (int player = 0; player < players_; ++player)
        if (!match.IsWinner(player)) order[static_cast<std::size_t>(match.winnerCount)] = player;
    played_.Finish(std::span<const int>(order).first(static_cast<std::size_t>(players_)));
    played_.CountDice(dice_);
    return played_;
}

}  // namespace ludo
