// GameLogic: the pace of the matches.

#include "core/GameLogic.h"

namespace ludo {

namespace {

// How much of a Normal wait a wait takes at that speed.
float PaceOf(GameSpeed speed) { return speed == GameSpeed::Fast ? 0.5f : 1.0f; }

}  // namespace

void GameLogic::SetGameSpeed(GameSpeed speed) {
    wantedSpeed_ = speed;
    if (globalPieces.empty()) ApplyGameSpeed();
}

// Every timed value of a match, all scaled alike: the waits and tween durations of the rules
// (GameLogic is made with Normal's) and the pause before the game-over screen. The dice and
// the pieces time their own tweens by these values. Halving and doubling are exact in floating
// point, so Fast and back gives Normal's values.
void GameLogic::ApplyGameSpeed() {
    static constexpr float GameLogic::* TIMED_VALUES[] = {
        &GameLogic::WAITTIME_FOR_TURNCHANGE,      &GameLogic::WAITTIME_FOR_ROLLDICE,
        &GameLogic::WAITTIME_FOR_PIECEMOVE,       &GameLogic::WAITTIME_FOR_PIECEMOVE_BACKWARD,
        &GameLogic::WAITTIME_FOR_SCALEUPDOWN,     &GameLogic::SPEED_FOR_PIECEMOVE,
        &GameLogic::SPEED_FOR_PIECEMOVE_BACKWARD, &GameLogic::SPEED_FOR_ROLLDICE,
        &GameLogic::SPEED_FOR_SCALEUPDOWN,        &GameLogic::gameOverPause_,
    };
    const float change = PaceOf(wantedSpeed_) / PaceOf(gameSpeed_);
    for (float GameLogic::* const value : TIMED_VALUES) this->*value *= change;
    gameSpeed_ = wantedSpeed_;
}

}  // namespace ludo
