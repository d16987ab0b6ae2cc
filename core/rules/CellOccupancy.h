#pragma once

#include <array>

#include "core/rules/MatchRecord.h"
#include "core/rules/MatchRoutes.h"
#include "core/rules/PieceSet.h"

namespace ludo::rules {

// Which pieces stand on each cell of a match's routes, by the cell's slot: the index beside a
// record that tells who is on a cell in one read, as a capture and the bot's capture test ask.
// The moves that take it keep it in step with the record; one made from a record is in step.
class CellOccupancy {
public:
    CellOccupancy() = default;
    // Every piece of `match` on the slot of its cell; pieces in the yard stand on none.
    CellOccupancy(const MatchRecord& match, const MatchRoutes& routes);

    PieceSet On(int slot) const { return pieces_[static_cast<std::size_t>(slot)]; }
    void Put(int slot, int player, int piece) {
        pieces_[static_cast<std::size_t>(slot)].Add(player, piece);
    }
    void Lift(int slot, int member) { pieces_[static_cast<std::size_t>(slot)].Remove(member); }

    friend bool operator==(const CellOccupancy&, const CellOccupancy&) = default;

private:
    std::array<PieceSet, MatchRoutes::MAX_SLOTS> pieces_{};
};

}  // namespace ludo::rules
