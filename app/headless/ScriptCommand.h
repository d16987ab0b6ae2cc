#pragma once

#include <string>
#include <variant>

#include "ads/simulated/AdSlot.h"
#include "platform/input/Input.h"

namespace ludo {

// One line of a script, read (see ScriptReader) but not yet run.

// Turns a toggle on as a tap on it would: `group` one of the selections' groups ("mode",
// "speed"), `choice` one of its words ("bot", "green", "3", "dark"); see core/GameWords.h.
struct ToggleCommand {
    std::string group;
    std::string choice;
};
// A tap at the centre of a named control's click area: "play", "die", "piece 2 1", or a control
// of the authoring scene. `player` and `piece` are set for a piece.
struct NamedTapCommand {
    std::string name;
    int player = -1;
    int piece = -1;
};
// A tap at a pixel of the screen, hit-tested like a real one.
struct PixelTapCommand {
    int x = 0;
    int y = 0;
};
struct KeyCommand {
    platform::Key key = platform::Key::Back;
};
// Text typed on the keyboard (or pasted), as the window's text input brings it.
struct TypeCommand {
    std::string text;
};
// The dice's test hook: the next roll shows `face`.
struct RollCommand {
    int face = 1;
};
struct WaitCommand {
    double seconds = 0.0;
};
// Game time runs until a log line containing `text` is written, for at most `seconds`.
struct UntilCommand {
    static constexpr double DEFAULT_SECONDS = 600.0;
    std::string text;
    double seconds = DEFAULT_SECONDS;
};
struct FramesCommand {
    long frames = 0;
};
struct StateCommand {};
struct ScreenshotCommand {
    std::string file;
    bool grey = false;  // each pixel as its luminance: the seats without their colours
};
// The simulated network answers its pending request in that slot.
struct AdAnswerCommand {
    AdSlot slot;
    LoadAnswer answer = LoadAnswer::Load;
};
struct AdCloseCommand {};
// Online play (ludo --headless --server): a room of `players` seats created, the room of
// `code` joined (in capitals), or the room's match started by its creator.
struct OnlineCommand {
    enum class Verb { Create, Join, Start, Again, Decline };
    Verb verb = Verb::Create;
    int players = 0;
    std::string code;
};

using ScriptCommand =
    std::variant<ToggleCommand, NamedTapCommand, PixelTapCommand, KeyCommand, TypeCommand,
                 RollCommand, WaitCommand, UntilCommand, FramesCommand, StateCommand,
                 ScreenshotCommand, AdAnswerCommand, AdCloseCommand, OnlineCommand>;

}  // namespace ludo
