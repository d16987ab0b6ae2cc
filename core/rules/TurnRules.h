#pragma once

#include "core/rules/MatchRecord.h"

namespace ludo::rules {

// Every piece of the player is in its yard.
bool AllInYard(const MatchRecord& match, int player);
// Every piece of the player is on the finish.
bool HasFinished(const MatchRecord& match, int player);

// The player after `player` in turn order, round the table.
int NextPlayer(const MatchRecord& match, int player);
// The first player after `player` who has not finished. The match ends while one player is
// left, so a round always finds one.
int NextUnfinished(const MatchRecord& match, int player);

// Who plays when the turn ends: the same player when the extra-turn flag is set and the
// player has not been ranked, else the next one, who starts a new six run.
struct TurnChange {
    int next = 0;
    bool passes = false;  // the turn goes to another player
};
TurnChange ChangeOfTurn(const MatchRecord& match);
// The flag is spent either way; a turn that passes ends the six run.
void ApplyTurnChange(MatchRecord& match, TurnChange change);

// The player has just brought the last piece home and is not ranked yet.
bool IsNewWinner(const MatchRecord& match, int player);
void RecordWinner(MatchRecord& match, int player);
// Every player but one is ranked.
bool IsGameOver(const MatchRecord& match);

}  // namespace ludo::rules
