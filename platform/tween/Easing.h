#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

enum class Ease { Linear, OutCirc, OutCubic, OutQuart, Punch };

// The punch curve at progress t in [0, 1]: leaves the start, reaches the target at about
// 11 % and swings back to end at the start.
float PunchCurve(float t);

// Progress in [0, 1] of a tween -> fraction of the way from start to target. Inline: every
// tween evaluates it on every advance, and at the end (t = 1) it folds to a constant.
inline float Evaluate(Ease ease, float t) {
    t = t > 0.0f ? std::min(t, 1.0f) : 0.0f;  // NaN counts as the start
    const float rest = 1.0f - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutCirc: return std::sqrt(1.0f - rest * rest);
        case Ease::OutCubic: return 1.0f - rest * rest * rest;
        case Ease::OutQuart: return 1.0f - rest * rest * rest * rest;
        case Ease::Punch: return PunchCurve(t);
    }
    return t;
}

}  // namespace platform
