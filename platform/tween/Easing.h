#pragma once

namespace platform {

enum class Ease { Linear, OutCirc, OutCubic, OutQuart, Punch };

// Progress in [0, 1] of a tween -> fraction of the way from start to target. Punch leaves
// the start, reaches the target at about 11 % and swings back to end at the start.
float Evaluate(Ease ease, float t);

}  // namespace platform
