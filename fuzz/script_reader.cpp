// The script reader. An input is a script; every line of it, read with the game's words and
// with the authoring scene's, is a command, nothing or one line of reason, and a command's
// numbers are within what the language allows.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "app/headless/AuthoringTarget.h"
#include "app/headless/ScriptReader.h"
#include "fuzz/FuzzCheck.h"
#include "server/protocol/Protocol.h"

namespace ludo::fuzz {
namespace {

// An infinity would pass the comparison alone, so isfinite is asked as well.
bool IsSeconds(double seconds) { return std::isfinite(seconds) && seconds >= 0.0; }

// get_if gives null for a type the command does not hold, so only the tests of its own type run,
// and a type not named here goes untested.
void RequireInRange(const ScriptCommand& command) {
    if (const auto* tap = std::get_if<PixelTapCommand>(&command))
        Require(tap->x >= 0 && tap->y >= 0, "a pixel is on the screen's side of 0");
    // Player and piece may each be -1 beside the indexes 0 to 3.
    if (const auto* tap = std::get_if<NamedTapCommand>(&command))
        Require(tap->name != "" && tap->player >= -1 && tap->player <= 3 && tap->piece >= -1 &&
                    tap->piece <= 3,
                "a piece is one of a player's four");
    if (const auto* roll = std::get_if<RollCommand>(&command))
        Require(roll->face >= 1 && roll->face <= 6, "a roll shows a face of the die");
    if (const auto* wait = std::get_if<WaitCommand>(&command))
        Require(IsSeconds(wait->seconds), "a wait is a number of seconds");
    if (const auto* until = std::get_if<UntilCommand>(&command))
        Require(IsSeconds(until->seconds) && !until->text.empty(),
                "until waits for a text for a number of seconds");
    if (const auto* frames = std::get_if<FramesCommand>(&command))
        Require(frames->frames >= 0, "frames counts frames");
    // The count matters for Create alone: a Create with 5 players breaks the promise, another verb
    // with 5 does not.
    if (const auto* online = std::get_if<OnlineCommand>(&command))
        Require(online->verb != OnlineCommand::Verb::Create ||
                    (online->players >= 2 && online->players <= 4),
                "a room has 2 to 4 seats");
    if (const auto* online = std::get_if<OnlineCommand>(&command))
        Require(online->verb != OnlineCommand::Verb::Join || protocol::IsRoomCode(online->code),
                "a room is joined by its code");
}

// Blank lines are read too, but a newline at the very end adds no line: a, a blank line and b,
// ending in a newline, make three reads, not four.
void ReadEveryLine(std::string_view script, const ScriptVocabulary& vocabulary) {
    while (!script.empty()) {
        const std::size_t end = script.find('\n');
        // A count of npos takes the rest, so a last line without a newline is still read.
        const std::string_view line = script.substr(0, end);
        // With no newline left, end + 1 would wrap from npos to 0 and give the same script again
        // for ever; the empty view ends the loop instead.
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        const ScriptLine read = ReadScriptLine(line, vocabulary);
        if (const auto* error = std::get_if<ScriptError>(&read))
            Require(!error->reason.empty() && error->reason.find('\n') == std::string::npos,
                    "a reason is one line");
        if (const auto* command = std::get_if<ScriptCommand>(&read)) RequireInRange(*command);
    }
}

}  // namespace
}  // namespace ludo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built at the first input and kept, as libFuzzer calls this function many times in one
    // process.
    static const ludo::ScriptVocabulary game = ludo::GameVocabulary();
    static const ludo::ScriptVocabulary authoring =
        ludo::AuthoringVocabulary(ludo::AuthoringTarget::ControlNames());
    const std::string_view script = ludo::fuzz::InputText(data, size);
    ludo::fuzz::ReadEveryLine(script, game);
    ludo::fuzz::ReadEveryLine(script, authoring);
    return 0;
}
