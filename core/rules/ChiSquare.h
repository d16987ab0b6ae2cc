#pragma once

#include "core/rules/DiceTally.h"

namespace ludo::rules {

// Pearson's test of counted faces against a fair die: the statistic, its degrees of freedom
// (one less than the faces) and the chance that a fair die lands at least this far from even.
struct ChiSquare {
    double statistic = 0.0;
    int degreesOfFreedom = DIE_FACES - 1;
    double pValue = 1.0;
};

// Against 1/6 each; no draws at all is no evidence either way (statistic 0, p-value 1).
ChiSquare FairDieChiSquare(const FaceCounts& counts);

// The regularised upper incomplete gamma function Q(s, x) = Γ(s, x) / Γ(s), s > 0, x >= 0.
double UpperRegularisedGamma(double s, double x);
// The chance that a chi-square variable of `degreesOfFreedom` is at least `statistic`.
double ChiSquareUpperTail(double statistic, int degreesOfFreedom);

}  // namespace ludo::rules
