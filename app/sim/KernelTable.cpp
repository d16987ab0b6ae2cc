/*
 * Plays a run's matches on a match record, with one set of computer players kept from match to
 * match. Play seeds the dice and the players for the match index, has PlayTurn ask choose for a
 * piece until the game is over, and gathers the figures in played_. The rules count in players and
 * the figures in lineup entries; entryOf leads from one to the other. The returned reference is to
 * played_, so the next Play overwrites it.
 */
#include "app/sim/KernelTable.h"

#include "app/sim/MatchSeed.h"
#include "core/rules/BoardCells.h"
#include "core/rules/BotTurn.h"
#include "core/rules/Consistency.h"
#include "core/rules/TurnRules.h"

namespace ludo {

KernelTable::KernelTable(const BoardData& board, std::uint64_t runSeed, const Lineup& lineup)
    : routes_(board.routes, rules::SAFE_CELLS), players_(board.playerCount), runSeed_(runSeed),
      lineup_(lineup) {
    for (int entry = 0; entry < players_; ++entry)
        computers_[entry] = bots::MakeComputerPlayer(lineup_.LevelOf(entry), routes_, 0,
                                                     lineup_.budget);
}

const PlayedMatch& KernelTable::Play(std::uint64_t matchIndex) {
    // Reseeding makes the dice depend on the run's seed and the index alone, whatever this table
    // played before.
    random_.Seed(MatchSeed(runSeed_, matchIndex));
    played_.Begin(players_, keepTurns_);
    std::array<int, rules::MAX_PLAYERS> entryOf{};  // by player
    std::array<bots::ThinkingCost, rules::MAX_PLAYERS> thinking{};  // by entry
    for (int entry = 0; entry < players_; ++entry) {
        const int player = lineup_.PlayerOf(entry, matchIndex, players_);
        entryOf[player] = entry;
        computers_[entry]->Reseed(ComputerSeed(runSeed_, matchIndex, player));
        // The reading at the start, taken from the one at the end to leave this match's cost.
        thinking[entry] = computers_[entry]->Cost();
    }
    rules::MatchRecord match = rules::MatchRecord::Start(players_);
    rules::CellOccupancy cells;  // a match starts with every piece in its yard, on no cell
    const auto choose = [&](const rules::MatchRecord& now, int player, int value,
                            rules::PieceSet movable) {
        return computers_[entryOf[player]]->ChoosePiece(now, cells, player, value, movable);
    };
    dice_ = {};
    while (!rules::IsGameOver(match)) {
        // An early return leaves order, dice and thinking zeroed by Begin.
        if (!played_.Add(rules::PlayTurn(match, cells, routes_, random_, choose, &dice_)))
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
    // From players to entries: rotated with four players, match 5 shifts by 1, so entry 3 is
    // player 0 and player 0's place goes to entry 3.
    for (int& placed : order) placed = entryOf[placed];
    played_.Finish(std::span<const int>(order).first(static_cast<std::size_t>(players_)));
    played_.CountDice(dice_);
    for (int entry = 0; entry < players_; ++entry)
        thinking[entry] = computers_[entry]->Cost() - thinking[entry];
    played_.CountThinking(std::span<const bots::ThinkingCost>(thinking).first(players_));
    return played_;
}

}  // namespace ludo
