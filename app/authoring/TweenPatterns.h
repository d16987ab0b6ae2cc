#pragma once

#include <array>
#include <memory>

#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Sprite.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenSystem.h"

namespace ludo {

// Tries out the die icon's animations by key while the art is tuned: P pulses the icon
// towards 0.5 with the chosen easing, S stops it at its resting 0.6, T turns it 20 degrees a
// second; P and T repeat without end, and pressing them again adds a tween beside the running
// ones. Keys of one frame act in the order P, S, T.
class TweenPatterns final : public platform::Component {
public:
    static constexpr platform::Vec2 PULSE_TARGET{0.5f, 0.5f};
    static constexpr platform::Vec2 RESTING_SCALE{0.6f, 0.6f};
    static constexpr float TURN_DEGREES = 20.0f;
    static constexpr float CYCLE_SECONDS = 1.0f;

    TweenPatterns(platform::TweenSystem& tweens, const platform::Input& input)
        : tweens_(tweens), input_(input) {}

    // Scene data. No key uses the die image or its faces.
    platform::ObjectRef diceImage;
    std::array<const platform::Sprite*, 6> diceFace{};
    const platform::Sprite* zeroFace = nullptr;
    platform::ObjectRef superkingIcon;
    platform::Ease tweenType = platform::Ease::Linear;  // the easing of P

    // The check of every frame.
    void Update();

    std::unique_ptr<platform::Component> Clone(const platform::RefMap& map) const override;

private:
    platform::TweenSystem& tweens_;
    const platform::Input& input_;
};

}  // namespace ludo
