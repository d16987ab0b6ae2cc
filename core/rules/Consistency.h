#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/rules/MatchRecord.h"
#include "core/rules/MatchRoutes.h"

namespace ludo::rules {

// Where the game's pieces stand, by player and piece: the cell of each, -1 in the yard.
using PieceCells = std::array<std::array<int, PIECES_PER_PLAYER>, MAX_PLAYERS>;

// The rules' invariants of a match between two turns, and the first one `match` breaks, in
// words; nothing when it keeps them all:
// - 2 to 4 players, every piece of theirs from YARD to FINISH, every other piece in its yard;
// - the six run not negative;
// - the ranked players in the match, each once, each with every piece on the finish, at most
//   all but one of them; every player with every piece on the finish ranked;
// - the turn on a player of the match who has not finished, unless the match is over.
std::optional<std::string> FindRuleBreach(const MatchRecord& match);
// The same, and every piece on its route's cell of its local index, or in its yard on none.
std::optional<std::string> FindRuleBreach(const MatchRecord& match, const MatchRoutes& routes,
                                          const PieceCells& cells);

constexpr bool IsLocalIndex(int local) {
    return static_cast<unsigned>(local - YARD) <= static_cast<unsigned>(FINISH - YARD);
}
// Why `local`, which is not IsLocalIndex, cannot be the local index of that piece.
std::string LocalIndexFault(int player, int piece, int local);

}  // namespace ludo::rules
