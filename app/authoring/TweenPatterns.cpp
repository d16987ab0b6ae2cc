/*
 * Turns the key presses of a frame into calls on a tween system that is passed in, all aimed at
 * one icon. It keeps no record of the tweens it starts, so stopping goes by the icon and not by a
 * single tween.
 */
#include "app/authoring/TweenPatterns.h"

#include "platform/scene/SceneObject.h"

namespace ludo {

namespace {
constexpr platform::Vec3 SCREEN_AXIS{0.0f, 0.0f, 1.0f};

// One cycle a second, again and again, each from where the tween began.
platform::TweenSpec EverySecond(platform::Ease ease) {
    return {.duration = TweenPatterns::CYCLE_SECONDS, .ease = ease, .repeat = platform::ENDLESS};
}

}  // namespace

void TweenPatterns::Update() {
    using platform::Key;
    if (input_.GetKeyDown(Key::P))
        tweens_.Scale(superkingIcon, PULSE_TARGET, EverySecond(tweenType));
    if (input_.GetKeyDown(Key::S)) {
        // Cancelled before the scale is set, so that a running pulse does not write over the
        // resting size. The icon's rotation is not reset.
        tweens_.Cancel(superkingIcon);
        if (platform::SceneObject* icon = superkingIcon.Get()) icon->localScale = RESTING_SCALE;
    }
    if (input_.GetKeyDown(Key::T))
        tweens_.RotateAround(superkingIcon, SCREEN_AXIS, TURN_DEGREES,
                             EverySecond(platform::Ease::Linear));
}

std::unique_ptr<platform::Component> TweenPatterns::Clone(const platform::RefMap& map) const {
    auto copy = std::make_unique<TweenPatterns>(tweens_, input_);
    copy->diceImage = map.Map(diceImage);
    // Sprites are shared by pointer; only references to scene objects go through the map.
    copy->diceFace = diceFace;
    copy->zeroFace = zeroFace;
    copy->superkingIcon = map.Map(superkingIcon);
    copy->tweenType = tweenType;
    return copy;
}

}  // namespace ludo
