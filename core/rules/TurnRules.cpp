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

}  // namespace ludo::rules
