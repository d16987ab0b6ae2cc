/*
 * Measures how far counted die faces lie from an even spread. FairDieChiSquare adds up the
 * statistic and gets its p-value from ChiSquareUpperTail, which halves both numbers for
 * UpperRegularisedGamma; that function uses the series or the continued fraction, whichever
 * converges fast for its x.
 */
#include "core/rules/ChiSquare.h"

#include <cassert>
#include <cmath>
#include <numeric>

namespace ludo::rules {

namespace {

constexpr int MOST_TERMS = 1000;
constexpr double PRECISION = 1e-15;
constexpr double TINY = 1e-300;  // keeps the continued fraction off a division by zero

// P(s, x) by its power series, which converges fast for x < s + 1.
double LowerBySeries(double s, double x) {
    double term = 1.0 / s;
    double sum = term;
    for (int n = 1; n < MOST_TERMS && std::abs(term) > std::abs(sum) * PRECISION; ++n) {
        term *= x / (s + n);
        sum += term;
    }
    // The scale factor is built from logarithms, so large powers and gamma values do not overflow
    // on the way.
    return sum * std::exp(-x + s * std::log(x) - std::lgamma(s));
}

// Q(s, x) by its continued fraction (modified Lentz), which converges fast for x >= s + 1.
double UpperByContinuedFraction(double s, double x) {
    double b = x + 1.0 - s;
    double c = 1.0 / TINY;
    double d = 1.0 / b;
    double fraction = d;
    for (int n = 1; n < MOST_TERMS; ++n) {
        const double a = -n * (n - s);
        b += 2.0;
        d = a * d + b;
        if (std::abs(d) < TINY) d = TINY;
        c = b + a / c;
        if (std::abs(c) < TINY) c = TINY;
        d = 1.0 / d;
        const double step = d * c;
        fraction *= step;
        if (std::abs(step - 1.0) < PRECISION) break;
    }
    return fraction * std::exp(-x + s * std::log(x) - std::lgamma(s));
}

}  // namespace

double UpperRegularisedGamma(double s, double x) {
    assert(s > 0.0 && x >= 0.0);
    // Both expansions take log(x), so zero has to be answered before them.
    if (x == 0.0) return 1.0;
    if (x < s + 1.0) return 1.0 - LowerBySeries(s, x);
    return UpperByContinuedFraction(s, x);
}

double ChiSquareUpperTail(double statistic, int degreesOfFreedom) {
    return UpperRegularisedGamma(0.5 * degreesOfFreedom, 0.5 * statistic);
}

ChiSquare FairDieChiSquare(const FaceCounts& counts) {
    ChiSquare test;
    const std::uint64_t draws = std::accumulate(counts.begin(), counts.end(), std::uint64_t{0});
    if (draws == 0) return test;
    // Counts of 12, 8, 10, 10, 10 and 10 make 60 draws with 10 expected per face, and a statistic
    // of 0.4 + 0.4 = 0.8.
    const double expected = static_cast<double>(draws) / DIE_FACES;
    for (const std::uint64_t count : counts) {
        const double off = static_cast<double>(count) - expected;
        test.statistic += off * off / expected;
    }
    test.pValue = ChiSquareUpperTail(test.statistic, test.degreesOfFreedom);
    return test;
}

}  // namespace ludo::rules
