/*
 * Hands the whole choice to BotChoice, with pieces on the same index left in, and simulates no
 * rolls, so its cost shows decisions only.
 */
#pragma once

#include "core/bots/ComputerPlayer.h"
#include "core/rules/BotChoice.h"

namespace ludo::bots {

// The game's one bot rule, as it always was: BotChoice.
class NormalPlayer final : public ComputerPlayer {
public:
    explicit NormalPlayer(const rules::MatchRoutes& routes) : routes_(routes) {}
    // It holds no random source to start again.
    void Reseed(std::uint64_t) override {}

protected:
    int Choose(const rules::MatchRecord& match, const rules::CellOccupancy& cells, int player,
               int value, rules::PieceSet movable) override {
        return rules::BotChoice(match, cells, routes_, player, value, movable);
    }

private:
    const rules::MatchRoutes& routes_;
};

}  // namespace ludo::bots
