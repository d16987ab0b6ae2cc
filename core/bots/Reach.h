#pragma once

#include <array>
#include <cstdint>

#include "core/bots/SearchBoard.h"
#include "core/rules/MatchRecord.h"

namespace ludo::bots {

// Where every player's pieces can land by one roll on a cell a piece can be captured on, and
// by which faces, by the cell's slot: what threatens a piece, gathered once for all the
// pieces of a match.
class Reach {
public:
    Reach(const rules::MatchRecord& match, const SearchBoard& board);

    // The faces, bit f for face f, by which pieces of `player` land on the slot.
    unsigned Faces(int player, int slot) const { return faces_[player][slot]; }
    // Whether a piece of any player but `player` lands on the slot by one roll.
    bool ByOthers(int player, int slot) const {
        return (landers_[slot] & ~(1u << player)) != 0;
    }

private:
    static constexpr int SLOTS = rules::MatchRoutes::MAX_SLOTS;
    std::array<std::array<std::uint8_t, SLOTS>, rules::MAX_PLAYERS> faces_;
    std::array<std::uint8_t, SLOTS> landers_;  // bit p for player p
};

}  // namespace ludo::bots
