#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Math.h"

namespace ludo {

// The records of the position files: plain data in board units, no invariants of their own.

struct CustomVector {
    float x = 0.0f;
    float y = 0.0f;

    CustomVector() = default;
    CustomVector(float x, float y) : x(x), y(y) {}
    explicit CustomVector(platform::Vec2 point) : x(point.x), y(point.y) {}
    platform::Vec2 Position() const { return {x, y}; }
    friend bool operator==(const CustomVector&, const CustomVector&) = default;
};

// Every cell outside the yards; the array index is the cell's global index.
struct MovablePositionsOnBoard {
    std::vector<CustomVector> movablePositions;
};

// The yard of one seat: entry i is where piece i waits.
struct HomePositionsOnBoard {
    std::vector<CustomVector> homePositions;
};

// The route of one seat: entry k is the global index of local index k.
struct PlayerPath {
    std::vector<std::int32_t> movablePositionIndex;
};

}  // namespace ludo
