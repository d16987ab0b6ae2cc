#include "core/rules/BotTurn.h"

#include "core/rules/BotChoice.h"
#include "core/rules/TurnRules.h"

namespace ludo::rules {

void CompleteTurn(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
                  TurnRecord& turn) {
    if (turn.piece != NO_PIECE) {
        const MoveOutcome move =
            ApplyMove(match, cells, routes, turn.player, turn.piece, turn.value);
        turn.captures = move.captured.Count();
        // A capture ends the turn for a captured player, who has just lost a piece: only a
        // move that captures nothing can rank its mover.
        if (move.captured.Empty() && IsNewWinner(match, turn.player)) {
            RecordWinner(match, turn.player);
            turn.winner = turn.player;
        }
        if (IsGameOver(match)) return;
    }
    ApplyTurnChange(match, ChangeOfTurn(match));
}

TurnRecord PlayBotTurn(MatchRecord& match, const MatchRoutes& routes, platform::Random& random,
                       MatchDice* dice) {
    CellOccupancy cells(match, routes);
    return PlayBotTurn(match, cells, routes, random, dice);
}

TurnRecord PlayBotTurn(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
                       platform::Random& random, MatchDice* dice) {
    return PlayTurn(
        match, cells, routes, random,
        [&](const MatchRecord& now, int player, int value, PieceSet movable) {
            return BotChoice(now, cells, routes, player, value, movable);
        },
        dice);
}

}  // namespace ludo::rules
