#pragma once

#include <array>
#include <memory>

#include "core/Die.h"
#include "core/GameLogic.h"
#include "core/Palette.h"
#include "core/SoundEffects.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Sprite.h"
#include "platform/tween/TweenSystem.h"

namespace ludo {

// One seat's die: the click target that starts a roll, the roll animation that ends on the
// rolled face, the pulsing icon of the active die, and the dimming of waiting dice.
class GameDice final : public platform::Component, public Die {
public:
    explicit GameDice(platform::TweenSystem& tweens) : tweens_(tweens) {}

    // Scene data.
    platform::ObjectRef diceImage;      // has a sprite renderer
    platform::ObjectRef superKingIcon;  // has a sprite renderer; resting scale 0.6
    std::array<const platform::Sprite*, 6> diceFace{};
    const platform::Sprite* zeroFace = nullptr;
    platform::ObjectRef diceCollider;   // has a polygon click area
    platform::Color normalColor = DIE_SHOWN;
    platform::Color hiddenColor = DIE_WAITING;
    // Optional: shown while the die is its player's turn (ShowDice), hidden while it waits.
    platform::ObjectRef turnGlow;  // a frame behind the die, in its player's colour
    platform::ObjectRef turnName;  // a text label: whose turn it is

    void InitializeScaleAndRotation();
    void SetDiceProperties(int _id, GameLogic* _gameLogicRef, SoundEffects* _AudioFXRef);
    void HandleClick() override;
    void PlayRollDiceTween(int rolledDiceFace) override;
    void PlayTapDiceTween() override;
    void StopTapDiceTween();
    void ShowDice() override;
    void HideDice() override;
    void EnableCollider() override;
    void DisableCollider() override;

    float TimeForUnrollNRoll() const { return timeForUnrollNRoll; }

    std::unique_ptr<platform::Component> Clone(const platform::RefMap& map) const override;
    void OnClick() override { HandleClick(); }

private:
    // Throws std::invalid_argument naming the first missing piece of scene data.
    void CheckSceneData() const;
    void ShowTurnMarks(bool shown);

    platform::TweenSystem& tweens_;
    GameLogic* GameLogicRef = nullptr;
    SoundEffects* AudioFXRef = nullptr;
    float timeForUnrollNRoll = 0.5f;
};

}  // namespace ludo
