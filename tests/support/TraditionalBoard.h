#pragma once

#include <array>

#include "core/PositionRecords.h"
#include "core/rules/BoardCells.h"

namespace ludo::testsupport {

// A small hand-made board numbered as the traditional one: the track's cells in a row `pitch`
// apart, then each seat's own cells (a home column and the finish) in a row of their own; the
// routes are the traditional board's, so the safe cells fall where the rules have them.

inline void BuildTraditionalBoard(MovablePositionsOnBoard& cells,
                                  std::array<PlayerPath, rules::SEATS>& routes, float pitch) {
    for (int g = 0; g < rules::TRACK_CELLS; ++g)
        cells.movablePositions.emplace_back(pitch * g, 0.0f);
    for (int seat = 0; seat < rules::SEATS; ++seat) {
        for (int k = 0; k < rules::HOME_CELLS_PER_SEAT; ++k)
            cells.movablePositions.emplace_back(pitch * k, 1.0f + static_cast<float>(seat));
        for (int k = 0; k < rules::ROUTE_LENGTH; ++k)
            routes[seat].movablePositionIndex.push_back(rules::RouteCell(seat + 1, k));
    }
}

}  // namespace ludo::testsupport
