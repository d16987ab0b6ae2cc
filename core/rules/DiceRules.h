#pragma once

#include <limits>
#include <optional>

#include "core/rules/MatchRecord.h"
#include "platform/services/Random.h"

namespace ludo::rules {

// The testing hook: the face the next roll is to show.
struct WantedFace {
    bool wanted = false;
    int face = 0;
};

// One roll and what it does to the six run and the extra-turn flag.
struct DieRoll {
    int value = 0;           // what the die shows and the piece moves by, 1 to 6
    bool countsSix = false;  // a six was rolled or given: the run grows by one
    bool extraTurn = false;  // the flag after the roll
    bool wantedRefused = false;  // the wanted face is none a die shows; the drawn value stands
    // How the value came about, for the dice's tally.
    int drawn = 0;           // the die's first draw, 1 to 6
    bool forced = false;     // every piece in the yard made it a six
    bool redrawn = false;    // a six not granted, drawn again from 1 to 5
    bool wantedSet = false;  // the testing hook set the value
};

// Rolls for `player` under the six rules. Draws [1, 7) and, on a six that is not granted,
// [1, 6), in that order, from `random`. A player with every piece in the yard always rolls a
// six, and from the third six of a run on a six is not granted: it becomes 1 to 5, leaving
// the flag as it was. A wanted face replaces the value only; the run and the flag stand as
// rolled.
DieRoll RollDie(const MatchRecord& match, int player, platform::Random& random,
                WantedFace wanted = {});

// The roll RollDie makes when the die shows `value`, for a die drawn elsewhere (an online
// match's server): what it does to the six run and the flag, and how it came about for the
// tally. `redrawn` says the die drew a six the rules did not grant, which the value alone
// cannot tell. A forced six's own first draw is not known, and counts as no free draw anyway;
// it is given as 6. Nothing when no roll of the rules shows that now.
std::optional<DieRoll> RollShowing(const MatchRecord& match, int player, int value, bool redrawn);

// The run is only ever compared with a few sixes, so a count that stands at the largest int,
// as a record may give it, stays there.
inline void ApplyRoll(MatchRecord& match, const DieRoll& roll) {
    if (roll.countsSix && match.sixRun < std::numeric_limits<int>::max()) ++match.sixRun;
    match.extraTurn = roll.extraTurn;
}

}  // namespace ludo::rules
