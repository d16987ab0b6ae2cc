/*
 * Reads one line of a script into a command, without running it or looking at a game.
 * ReadScriptLine trims and splits the line, picks a reader by its first word and returns a
 * command, NoCommand for a blank or comment line, or a ScriptError with a message for the script's
 * writer. The vocabulary decides which controls can be tapped and whether the game's own commands
 * exist. Whether a command makes sense at that moment, such as a piece of a player who is not in
 * the match, is left to the target that runs it.
 */
#include "app/headless/ScriptReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <system_error>

#include "app/cli/Option.h"
#include "core/GameWords.h"
#include "platform/text/ReadDouble.h"
#include "server/protocol/Protocol.h"

namespace ludo {

namespace {

// The largest coordinate read, whatever the real screen's size, which is not known here.
constexpr std::uint64_t LARGEST_PIXEL = 8192;
constexpr double LONGEST_WAIT_SECONDS = 86400.0;  // a day of game time
// 5,184,000 frames, a day at 60 a second. It fits a 32-bit long, which FramesCommand's cast relies
// on.
constexpr std::uint64_t MOST_FRAMES = 86400 * 60;

// Names of several words are written with single blanks, as Tap joins them. Pieces are missing on
// purpose: Tap reads them by their numbers.
const std::vector<std::string> GAME_CONTROLS = {
    "play", "continue", "new", "again", "finish", "home", "sound", "rate", "privacy", "quit",
    "settings", "close", "leave", "stay", "die", "dice",
    // Online play's: the card, the waiting room.
    "online", "create 2", "create 3", "create 4", "code", "join", "copy", "start", "leave room"};

// Takes a group's name and words from the game's own table, so a word added there can be used in
// scripts without a change here.
template <class Value, std::size_t N>
ToggleGroupWords GroupOf(const WordTable<Value, N>& table) {
    return {table.group, table.Words()};
}

const std::vector<ToggleGroupWords> TOGGLE_GROUPS = {
    GroupOf(MODE_WORDS), GroupOf(COLOR_WORDS), GroupOf(COUNT_WORDS), GroupOf(THEME_WORDS),
    GroupOf(SPEED_WORDS), GroupOf(LEVEL_WORDS)};

// No carriage return here: ReadScriptLine removes the one at a line's end itself.
constexpr std::string_view BLANKS = " \t";

// A text of blanks alone gives an empty view. Otherwise " ab " has its first letter at 1 and its
// last at 2, so 2 - 1 + 1 = 2 characters are kept.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

// Runs of blanks count as one gap, so no word is empty and callers may read a word's first
// character. The words are views into the line and must not outlive it.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(BLANKS, at)) != std::string_view::npos) {
        // The last word has no blank after it; the search then gives npos, which min turns into
        // the end of the text.
        const std::size_t end = std::min(text.find_first_of(BLANKS, at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// Everything after the first word, as written.
std::string_view Rest(std::string_view line) {
    // Expects a line without leading blanks, as ReadScriptLine passes it; with one, the first word
    // itself would be returned.
    const std::size_t end = line.find_first_of(BLANKS);
    return end == std::string_view::npos ? std::string_view{} : Trimmed(line.substr(end));
}

// Lists words for a message: "a", "a or b", "a, b or c".
std::string Joined(const std::vector<std::string_view>& words) {
    std::string listed;
    for (std::size_t i = 0; i < words.size(); ++i)
        listed.append(i == 0 ? "" : i + 1 == words.size() ? " or " : ", ").append(words[i]);
    return listed;
}

// A whole number of the language, or why the word is none.
std::variant<std::uint64_t, std::string> Whole(std::string_view what, std::string_view word,
                                               std::uint64_t low, std::uint64_t high) {
    return cli::ReadWholeNumber(what, word, low, high);
}

std::optional<double> Seconds(std::string_view word) {
    double value = 0.0;
    const char* end = word.data() + word.size();
    const auto [stop, fault] = platform::ReadDouble(word.data(), end, value);
    // The number must fill the whole word, so "5s" is refused, as are infinity, NaN, negative
    // values and more than a day.
    if (word.empty() || fault != std::errc{} || stop != end || !std::isfinite(value) ||
        value < 0.0 || value > LONGEST_WAIT_SECONDS)
        return std::nullopt;
    return value;
}

std::string SecondsFault(std::string_view command, std::string_view word) {
    return std::string(command) + ": " + cli::Quoted(word) +
           " is not a number of seconds from 0 to " +
           std::to_string(static_cast<long>(LONGEST_WAIT_SECONDS));
}

ScriptLine Toggle(const std::vector<std::string_view>& words) {
    std::vector<std::string_view> groups;
    for (const ToggleGroupWords& g : TOGGLE_GROUPS) groups.push_back(g.group);
    // The count is checked before the words are read, so words[1] and words[2] exist below.
    if (words.size() != 3)
        return ScriptError{"toggle takes a group and a choice: toggle " + Joined(groups) +
                           " CHOICE"};
    for (const ToggleGroupWords& g : TOGGLE_GROUPS) {
        if (words[1] != g.group) continue;
        // The choice is checked against its own group, so a word of another group is refused.
        const auto read = cli::ReadChoice("toggle " + std::string(g.group), words[2], g.choices);
        if (const auto* reason = std::get_if<std::string>(&read)) return ScriptError{*reason};
        return ToggleCommand{std::string(g.group), std::string(words[2])};
    }
    return ScriptError{"toggle: the group must be " + Joined(groups) + ", not " +
                       cli::Quoted(words[1])};
}

ScriptLine Tap(const std::vector<std::string_view>& words, const ScriptVocabulary& vocabulary) {
    if (words.size() == 1)
        return ScriptError{vocabulary.game ? "tap needs a control, die, piece P I or X Y"
                                           : "tap needs a control or X Y"};
    // A leading digit means pixels: "tap 270 480" taps at x 270, y 480. No control's name in the
    // game's list starts with a digit. The cast is needed because isdigit is undefined for
    // negative char values.
    if (std::isdigit(static_cast<unsigned char>(words[1][0]))) {
        if (words.size() != 3) return ScriptError{"tap X Y takes two numbers"};
        int sides[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            const auto read = Whole(i == 0 ? "tap X" : "tap Y", words[1 + i], 0, LARGEST_PIXEL);
            if (const auto* reason = std::get_if<std::string>(&read)) return ScriptError{*reason};
            sides[i] = static_cast<int>(std::get<std::uint64_t>(read));
        }
        return PixelTapCommand{sides[0], sides[1]};
    }
    // Only the game has pieces. In another vocabulary the word goes through the lookup of names
    // like the rest.
    if (vocabulary.game && words[1] == "piece") {
        if (words.size() != 4)
            return ScriptError{"tap piece takes a player and a piece: tap piece P I"};
        int indices[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            // Checks the range 0 to 3 that a full board allows; GameTarget::Locate checks the
            // player against the running match.
            const auto read = Whole(i == 0 ? "tap piece: the player" : "tap piece: the piece",
                                    words[2 + i], 0, 3);
            if (const auto* reason = std::get_if<std::string>(&read)) return ScriptError{*reason};
            indices[i] = static_cast<int>(std::get<std::uint64_t>(read));
        }
        // The name is rebuilt from the numbers read, so it has one spelling however the script
        // spaced it, and the numbers go along for the checks on the match.
        return NamedTapCommand{
            "piece " + std::to_string(indices[0]) + " " + std::to_string(indices[1]), indices[0],
            indices[1]};
    }
    std::string name(words[1]);
    // Joined by single blanks, so "tap create   2" still finds "create 2".
    for (std::size_t i = 2; i < words.size(); ++i) name.append(" ").append(words[i]);
    const std::vector<std::string>& names = vocabulary.game ? GAME_CONTROLS : vocabulary.controls;
    if (std::find(names.begin(), names.end(), name) == names.end())
        return ScriptError{"tap: no control is called " + cli::Quoted(name)};
    return NamedTapCommand{std::move(name)};
}

ScriptLine Key(const std::vector<std::string_view>& words) {
    static const std::vector<std::string_view> KEYS = {"back", "p", "s", "t", "erase", "enter"};
    if (words.size() != 2) return ScriptError{"key takes one key: key " + Joined(KEYS)};
    const auto read = cli::ReadChoice("key", words[1], KEYS);
    if (const auto* reason = std::get_if<std::string>(&read)) return ScriptError{*reason};
    // In the same order as KEYS, as the index of the word picks the key: "s" is at 2 and gives
    // Key::S. A new key must go into both lists at the same place.
    constexpr platform::Key BY_WORD[] = {platform::Key::Back, platform::Key::P,
                                         platform::Key::S,    platform::Key::T,
                                         platform::Key::Erase, platform::Key::Enter};
    return KeyCommand{BY_WORD[std::get<std::size_t>(read)]};
}

// Takes the text as written, blanks inside it included, and an optional limit after it. Without a
// limit the command keeps its default.
ScriptLine Until(std::string_view rest) {
    UntilCommand until;
    std::string_view limit;
    if (rest.starts_with('"')) {
        const std::size_t close = rest.find('"', 1);
        if (close == std::string_view::npos)
            return ScriptError{"until: the quoted text has no end"};
        // The text ends at the second quote, with no way to escape one. So "turn 5" in quotes
        // followed by 30 waits for turn 5 for at most 30 seconds.
        until.text = std::string(rest.substr(1, close - 1));
        limit = Trimmed(rest.substr(close + 1));
        if (!limit.empty() && Words(limit).size() != 1)
            return ScriptError{"until takes a text and at most a number of seconds"};
    } else {
        // A last word that is a number is the limit; quote a text that ends in one.
        const std::size_t last = rest.find_last_of(BLANKS);
        // For Player 2 wins 30 the limit is 30 and the text is Player 2 wins. A lone 30 has no
        // blank before it and stays the text. A last word Seconds refuses, such as -5, stays part
        // of the text as well.
        if (last != std::string_view::npos && Seconds(rest.substr(last + 1))) {
            limit = rest.substr(last + 1);
            rest = Trimmed(rest.substr(0, last));
        }
        until.text = std::string(rest);
    }
    // Catches both a bare until and a pair of quotes with nothing between them.
    if (until.text.empty()) return ScriptError{"until needs a text to wait for"};
    if (!limit.empty()) {
        const std::optional<double> seconds = Seconds(limit);
        // Reached after quoted text alone: an unquoted limit has already been read as a number
        // above.
        if (!seconds) return ScriptError{SecondsFault("until", limit)};
        until.seconds = *seconds;
    }
    return until;
}

ScriptLine Ad(const std::vector<std::string_view>& words) {
    // Closing takes no slot, so it is read before the count of words for an answer is checked.
    if (words.size() == 2 && words[1] == "close") return AdCloseCommand{};
    if (words.size() != 3)
        return ScriptError{
            "ad takes a slot and an answer (ad admob-banner|admob-interstitial|an-banner|"
            "an-interstitial load|fail) or close"};
    // The slot is read before the answer, so when both are wrong the message is about the slot.
    const std::optional<AdSlot> slot = ParseAdSlot(words[1]);
    if (!slot)
        return ScriptError{
            "ad: the slot must be admob-banner, admob-interstitial, an-banner or "
            "an-interstitial, not " +
            cli::Quoted(words[1])};
    const std::optional<LoadAnswer> answer = ParseLoadAnswer(words[2]);
    if (!answer)
        return ScriptError{"ad: the answer must be load or fail, not " + cli::Quoted(words[2])};
    return AdAnswerCommand{*slot, *answer};
}

// A known verb with the wrong number of words matches none of the cases and gets the usage text at
// the end.
ScriptLine Online(const std::vector<std::string_view>& words) {
    const std::string usage =
        "online create 2|3|4, online join CODE, online start, online again or online decline";
    if (words.size() == 2 && words[1] == "start")
        return OnlineCommand{OnlineCommand::Verb::Start, 0, {}};
    if (words.size() == 2 && words[1] == "again")
        return OnlineCommand{OnlineCommand::Verb::Again, 0, {}};
    if (words.size() == 2 && words[1] == "decline")
        return OnlineCommand{OnlineCommand::Verb::Decline, 0, {}};
    if (words.size() == 3 && words[1] == "create") {
        // A count out of range, such as 5, gets a message about the number instead of the usage.
        const auto read = Whole("online create", words[2], 2, 4);
        if (const auto* reason = std::get_if<std::string>(&read)) return ScriptError{*reason};
        return OnlineCommand{
            OnlineCommand::Verb::Create, static_cast<int>(std::get<std::uint64_t>(read)), {}};
    }
    if (words.size() == 3 && words[1] == "join") {
        // A code is read in any case, as the server reads it.
        std::string code(words[2]);
        // Capitals come before the check, so a code typed in small letters passes. The message
        // below still quotes the word as the script has it.
        std::transform(code.begin(), code.end(), code.begin(), [](char c) {
            return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        });
        if (!protocol::IsRoomCode(code))
            return ScriptError{"online join: " + cli::Quoted(words[2]) + " is no room code (" +
                               std::to_string(protocol::CODE_LENGTH) + " of " +
                               std::string(protocol::CODE_ALPHABET) + ")"};
        return OnlineCommand{OnlineCommand::Verb::Join, 0, std::move(code)};
    }
    return ScriptError{"online takes " + usage};
}

// Shared by commands of exactly one number. NoCommand here means success, and value is set only
// then; callers must look for a ScriptError before using it.
ScriptLine OneNumber(const std::vector<std::string_view>& words, std::uint64_t low,
                     std::uint64_t high, std::uint64_t& value) {
    const std::string command(words[0]);
    if (words.size() != 2) return ScriptError{command + " takes one number"};
    const auto read = Whole(command, words[1], low, high);
    if (const auto* reason = std::get_if<std::string>(&read)) return ScriptError{*reason};
    value = std::get<std::uint64_t>(read);
    return NoCommand{};
}

}  // namespace

ScriptVocabulary GameVocabulary() { return {true, GAME_CONTROLS}; }

const std::vector<ToggleGroupWords>& GameToggleGroups() { return TOGGLE_GROUPS; }

// With game false, toggle, roll, ad and online are unknown commands and taps are looked up in the
// names given here.
ScriptVocabulary AuthoringVocabulary(std::vector<std::string> controls) {
    return {false, std::move(controls)};
}

ScriptLine ReadScriptLine(std::string_view line, const ScriptVocabulary& vocabulary) {
    // Measured on the raw line, so an overlong comment is an error too.
    if (line.size() > MOST_LINE_BYTES)
        return ScriptError{"the line is longer than " + std::to_string(MOST_LINE_BYTES) +
                           " bytes"};
    // Lines of a file with Windows line ends keep this character, which would otherwise stick to
    // the last word.
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = Trimmed(line);
    // A # starts a comment only at the start of the line; further on it belongs to the text, as in
    // a file's name.
    if (line.empty() || line.starts_with('#')) return NoCommand{};
    const std::vector<std::string_view> words = Words(line);
    // The line is not empty after trimming, so there is a first word.
    const std::string_view command = words[0];
    const bool more = words.size() > 1;

    if (command == "tap") return Tap(words, vocabulary);
    if (command == "key") return Key(words);
    if (command == "wait") {
        if (words.size() != 2) return ScriptError{"wait takes one number of seconds"};
        const std::optional<double> seconds = Seconds(words[1]);
        if (!seconds) return ScriptError{SecondsFault("wait", words[1])};
        return WaitCommand{*seconds};
    }
    if (command == "until") return Until(Rest(line));
    if (command == "type") {
        if (!more) return ScriptError{"type needs the text to type"};
        // Taken from the line and not from the words, so blanks inside the text are typed as
        // written; those around it are lost.
        return TypeCommand{std::string(Rest(line))};
    }
    if (command == "frames") {
        std::uint64_t frames = 0;
        ScriptLine read = OneNumber(words, 0, MOST_FRAMES, frames);
        if (std::holds_alternative<ScriptError>(read)) return read;
        return FramesCommand{static_cast<long>(frames)};
    }
    if (command == "state") {
        if (more) return ScriptError{"state takes nothing more"};
        return StateCommand{};
    }
    if (command == "screenshot" || command == "greyscale") {
        if (!more) return ScriptError{std::string(command) + " needs a file name"};
        // The file's name is the whole rest of the line, so it may contain blanks without quotes.
        return ScreenshotCommand{std::string(Rest(line)), command == "greyscale"};
    }
    // Outside the game these words fall through to the unknown command below.
    if (vocabulary.game) {
        if (command == "toggle") return Toggle(words);
        if (command == "roll") {
            std::uint64_t face = 0;
            // One to six, the faces of a die.
            ScriptLine read = OneNumber(words, 1, 6, face);
            if (std::holds_alternative<ScriptError>(read)) return read;
            return RollCommand{static_cast<int>(face)};
        }
        if (command == "ad") return Ad(words);
        if (command == "online") return Online(words);
    }
    return ScriptError{"unknown command " + cli::Quoted(command)};
}

}  // namespace ludo
