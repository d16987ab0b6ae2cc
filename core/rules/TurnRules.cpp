#include "core/rules/TurnRules.h"

#include <cassert>

namespace ludo::rules {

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

}  // namespace ludo::rules
