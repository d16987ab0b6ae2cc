#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/rules/MatchRecord.h"
#include "core/rules/MatchRoutes.h"

namespace ludo::rules {

// Where the game's pieces stand, by player and piece: the cell of each, -1 in the yard.
using PieceCells = std::array<std::array<int, PIECES_PER_PLAYER>, MAX_PLAYERS>;

// The rules' invariants of a match between two turns:
// - 2 to 4 players, every piece of theirs from YARD to FINISH, every other piece in its yard;
// - the six run not negative;
// - the ranked players in the match, each once, each with every piece on the finish, at most
//   all but one of them; every player with every piece on the finish ranked;
// - the turn on a player of the match who has not finished, unless the match is over.
// Whether `match` keeps them all, in one pass over the record that builds no words.
bool IsSound(const MatchRecord& match);
// The same, and every piece on its route's cell of its local index, or in its yard on none.
bool IsSound(const MatchRecord& match, const MatchRoutes& routes, const PieceCells& cells);

// The first invariant `match` breaks, in words, looking at them one by one in the order above;
// nothing when it keeps them all.
std::optional<std::string> NameRuleBreach(const MatchRecord& match);
std::optional<std::string> NameRuleBreach(const MatchRecord& match, const MatchRoutes& routes,
                                          const PieceCells& cells);

// The first invariant broken, named, or nothing: a match that keeps them, as nearly every
// match does, is only asked IsSound.
inline std::optional<std::string> FindRuleBreach(const MatchRecord& match) {
    if (IsSound(match)) return std::nullopt;
    return NameRuleBreach(match);
}
inline std::optional<std::string> FindRuleBreach(const MatchRecord& match,
                                                 const MatchRoutes& routes,
                                                 const PieceCells& cells) {
    if (IsSound(match, routes, cells)) return std::nullopt;
    return NameRuleBreach(match, routes, cells);
}

// Unsigned, so that no local index overflows on its way.
constexpr bool IsLocalIndex(int local) {
    return static_cast<unsigned>(local) - static_cast<unsigned>(YARD) <=
           static_cast<unsigned>(FINISH - YARD);
}
// Why `local`, which is not IsLocalIndex, cannot be the local index of that piece.
std::string LocalIndexFault(int player, int piece, int local);

}  // namespace ludo::rules
