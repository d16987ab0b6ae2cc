#pragma once

#include <array>
#include <cstdint>

#include "core/bots/SearchBoard.h"
#include "core/rules/MatchRecord.h"

namespace ludo::bots {

// Where every player's pieces can land on exposed spots by one roll, and by which faces:
// what threatens a piece, gathered once for all the pieces of a match.
class Reach {
public:
    Reach(const rules::MatchRecord& match, const SearchBoard& board);

    // The faces, bit f for face f, by which pieces of `player` land on the spot.
    unsigned Faces(int player, int spot) const { return faces_[player][spot]; }
    // Whether a piece of any player but `player` lands on the spot by one roll.
    bool ByOthers(int player, int spot) const {
        return (landers_[spot] & ~(1u << player)) != 0;
    }

private:
    std::array<std::array<std::uint8_t, SearchBoard::MAX_SPOTS>, rules::MAX_PLAYERS> faces_;
    std::array<std::uint8_t, SearchBoard::MAX_SPOTS> landers_;  // bit p for player p
};

}  // namespace ludo::bots
