#include "core/rules/BotTurn.h"

#include "core/rules/BotChoice.h"
#include "core/rules/DiceRules.h"
#include "core/rules/MoveRules.h"
#include "core/rules/TurnRules.h"

namespace ludo::rules {

TurnRecord PlayBotTurn(MatchRecord& match, const MatchRoutes& routes, platform::Random& random,
                       MatchDice* dice) {
    CellOccupancy cells(match, routes);
    return PlayBotTurn(match, cells, routes, random, dice);
}

TurnRecord PlayBotTurn(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
                       platform::Random& random, MatchDice* dice) {
    TurnRecord turn;
    turn.player = match.turn;
    const DieRoll roll = RollDie(match, turn.player, random);
    ApplyRoll(match, roll);
    if (dice != nullptr) (*dice)[static_cast<std::size_t>(turn.player)].Count(roll);
    turn.value = roll.value;

    const PieceSet movable = MovablePieces(match, turn.player, roll.value);
    if (!movable.Empty()) {
        turn.piece = BotChoice(match, cells, routes, turn.player, roll.value, movable);
        const MoveOutcome move =
            ApplyMove(match, cells, routes, turn.player, turn.piece, roll.value);
        turn.captures = move.captured.Count();
        // A capture ends the turn for a captured player, who has just lost a piece: only a
        // move that captures nothing can rank its mover.
        if (move.captured.Empty() && IsNewWinner(match, turn.player)) {
            RecordWinner(match, turn.player);
            turn.winner = turn.player;
        }
        if (IsGameOver(match)) return turn;
    }
    ApplyTurnChange(match, ChangeOfTurn(match));
    return turn;
}

}  // namespace ludo::rules
