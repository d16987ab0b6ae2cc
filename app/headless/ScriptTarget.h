#pragma once

#include <optional>
#include <string>
#include <variant>

#include "app/headless/ScriptCommand.h"
#include "platform/input/Input.h"
#include "platform/scene/Math.h"
#include "platform/scene/Scene.h"
#include "platform/scene/View.h"

namespace ludo {

// The exit statuses of a script run.
constexpr int SCRIPT_DONE = 0;       // the script's end, or the game quit
constexpr int SCRIPT_FAILED = 1;     // a screenshot could not be written
constexpr int SCRIPT_MALFORMED = 2;  // a line is no command, or names what is not there
constexpr int SCRIPT_TIMED_OUT = 3;  // an `until` never saw its line

// What a command came to: the run goes on, perhaps with a note on standard error, or it ends
// with an exit status and a reason. Messages leave out the "script:LINE: " the runner adds.
struct Outcome {
    std::optional<int> exitStatus;  // the run ends with it
    std::string message;            // empty: nothing to say

    static Outcome Done() { return {}; }
    static Outcome Note(std::string message) { return {std::nullopt, std::move(message)}; }
    static Outcome End(int status, std::string message) { return {status, std::move(message)}; }
};

// The scene a script drives, in frames of FRAME_SECONDS: the game, or the authoring scene.
class ScriptTarget {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    virtual ~ScriptTarget() = default;

    virtual void Frame() = 0;
    virtual platform::Input& Input() = 0;
    virtual const platform::Scene& Scene() const = 0;
    virtual platform::View View() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual platform::Color ClearColor() const = 0;
    // The game time, in seconds.
    virtual double Now() const = 0;
    // The scene asked to quit (the exit panel's Quit).
    virtual bool QuitRequested() const { return false; }
    // Waits for the work the scene hands to other threads (the save's file), so that what a
    // command changed on the disk is there once it has run.
    virtual void Settle() {}

    // One JSON object on one line.
    virtual std::string StateLine() = 0;
    // Where a tap on the named control lands now, in the world; or why there is none (a note
    // when the control is not shown, the end of the run when the name makes no sense now).
    virtual std::variant<platform::Vec2, Outcome> Locate(const NamedTapCommand& tap) = 0;
    // The commands only this scene knows (toggles, the dice's hook, the ads); nothing when
    // `command` is none of them.
    virtual std::optional<Outcome> Perform(const ScriptCommand& command) = 0;
};

}  // namespace ludo
