#pragma once

#include "core/rules/CellOccupancy.h"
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
// the next turn. Draws from `random` exactly as the game's own roll does, and counts the roll
// into the roller's entry of `dice` when given.
TurnRecord PlayBotTurn(MatchRecord& match, const MatchRoutes& routes, platform::Random& random,
                       MatchDice* dice = nullptr);
// The same, keeping `cells`, which must be in step with `match`, in step: a driver that plays
// turn after turn keeps the occupancy beside its record rather than making it every turn.
TurnRecord PlayBotTurn(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
                       platform::Random& random, MatchDice* dice = nullptr);

}  // namespace ludo::rules
