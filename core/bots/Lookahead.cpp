/*
 * Values a match by recursion: each possible next roll is played on a copy, and the values found
 * are added up, weighted by their chances.
 */
#include "core/bots/Lookahead.h"

#include "core/bots/Evaluation.h"
#include "core/bots/Playout.h"
#include "core/bots/RollOutcomes.h"
#include "core/rules/TurnRules.h"

namespace ludo::bots {

double ExpectedChance(const rules::MatchRecord& match, const rules::CellOccupancy& cells,
                      const SearchBoard& board, int player, int turns, std::uint64_t& rolls) {
    if (turns == 0 || rules::IsGameOver(match)) return FirstPlaceChance(match, board, player);
    double expected = 0.0;
    for (const RollOutcome& outcome : NextRollOutcomes(match)) {
        rules::MatchRecord next = match;
        rules::CellOccupancy nextCells = cells;
        GivenDraws draws(outcome.first, outcome.second);
        PlayoutTurn(next, nextCells, board, draws);
        // Counts every turn at every depth: with 6 outcomes a turn, looking two turns ahead adds 6
        // + 36 = 42.
        ++rolls;
        expected +=
            outcome.chance * ExpectedChance(next, nextCells, board, player, turns - 1, rolls);
    }
    return expected;
}

}  // namespace ludo::bots
