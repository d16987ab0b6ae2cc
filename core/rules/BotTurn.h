#pragma once

#include "core/rules/CellOccupancy.h"
#include "core/rules/DiceRules.h"
#include "core/rules/DiceTally.h"
#include "core/rules/MatchRecord.h"
#include "core/rules/MatchRoutes.h"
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

// Plays the turn of the player to move, the player a bot, as the game does from the roll to
// the change of turn: the roll under the six rules, the bot's choice, the move and its
// captures, the ranking of a player who has finished, and then, unless the match is over,
// the next turn. Draws from `random` exactly as the game's own roll does (a wanted face as the
// testing hook gives it), and counts the roll into the roller's entry of `dice` when given.
TurnRecord PlayBotTurn(MatchRecord& match, const MatchRoutes& routes, platform::Random& random,
                       MatchDice* dice = nullptr, WantedFace wanted = {});
// The same, keeping `cells`, which must be in step with `match`, in step: a driver that plays
// turn after turn keeps the occupancy beside its record rather than making it every turn.
TurnRecord PlayBotTurn(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
                       platform::Random& random, MatchDice* dice = nullptr,
                       WantedFace wanted = {});

// The rest of a bot's turn once its roll of `value` is made: the bot's choice and the move,
// then the end of the turn.
TurnRecord FinishBotTurn(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
                         int value);

// The end of the turn of the player to move, its move made or passed: the player ranked if it
// has just brought its last piece home, then the next turn unless the match is over. Returns
// the player ranked, or NO_PLAYER. (A move that captures never ranks its mover: the mover's
// piece stands on the track.)
int EndTurn(MatchRecord& match);

// Where the turn of the player to move stands.
struct TurnUnderWay {
    enum class Step {
        Start,   // its roll is still to come
        Rolled,  // rolled `value`, the move still to be made
        Moved,   // moved or passed: the end of the turn is to come
    } step = Step::Start;
    int value = 0;
};

// The rest of a match decided at once, every player still in it a bot: the turn under way
// finished, then turn after turn until all but one have finished. The same draws from
// `random`, in the same order, as playing the match out would take; `wanted` is the testing
// hook's face for the next roll.
void PlayOut(MatchRecord& match, const MatchRoutes& routes, platform::Random& random,
             TurnUnderWay turn, MatchDice* dice = nullptr, WantedFace wanted = {});

}  // namespace ludo::rules
