#include "core/rules/TurnRules.h"

#include <algorithm>
#include <cassert>

namespace ludo::rules {

bool AllInYard(const MatchRecord& match, int player) {
    if (!match.InPlay(player)) return false;
    const auto& own = match.pieces[player];
    return std::all_of(own.begin(), own.end(), [](int local) { return local == YARD; });
}

bool HasFinished(const MatchRecord& match, int player) {
    if (!match.InPlay(player)) return false;
    const auto& own = match.pieces[player];
    return std::all_of(own.begin(), own.end(), [](int local) { return local == FINISH; });
}

int NextPlayer(const MatchRecord& match, int player) {
    return player + 1 == match.players ? 0 : player + 1;
}

int NextUnfinished(const MatchRecord& match, int player) {
    // The bound only keeps a broken state from looping forever.
    int next = NextPlayer(match, player);
    for (int tried = 1; tried < match.players && HasFinished(match, next); ++tried)
        next = NextPlayer(match, next);
    assert(!HasFinished(match, next));
    return next;
}

TurnChange ChangeOfTurn(const MatchRecord& match) {
    if (match.extraTurn && !match.IsWinner(match.turn)) return {match.turn, false};
    // Two players sit opposite: the turn simply goes across.
    if (match.players == 2) return {match.turn == 0 ? 1 : 0, true};
    return {NextUnfinished(match, match.turn), true};
}

void ApplyTurnChange(MatchRecord& match, TurnChange change) {
    match.extraTurn = false;
    if (!change.passes) return;
    match.sixRun = 0;
    match.turn = change.next;
}

bool IsNewWinner(const MatchRecord& match, int player) {
    return HasFinished(match, player) && !match.IsWinner(player);
}

void RecordWinner(MatchRecord& match, int player) {
    assert(match.winnerCount < MAX_PLAYERS);
    match.winners[match.winnerCount++] = player;
}

bool IsGameOver(const MatchRecord& match) { return match.winnerCount >= match.players - 1; }

}  // namespace ludo::rules
