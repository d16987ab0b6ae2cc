/*
 * Wraps one script target in another: calls pass straight through to the wrapped target, and after
 * its frame has run a callback runs too. Whoever drives the script can use the wrapper in the
 * target's place.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "app/headless/ScriptTarget.h"

namespace ludo {

// A script's target with something done after each of its frames (drawn offscreen, say, to
// measure or compare the drawing); everything else is the target's own.
class FrameWatchedTarget final : public ScriptTarget {
public:
    // The callback must hold a function, since calling an empty std::function throws.
    FrameWatchedTarget(ScriptTarget& target, std::function<void()> afterFrame)
        : target_(target), afterFrame_(std::move(afterFrame)) {}

    void Frame() override {
        target_.Frame();
        // Comes after the target's frame, so the callback finds the scene as that frame left it.
        afterFrame_();
    }
    platform::Input& Input() override { return target_.Input(); }
    const platform::Scene& Scene() const override { return target_.Scene(); }
    platform::View View() const override { return target_.View(); }
    int Width() const override { return target_.Width(); }
    int Height() const override { return target_.Height(); }
    platform::Color ClearColor() const override { return target_.ClearColor(); }
    double Now() const override { return target_.Now(); }
    // Forwarded although the base has its own answer, which would otherwise hide the target's.
    bool QuitRequested() const override { return target_.QuitRequested(); }
    void Settle() override { target_.Settle(); }
    std::string StateLine() override { return target_.StateLine(); }
    std::variant<platform::Vec2, Outcome> Locate(const NamedTapCommand& tap) override {
        return target_.Locate(tap);
    }
    std::optional<Outcome> Perform(const ScriptCommand& command) override {
        return target_.Perform(command);
    }

private:
    // Not owned: the target must outlive this wrapper.
    ScriptTarget& target_;
    std::function<void()> afterFrame_;
};

}  // namespace ludo
