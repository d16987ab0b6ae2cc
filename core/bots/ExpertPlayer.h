#pragma once

#include "core/bots/ComputerPlayer.h"
#include "core/bots/SearchBoard.h"
#include "core/bots/SearchBudget.h"
#include "platform/services/Random.h"

namespace ludo::bots {

// A player that looks three turns ahead over every roll, then plays each move it could make
// out many times for a few more turns on dice of its own, every player moving by the quick
// choice, and takes the move the two together value best. The look ahead is done whatever
// the budget; the playouts take what it leaves of it.
class ExpertPlayer final : public ComputerPlayer {
public:
    ExpertPlayer(const rules::MatchRoutes& routes, std::uint64_t seed, SearchBudget budget)
        : board_(routes), random_(seed), budget_(budget) {}
    void Reseed(std::uint64_t seed) override { random_.Seed(seed); }

protected:
    int Choose(const rules::MatchRecord& match, const rules::CellOccupancy& cells, int player,
               int value, rules::PieceSet movable) override;

private:
    SearchBoard board_;
    platform::SeededRandom random_;
    SearchBudget budget_;
};

}  // namespace ludo::bots
