#include "core/rules/DiceRules.h"

#include "core/rules/TurnRules.h"

namespace ludo::rules {

namespace {

// The run of sixes that still earns another roll; from this many on a six is not granted.
constexpr int SIXES_BEFORE_DENIAL = 3;

// A wanted face of 0 or below would make every piece movable and send the bot's choice
// before the start of a route.
bool IsDieFace(int face) { return face >= 1 && face <= 6; }

}  // namespace

DieRoll RollDie(const MatchRecord& match, int player, platform::Random& random,
                WantedFace wanted) {
    DieRoll roll;
    roll.drawn = random.Range(1, 7);
    roll.value = roll.drawn;
    roll.extraTurn = match.extraTurn;
    if (AllInYard(match, player)) {
        roll.forced = true;
        roll.value = 6;
    }
    if (roll.value == 6) {
        roll.countsSix = true;
        if (match.sixRun < SIXES_BEFORE_DENIAL - 1) {
            roll.extraTurn = true;
        } else {
            roll.redrawn = true;
            roll.value = random.Range(1, 6);
        }
    } else {
        roll.extraTurn = false;
    }
    if (wanted.wanted) {
        if (IsDieFace(wanted.face)) {
            roll.value = wanted.face;
            roll.wantedSet = true;
        } else {
            roll.wantedRefused = true;
        }
    }
    return roll;
}

}  // namespace ludo::rules
