#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/headless/ScriptCommand.h"

namespace ludo {

// The words a script may use with one scene: the game's whole language, or the authoring
// scene's share of it (taps, keys, time, state, screenshots) with its own control names.
struct ScriptVocabulary {
    bool game = true;                   // toggle, roll, ad, tap die and tap piece P I
    std::vector<std::string> controls;  // the names `tap NAME` accepts
};

// The game's: its buttons by the words of the script language.
ScriptVocabulary GameVocabulary();

// A toggle group of `toggle GROUP CHOICE`, with its choices.
struct ToggleGroupWords {
    std::string_view group;
    std::vector<std::string_view> choices;
};
const std::vector<ToggleGroupWords>& GameToggleGroups();
ScriptVocabulary AuthoringVocabulary(std::vector<std::string> controls);

// A line with nothing to do: blank, or a comment starting with '#'.
struct NoCommand {};
// Why a line is no command, as one line without the "script:LINE: " before it.
struct ScriptError {
    std::string reason;
};

using ScriptLine = std::variant<NoCommand, ScriptCommand, ScriptError>;

// Reads one line of a script. Pure: it knows the language, not the game, so any text at all
// is either a command, nothing, or a reason. Words are separated by spaces or tabs; a
// carriage return at the end is dropped. Numbers are checked against what the language allows
// (a die shows 1 to 6, a player is 0 to 3); what depends on the game's state (a player outside
// the match, a pixel outside the screen) is for the runner. A line longer than
// MOST_LINE_BYTES is no command.
ScriptLine ReadScriptLine(std::string_view line, const ScriptVocabulary& vocabulary);

// The longest line a script may have; no command comes near it.
inline constexpr std::size_t MOST_LINE_BYTES = 64 * 1024;

}  // namespace ludo
