#pragma once

#include <optional>
#include <string>

#include "core/rules/MatchRecord.h"
#include "core/rules/MatchRoutes.h"

namespace ludo::rules {

// What holds of a match as a turn starts, before its roll, beyond the invariants between
// turns (FindRuleBreach, checked first); the first fault `match` has, in words, or nothing:
// - the match is not over;
// - the extra-turn flag is clear: every change of turn spends it;
// - the six run is at most SixRunAtATurnStart;
// - with the board's routes: the pieces that walked onto a cell that is not safe are of one
//   player (a walk's end captures every other player's piece there; only a piece leaving its
//   yard for its route's first cell captures nothing).
// A save is taken up at a turn's start, so this is what a save the game wrote keeps.
std::optional<std::string> FindTurnStartBreach(const MatchRecord& match);
std::optional<std::string> FindTurnStartBreach(const MatchRecord& match,
                                               const MatchRoutes& routes);

// The longest six run the player to move can have as a turn starts. The first two sixes of a
// run earn its next turns; every later turn of the run was earned by a capture or a piece
// reaching the finish, and while the run lasts no opponent moves, so no captured piece leaves
// its yard and no finished piece comes back: at most 2, plus the mover's pieces on the finish,
// plus the other players' pieces in their yards.
int SixRunAtATurnStart(const MatchRecord& match);

}  // namespace ludo::rules
