#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ludo {

// How often something happened in a number of matches, with its 95 % interval (Wilson's
// score interval, which stays inside 0 to 1 for shares near either end).
struct Share {
    static constexpr double Z95 = 1.959963984540054;

    std::uint64_t count = 0;
    std::uint64_t total = 0;

    double Value() const { return total == 0 ? 0.0 : static_cast<double>(count) / Trials(); }
    // Clamped, so rounding leaves no bound outside 0 to 1.
    double Low() const { return std::max(0.0, Centre() - HalfWidth()); }
    double High() const { return std::min(1.0, Centre() + HalfWidth()); }

private:
    double Trials() const { return static_cast<double>(total); }
    double Centre() const {
        if (total == 0) return 0.5;
        return (Value() + Z95 * Z95 / (2 * Trials())) / (1 + Z95 * Z95 / Trials());
    }
    double HalfWidth() const {
        if (total == 0) return 0.5;
        const double p = Value();
        const double n = Trials();
        return Z95 / (1 + Z95 * Z95 / n) * std::sqrt(p * (1 - p) / n + Z95 * Z95 / (4 * n * n));
    }
};

}  // namespace ludo
