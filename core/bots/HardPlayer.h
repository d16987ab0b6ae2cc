#pragma once

#include "core/bots/ComputerPlayer.h"
#include "core/bots/SearchBoard.h"

namespace ludo::bots {

// A player that looks two turns ahead: each move it could make, valued over every roll of
// the next two turns, whoever plays them.
class HardPlayer final : public ComputerPlayer {
public:
    explicit HardPlayer(const rules::MatchRoutes& routes) : board_(routes) {}
    void Reseed(std::uint64_t) override {}

protected:
    int Choose(const rules::MatchRecord& match, const rules::CellOccupancy& cells, int player,
               int value, rules::PieceSet movable) override;

private:
    SearchBoard board_;
};

}  // namespace ludo::bots
