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

// The end of the turn of the player to move, its move made or passed: the player ranked if it
// has just brought its last piece home, then the next turn unless the match is over. Returns
// the player ranked, or NO_PLAYER. (A move that captures never ranks its mover: the mover's
// piece stands on the track.)
inline int EndTurn(MatchRecord& match) {
    int ranked = NO_PLAYER;
    if (IsNewWinner(match, match.turn)) {
        RecordWinner(match, match.turn);
        ranked = match.turn;
    }
    if (!IsGameOver(match)) ApplyTurnChange(match, ChangeOfTurn(match));
    return ranked;
}

// The rest of the turn of `turn.player`, whose roll of `turn.value` is applied: the move of
// `turn.piece` (none when no piece could move) and its captures, then the end of the turn.
// Fills in the captures and the winner, and keeps `cells`, which must be in step with
// `match`, in step.
inline void CompleteTurn(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
                         TurnRecord& turn) {
    if (turn.piece != NO_PIECE)
        turn.captures =
            ApplyMove(match, cells, routes, turn.player, turn.piece, turn.value).captured.Count();
    turn.winner = EndTurn(match);
}

// The rest of the turn of the player to move once its roll of `value` is applied: the choice
// of `choose(match, player, value, movable)` (a piece of `movable`, which is not empty;
// `cells` is in step with the match when it is asked), the move, the end of the turn.
template <class ChoosePiece>
TurnRecord FinishTurn(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
                      int value, ChoosePiece&& choose) {
    TurnRecord turn;
    turn.player = match.turn;
    turn.value = value;
    const PieceSet movable = MovablePieces(match, turn.player, value);
    if (!movable.Empty()) turn.piece = choose(std::as_const(match), turn.player, value, movable);
    CompleteTurn(match, cells, routes, turn);
    return turn;
}

// Plays the turn of the player to move as the game does from the roll to the change of
// turn: the roll under the six rules, then FinishTurn. Draws from `random` exactly as the
// game's own roll does (a wanted face as the testing hook gives it), and counts the roll into
// the roller's entry of `dice` when given.
template <class ChoosePiece>
TurnRecord PlayTurn(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
                    platform::Random& random, ChoosePiece&& choose, MatchDice* dice = nullptr,
                    WantedFace wanted = {}) {
    const DieRoll roll = RollDie(match, match.turn, random, wanted);
    ApplyRoll(match, roll);
    if (dice != nullptr) (*dice)[static_cast<std::size_t>(match.turn)].Count(roll);
    return FinishTurn(match, cells, routes, roll.value, std::forward<ChoosePiece>(choose));
}

// The turn of a player of the game's one bot rule, BotChoice.
TurnRecord PlayBotTurn(MatchRecord& match, const MatchRoutes& routes, platform::Random& random,
                       MatchDice* dice = nullptr, WantedFace wanted = {});
// The same, keeping `cells`, which must be in step with `match`, in step: a driver that plays
// turn after turn keeps the occupancy beside its record rather than making it every turn.
TurnRecord PlayBotTurn(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
                       platform::Random& random, MatchDice* dice = nullptr,
                       WantedFace wanted = {});

// Where the turn of the player to move stands.
struct TurnUnderWay {
    enum class Step {
        Start,   // its roll is still to come
        Rolled,  // rolled `value`, the move still to be made
        Moved,   // moved or passed: the end of the turn is to come
    } step = Step::Start;
    int value = 0;
};

// The rest of a match decided at once, every player still in it a bot choosing by `choose`
// (as FinishTurn's): the turn under way finished, then turn after turn until all but one have
// finished, `cells` kept in step. The same draws from `random`, in the same order, as playing
// the match out would take; `wanted` is the testing hook's face for the next roll.
template <class ChoosePiece>
void PlayOut(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
             platform::Random& random, TurnUnderWay turn, ChoosePiece&& choose,
             MatchDice* dice = nullptr, WantedFace wanted = {}) {
    if (IsGameOver(match)) return;
    if (turn.step == TurnUnderWay::Step::Rolled) FinishTurn(match, cells, routes, turn.value, choose);
    if (turn.step == TurnUnderWay::Step::Moved) EndTurn(match);
    for (bool first = true; !IsGameOver(match); first = false)
        PlayTurn(match, cells, routes, random, choose, dice, first ? wanted : WantedFace{});
}
// The same, every player choosing by BotChoice.
void PlayOut(MatchRecord& match, const MatchRoutes& routes, platform::Random& random,
             TurnUnderWay turn, MatchDice* dice = nullptr, WantedFace wanted = {});

}  // namespace ludo::rules
