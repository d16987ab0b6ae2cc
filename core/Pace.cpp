// GameLogic: the pace of the matches.

#include "core/GameLogic.h"

namespace ludo {

namespace {

// Every wait and tween duration of the rules; the values GameLogic is made with are Normal's.
constexpr float GameLogic::* TIMING_VALUES[] = {
    &GameLogic::WAITTIME_FOR_TURNCHANGE,        &GameLogic::WAITTIME_FOR_ROLLDICE,
    &GameLogic::WAITTIME_FOR_PIECEMOVE,         &GameLogic::WAITTIME_FOR_PIECEMOVE_BACKWARD,
    &GameLogic::WAITTIME_FOR_SCALEUPDOWN,       &GameLogic::SPEED_FOR_PIECEMOVE,
    &GameLogic::SPEED_FOR_PIECEMOVE_BACKWARD,   &GameLogic::SPEED_FOR_ROLLDICE,
    &GameLogic::SPEED_FOR_SCALEUPDOWN,
};

}  // namespace

float GameLogic::PaceOf(GameSpeed speed) { return speed == GameSpeed::Fast ? 0.5f : 1.0f; }

void GameLogic::SetGameSpeed(GameSpeed speed) {
    wantedSpeed_ = speed;
    if (globalPieces.empty()) ApplyGameSpeed();
}

// Halving and doubling are exact in floating point, so Fast and back gives Normal's values.
void GameLogic::ApplyGameSpeed() {
    const float change = PaceOf(wantedSpeed_) / PaceOf(gameSpeed_);
    for (float GameLogic::* const value : TIMING_VALUES) this->*value *= change;
    gameSpeed_ = wantedSpeed_;
}

}  // namespace ludo
