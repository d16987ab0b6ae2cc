#pragma once

namespace ludo {

// The one-shot effects the rules and the dice play; the sound-effects component implements it.
class SoundEffects {
public:
    virtual ~SoundEffects() = default;
    virtual void PieceMove() = 0;
    virtual void DiceUnRoll() = 0;
    virtual void DiceRoll() = 0;
    virtual void PieceAtFinalHome() = 0;
    virtual void PieceCaptured() = 0;
};

}  // namespace ludo
