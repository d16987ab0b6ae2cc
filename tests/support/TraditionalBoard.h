#pragma once

#include <array>

#include "core/Piece.h"
#include "core/PositionRecords.h"

namespace ludo::testsupport {

// A small hand-made board of the traditional shape: 52 track cells in a row `pitch` apart,
// then six cells (a home column of five and the finish) per seat. Seat s (0 based) enters the
// track at cell 13 s, so the safe cells fall on the entry cells and eight cells past them.
inline constexpr int TRACK_CELLS = 52;

inline void BuildTraditionalBoard(MovablePositionsOnBoard& cells,
                                  std::array<PlayerPath, 4>& routes, float pitch) {
    for (int g = 0; g < TRACK_CELLS; ++g) cells.movablePositions.emplace_back(pitch * g, 0.0f);
    for (int seat = 0; seat < 4; ++seat) {
        for (int k = 0; k < 6; ++k)
            cells.movablePositions.emplace_back(pitch * k, 1.0f + static_cast<float>(seat));
        for (int k = 0; k <= Piece::kFinish; ++k) {
            const int cell = k <= 50 ? (13 * seat + k) % TRACK_CELLS
                                     : TRACK_CELLS + 6 * seat + (k - 51);
            routes[seat].movablePositionIndex.push_back(cell);
        }
    }
}

}  // namespace ludo::testsupport
