#pragma once

#include "core/bots/ComputerPlayer.h"
#include "platform/services/Random.h"

namespace ludo::bots {

// A player a child beats: it never misses a capture one tap away; otherwise it makes the
// game's bot move, but now and then a piece picked at random from its own source instead.
class EasyPlayer final : public ComputerPlayer {
public:
    EasyPlayer(const rules::MatchRoutes& routes, std::uint64_t seed)
        : routes_(routes), random_(seed) {}
    void Reseed(std::uint64_t seed) override { random_.Seed(seed); }

protected:
    int Choose(const rules::MatchRecord& match, const rules::CellOccupancy& cells, int player,
               int value, rules::PieceSet movable) override;

private:
    const rules::MatchRoutes& routes_;
    platform::SeededRandom random_;
};

}  // namespace ludo::bots
