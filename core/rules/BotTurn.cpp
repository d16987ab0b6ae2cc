#include "core/rules/BotTurn.h"

#include "core/rules/BotChoice.h"
#include "core/rules/TurnRules.h"

namespace ludo::rules {

void CompleteTurn(MatchRecord& match, const MatchRoutes& routes, TurnRecord& turn) {
    if (turn.piece != NO_PIECE) {
        const MoveOutcome move = ApplyMove(match, routes, turn.player, turn.piece, turn.value);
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
    return PlayTurn(
        match, routes, random,
        [&routes](const MatchRecord& now, int player, int value, PieceSet movable) {
            return BotChoice(now, routes, player, value, movable);
        },
        dice);
}

}  // namespace ludo::rules
