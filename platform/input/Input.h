#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"

namespace platform {

// The keys the game reads: the device back key (Escape on a keyboard), three letters, and the
// two keys of text entry (Backspace and Enter).
enum class Key { Back, P, S, T, Erase, Enter };
inline constexpr std::size_t KEY_COUNT = 6;

// What the player did since the last frame. The backend (or a script) reports presses and taps
// as they come; the frame makes them this frame's, so a key reads as pressed for exactly one
// frame and a tap lands in exactly one.
class Input {
public:
    Input() {
        taps_.reserve(8);
        queuedTaps_.reserve(8);
        typed_.reserve(TYPED_RESERVE);
        queuedTyped_.reserve(TYPED_RESERVE);
    }

    void PressKey(Key key) { queuedKeys_[static_cast<std::size_t>(key)] = true; }
    // A tap at a point of the world.
    void Tap(Vec2 world) { queuedTaps_.push_back(world); }
    // Text typed or pasted, in UTF-8.
    void Type(std::string_view text) { queuedTyped_.append(text); }

    // Starts a frame: what was reported since the last one becomes this frame's.
    void BeginFrame() {
        keys_ = queuedKeys_;
        queuedKeys_ = {};
        taps_.swap(queuedTaps_);
        queuedTaps_.clear();
        typed_.swap(queuedTyped_);
        queuedTyped_.clear();
    }
    bool GetKeyDown(Key key) const { return keys_[static_cast<std::size_t>(key)]; }
    const std::vector<Vec2>& Taps() const { return taps_; }
    const std::string& Typed() const { return typed_; }

private:
    std::array<bool, KEY_COUNT> keys_{};
    std::array<bool, KEY_COUNT> queuedKeys_{};
    std::vector<Vec2> taps_;
    std::vector<Vec2> queuedTaps_;
    static constexpr std::size_t TYPED_RESERVE = 64;
    std::string typed_;
    std::string queuedTyped_;
};

}  // namespace platform
