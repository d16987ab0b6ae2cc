#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/scene/Math.h"

namespace platform {

// The keys the game reads: the device back key (Escape on a keyboard) and three letters.
enum class Key { Back, P, S, T };
inline constexpr std::size_t KEY_COUNT = 4;

// What the player did since the last frame. The backend (or a script) reports presses and taps
// as they come; the frame makes them this frame's, so a key reads as pressed for exactly one
// frame and a tap lands in exactly one.
class Input {
public:
    Input() {
        taps_.reserve(8);
        queuedTaps_.reserve(8);
    }

    void PressKey(Key key) { queuedKeys_[static_cast<std::size_t>(key)] = true; }
    // A tap at a point of the world.
    void Tap(Vec2 world) { queuedTaps_.push_back(world); }

    // Starts a frame: what was reported since the last one becomes this frame's.
    void BeginFrame() {
        keys_ = queuedKeys_;
        queuedKeys_ = {};
        taps_.swap(queuedTaps_);
        queuedTaps_.clear();
    }
    bool GetKeyDown(Key key) const { return keys_[static_cast<std::size_t>(key)]; }
    const std::vector<Vec2>& Taps() const { return taps_; }

private:
    std::array<bool, KEY_COUNT> keys_{};
    std::array<bool, KEY_COUNT> queuedKeys_{};
    std::vector<Vec2> taps_;
    std::vector<Vec2> queuedTaps_;
};

}  // namespace platform
