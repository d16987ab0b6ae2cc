#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "app/sim/Lineup.h"
#include "app/sim/MatchTable.h"
#include "board/BoardData.h"
#include "core/bots/ComputerPlayer.h"
#include "core/rules/MatchRoutes.h"
#include "platform/services/Random.h"

namespace ludo {

// Matches on the rules kernel alone: a match record played turn by turn by the lineup's
// computer players, every invariant of the rules checked after every turn.
class KernelTable final : public MatchTable {
public:
    KernelTable(const BoardData& board, std::uint64_t runSeed, const Lineup& lineup);

    const PlayedMatch& Play(std::uint64_t matchIndex) override;

private:
    rules::MatchRoutes routes_;
    int players_;
    std::uint64_t runSeed_;
    Lineup lineup_;
    platform::SeededRandom random_{0};
    PlayedMatch played_;
    rules::MatchDice dice_{};
    std::array<std::unique_ptr<bots::ComputerPlayer>, rules::MAX_PLAYERS> computers_;  // by entry
};

}  // namespace ludo
