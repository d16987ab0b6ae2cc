/*
 * Maps every game sound event to one fixed clip and hands it to the sound service given at
 * construction, so callers never name a clip themselves.
 */
#pragma once

#include "core/SoundEffects.h"
#include "platform/services/Sound.h"

namespace ludo {

// Stands in for the sound-effects component until it is built: each effect plays the clip
// "sounds/<effect>" once.
class StandInSoundEffects final : public SoundEffects {
public:
    explicit StandInSoundEffects(platform::Sound& sound) : sound_(sound) {}
    void PieceMove() override { sound_.PlayOneShot(pieceMove_); }
    void DiceUnRoll() override { sound_.PlayOneShot(diceUnRoll_); }
    void DiceRoll() override { sound_.PlayOneShot(diceRoll_); }
    void PieceAtFinalHome() override { sound_.PlayOneShot(pieceAtFinalHome_); }
    void PieceCaptured() override { sound_.PlayOneShot(pieceCaptured_); }

private:
    // Held by reference and not owned: the sound service must outlive this object.
    platform::Sound& sound_;
    // The clips are members, built once with the object, so an effect repeated many times in a
    // match builds no new clip.
    const platform::SoundClip pieceMove_{"sounds/PieceMove"};
    const platform::SoundClip diceUnRoll_{"sounds/DiceUnRoll"};
    const platform::SoundClip diceRoll_{"sounds/DiceRoll"};
    const platform::SoundClip pieceAtFinalHome_{"sounds/PieceAtFinalHome"};
    const platform::SoundClip pieceCaptured_{"sounds/PieceCaptured"};
};

}  // namespace ludo
