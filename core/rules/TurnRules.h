#pragma once

#include <cassert>

#include "core/rules/MatchRecord.h"

namespace ludo::rules {

// Every piece of the player is at `local`.
inline bool AllAt(const MatchRecord& match, int player, int local) {
    if (!match.InPlay(player)) return false;
    for (const int at : match.pieces[player])
        if (at != local) return false;
    return true;
}
// Every piece of the player is in its yard.
inline bool AllInYard(const MatchRecord& match, int player) { return AllAt(match, player, YARD); }
// Every piece of the player is on the finish.
inline bool HasFinished(const MatchRecord& match, int player) {
    return AllAt(match, player, FINISH);
}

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
inline TurnChange ChangeOfTurn(const MatchRecord& match) {
    if (match.extraTurn && !match.IsWinner(match.turn)) return {match.turn, false};
    // Two players sit opposite: the turn simply goes across.
    if (match.players == 2) return {match.turn == 0 ? 1 : 0, true};
    return {NextUnfinished(match, match.turn), true};
}
// The flag is spent either way; a turn that passes ends the six run.
inline void ApplyTurnChange(MatchRecord& match, TurnChange change) {
    match.extraTurn = false;
    if (!change.passes) return;
    match.sixRun = 0;
    match.turn = change.next;
}

// The player has just brought the last piece home and is not ranked yet.
inline bool IsNewWinner(const MatchRecord& match, int player) {
    return HasFinished(match, player) && !match.IsWinner(player);
}
inline void RecordWinner(MatchRecord& match, int player) {
    assert(match.winnerCount < MAX_PLAYERS);
    match.winners[match.winnerCount++] = player;
}
// Every player but one is ranked.
inline bool IsGameOver(const MatchRecord& match) {
    return match.winnerCount >= match.players - 1;
}

}  // namespace ludo::rules
