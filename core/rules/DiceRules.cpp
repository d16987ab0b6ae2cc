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

std::optional<DieRoll> RollShowing(const MatchRecord& match, int player, int value, bool redrawn) {
    if (!IsDieFace(value)) return std::nullopt;
    DieRoll roll;
    roll.value = value;
    roll.extraTurn = match.extraTurn;
    roll.forced = AllInYard(match, player);
    const bool sixDrawn = redrawn || roll.forced || value == 6;
    const bool denied = match.sixRun >= SIXES_BEFORE_DENIAL - 1;
    // A six is drawn again exactly when it is denied, and never shows as a six then; a forced
    // six that stands shows as one.
    if (sixDrawn && denied != redrawn) return std::nullopt;
    if (redrawn ? value == 6 : roll.forced && value != 6) return std::nullopt;
    roll.drawn = sixDrawn ? 6 : value;
    roll.countsSix = sixDrawn;
    roll.redrawn = redrawn;
    if (!redrawn) roll.extraTurn = sixDrawn;
    return roll;
}

}  // namespace ludo::rules
