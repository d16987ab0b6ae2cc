#pragma once

#include <array>

namespace ludo {

// The cells on which no piece is captured, by global index: the four entry cells and the
// star eight cells past each.
inline constexpr std::array<int, 8> SAFE_CELLS{0, 8, 13, 21, 26, 34, 39, 47};

}  // namespace ludo
