#pragma once

#include <array>
#include <vector>

#include "core/PositionRecords.h"
#include "core/rules/BoardCells.h"
#include "core/rules/MatchRecord.h"
#include "core/rules/MatchRoutes.h"
#include "tests/support/TraditionalBoard.h"

namespace ludo::fuzz {

// How many bot turns a target plays on from a match it read.
inline constexpr int TURNS_PLAYED = 20;

// The routes of the traditional board by player, seated as board setup seats them.
inline const rules::MatchRoutes& TraditionalRoutes(int players) {
    static const auto all = [] {
        MovablePositionsOnBoard cells;
        std::array<PlayerPath, rules::SEATS> bySeat;
        testsupport::BuildTraditionalBoard(cells, bySeat, 0.1f);
        std::array<rules::MatchRoutes, rules::MAX_PLAYERS + 1> routes;
        for (int count = rules::MIN_PLAYERS; count <= rules::MAX_PLAYERS; ++count) {
            std::vector<PlayerPath> seated;
            for (int player = 0; player < count; ++player)
                seated.push_back(bySeat[count == 2 ? 2 * player : player]);
            routes[count] = rules::MatchRoutes(seated, rules::SAFE_CELLS);
        }
        return routes;
    }();
    return all[players];
}

}  // namespace ludo::fuzz
