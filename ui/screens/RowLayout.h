#pragma once

#include <array>
#include <cstddef>

namespace ludo {

// A row of a screen's layout: how high it stands and the gap above it (above the first row,
// from the edge the rows hang from).
struct Row {
    float height = 0.0f;
    float gap = 0.0f;
};

// The middle of each row, stacking the rows down from `top` in order, in the units of their
// parent. Each screen describes its rows and lays them out with this, so a row added or made
// higher moves the ones below it. The middles are kept to thousandths of a unit: heights and
// gaps are decimals, and a sum of their binary forms stands a hair off the decimal it makes.
template <std::size_t N>
constexpr std::array<float, N> RowCentres(float top, const Row (&rows)[N]) {
    std::array<float, N> centres{};
    double edge = top;
    for (std::size_t i = 0; i < N; ++i) {
        edge -= rows[i].gap;
        const double thousandths = (edge - 0.5 * rows[i].height) * 1000.0;
        centres[i] = static_cast<float>(static_cast<long long>(
                         thousandths < 0.0 ? thousandths - 0.5 : thousandths + 0.5)) /
                     1000.0f;
        edge -= rows[i].height;
    }
    return centres;
}

}  // namespace ludo
