#pragma once

#include <utility>

#include "core/rules/CellOccupancy.h"
#include "core/rules/DiceRules.h"
#include "core/rules/DiceTally.h"
#include "core/rules/MatchRecord.h"
#include "core/rules/MatchRoutes.h"
#include "core/rules/MoveRules.h"
#include "core/rules/PieceSet.h"
#include "core/rules/TurnRules.h"
#include "platform/services/Random.h"

namespace ludo::rules {

// What one turn did: who rolled what, which piece moved by it, and what followed.
struct TurnRecord {
    int player = 0;
    int value = 0;
    int piece = NO_PIECE;     // none when no piece could move
    int captures = 0;
    int winner = NO_PLAYER;   // the player ranked by this turn

    friend bool operator==(const TurnRecord&, const TurnRecord&) = default;
};

// The rest of the turn of `turn.player`, whose roll of `turn.value` is applied: the move of
// `turn.piece` (none when no piece could move) and its captures, the ranking of a player who
// has finished, and then, unless the match is over, the next turn. Fills in the captures and
// the winner, and keeps `cells`, which must be in step with `match`, in step.
inline void CompleteTurn(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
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

// Plays the turn of the player to move as the game does from the roll to the change of
// turn: the roll under the six rules, the choice of `choose(match, player, value, movable)`
// (a piece of `movable`, which is not empty; `cells` is in step with the match when it is
// asked) and the rest of the turn. Draws from `random` exactly as the game's own roll does,
// and counts the roll into the roller's entry of `dice` when given.
template <class ChoosePiece>
TurnRecord PlayTurn(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
                    platform::Random& random, ChoosePiece&& choose, MatchDice* dice = nullptr) {
    TurnRecord turn;
    turn.player = match.turn;
    const DieRoll roll = RollDie(match, turn.player, random);
    ApplyRoll(match, roll);
    if (dice != nullptr) (*dice)[static_cast<std::size_t>(turn.player)].Count(roll);
    turn.value = roll.value;
    const PieceSet movable = MovablePieces(match, turn.player, roll.value);
    if (!movable.Empty())
        turn.piece = choose(std::as_const(match), turn.player, roll.value, movable);
    CompleteTurn(match, cells, routes, turn);
    return turn;
}

// The turn of a player of the game's one bot rule, BotChoice.
TurnRecord PlayBotTurn(MatchRecord& match, const MatchRoutes& routes, platform::Random& random,
                       MatchDice* dice = nullptr);
// The same, keeping `cells`, which must be in step with `match`, in step: a driver that plays
// turn after turn keeps the occupancy beside its record rather than making it every turn.
TurnRecord PlayBotTurn(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
                       platform::Random& random, MatchDice* dice = nullptr);

}  // namespace ludo::rules
