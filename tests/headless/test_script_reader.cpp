/*
 * Feeds single lines to ReadScriptLine and checks which of three outcomes comes back: a typed
 * command, nothing, or an error whose reason is compared word for word. Two helpers unwrap the
 * result: ReasonOf turns any outcome into a string, and CommandOf pulls out one command type so
 * that its fields can be checked. No match runs here; what a line means depends only on its text
 * and the vocabulary passed along. That is the shared constant GAME unless a test hands over
 * another.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "app/headless/ScriptReader.h"

namespace ludo {
namespace {

const ScriptVocabulary GAME = GameVocabulary();

// Outcomes without a reason come back as bracketed words, so a failed comparison shows whether the
// line was skipped or accepted instead of showing an empty string.
std::string ReasonOf(std::string_view line, const ScriptVocabulary& vocabulary = GAME) {
    // The result needs a name of its own: get_if returns a pointer into it, which would dangle if
    // the variant were a temporary.
    const ScriptLine read = ReadScriptLine(line, vocabulary);
    if (const auto* error = std::get_if<ScriptError>(&read)) return error->reason;
    return std::holds_alternative<NoCommand>(read) ? "(nothing)" : "(a command)";
}

// Unwraps two nested variants: the line must hold a ScriptCommand, and that must hold a T. Calling
// it is a check in itself, so a test may ignore the result. T needs a default constructor for the
// failure path.
template <class T>
T CommandOf(std::string_view line, const ScriptVocabulary& vocabulary = GAME) {
    const ScriptLine read = ReadScriptLine(line, vocabulary);
    const auto* command = std::get_if<ScriptCommand>(&read);
    EXPECT_TRUE(command) << line << ": " << ReasonOf(line, vocabulary);
    // The null test has to come first because the second test dereferences the pointer. Returning
    // an empty T lets the calling test go on to its other lines, where std::get would throw on the
    // wrong alternative.
    if (!command || !std::holds_alternative<T>(*command)) {
        ADD_FAILURE() << line << " is another command";
        return T{};
    }
    return std::get<T>(*command);
}

// A lone "\r" is what remains of an empty line when a file with CRLF line ends is split at "\n",
// so it must count as blank.
TEST(ScriptReader, BlankLinesAndCommentsAreNothing) {
    for (const char* line : {"", "   ", "\t", "# a comment", "  # indented", "\r", "#"})
        EXPECT_EQ(ReasonOf(line), "(nothing)") << '"' << line << '"';
}

TEST(ScriptReader, ReadsEveryCommandOfTheLanguage) {
    EXPECT_EQ(CommandOf<ToggleCommand>("toggle color yellow").choice, "yellow");
    EXPECT_EQ(CommandOf<ToggleCommand>("toggle count 3").group, "count");
    EXPECT_EQ(CommandOf<NamedTapCommand>("tap play").name, "play");
    // A tab separates words as a space does, and the carriage return at the end must not become
    // part of the name.
    EXPECT_EQ(CommandOf<NamedTapCommand>("tap\tdie\r").name, "die");
    // The piece form fills three fields: the name keeps "piece 3 2" without the outer spaces, and
    // the same two numbers are also read as player 3 and piece 2.
    const NamedTapCommand piece = CommandOf<NamedTapCommand>("  tap piece 3 2  ");
    EXPECT_EQ(piece.name, "piece 3 2");
    EXPECT_EQ(piece.player, 3);
    EXPECT_EQ(piece.piece, 2);
    const PixelTapCommand pixel = CommandOf<PixelTapCommand>("tap 270 700");
    EXPECT_EQ(pixel.x, 270);
    EXPECT_EQ(pixel.y, 700);
    EXPECT_EQ(CommandOf<KeyCommand>("key back").key, platform::Key::Back);
    EXPECT_EQ(CommandOf<KeyCommand>("key t").key, platform::Key::T);
    EXPECT_EQ(CommandOf<RollCommand>("roll 6").face, 6);
    EXPECT_DOUBLE_EQ(CommandOf<WaitCommand>("wait 0.25").seconds, 0.25);
    EXPECT_EQ(CommandOf<FramesCommand>("frames 0").frames, 0);
    // There is no field to compare; CommandOf itself fails the test if the line is read as
    // anything else.
    CommandOf<StateCommand>("state");
    // The file name is the rest of the line, not one word, so the space inside it stays.
    EXPECT_EQ(CommandOf<ScreenshotCommand>("screenshot out/my game.png").file, "out/my game.png");
    EXPECT_FALSE(CommandOf<ScreenshotCommand>("screenshot out/my game.png").grey);
    // Both picture commands give the same type, told apart only by the grey flag.
    EXPECT_TRUE(CommandOf<ScreenshotCommand>("greyscale grey.png").grey);
    const AdAnswerCommand ad = CommandOf<AdAnswerCommand>("ad an-interstitial fail");
    EXPECT_EQ(ad.slot, (AdSlot{AdNetwork::AudienceNetwork, AdKind::Interstitial}));
    EXPECT_EQ(ad.answer, LoadAnswer::Fail);
    CommandOf<AdCloseCommand>("ad close");
    EXPECT_EQ(CommandOf<OnlineCommand>("online create 3").players, 3);
    const OnlineCommand join = CommandOf<OnlineCommand>("online join k7m2pq");
    EXPECT_EQ(join.verb, OnlineCommand::Verb::Join);
    EXPECT_EQ(join.code, "K7M2PQ") << "a code is read in any case";
    EXPECT_EQ(CommandOf<OnlineCommand>("online start").verb, OnlineCommand::Verb::Start);
}

TEST(ScriptReader, UntilWaitsForTheRestOfTheLineWithAnOptionalLimit) {
    struct Row {
        const char* line;
        const char* text;
        double seconds;
    };
    // A last word that reads as a number is taken off as the limit only if some text is left
    // before it. "PASS THE TURN 30" splits into the text and 30 seconds, while "42" alone stays
    // the text and gets the default limit.
    const Row rows[] = {
        {"until GAME OVER", "GAME OVER", UntilCommand::DEFAULT_SECONDS},
        {"until PASS THE TURN 30", "PASS THE TURN", 30.0},
        {"until winnerString = 10", "winnerString =", 10.0},  // a last number is the limit...
        {"until \"winnerString = 10\"", "winnerString = 10", UntilCommand::DEFAULT_SECONDS},
        {"until \"i = 1\" 2.5", "i = 1", 2.5},  // ...so quote a text that ends in one
        {"until 42", "42", UntilCommand::DEFAULT_SECONDS},
    };
    for (const Row& row : rows) {
        const UntilCommand until = CommandOf<UntilCommand>(row.line);
        EXPECT_EQ(until.text, row.text) << row.line;
        EXPECT_DOUBLE_EQ(until.seconds, row.seconds) << row.line;
    }
}

// The reasons are compared in full, so rewording a message or adding a choice to a command means
// changing its row here.
TEST(ScriptReader, SaysWhyALineIsNoCommand) {
    struct Row {
        const char* line;
        const char* reason;
    };
    // Rows for one command cover its separate checks: the number of words, then whether a word is
    // a number, then its range. "roll 6 6", "roll six" and "roll 7" therefore each get their own
    // reason. Wait folds the last two into one, so "nan" and "1e9" read alike. Command words are
    // case-sensitive, as "Tap" shows.
    const Row rows[] = {
        {"jump", "unknown command 'jump'"},
        {"Tap play", "unknown command 'Tap'"},
        {"toggle mode",
         "toggle takes a group and a choice: toggle mode, color, count, theme, speed or level CHOICE"},
        {"toggle mode local now",
         "toggle takes a group and a choice: toggle mode, color, count, theme, speed or level CHOICE"},
        {"toggle size 2",
         "toggle: the group must be mode, color, count, theme, speed or level, not 'size'"},
        {"toggle mode computer", "toggle mode must be local or bot, not 'computer'"},
        {"toggle count 5", "toggle count must be 2, 3 or 4, not '5'"},
        {"tap", "tap needs a control, die, piece P I or X Y"},
        {"tap begin", "tap: no control is called 'begin'"},
        {"tap play now", "tap: no control is called 'play now'"},
        {"tap piece 1", "tap piece takes a player and a piece: tap piece P I"},
        {"tap piece 4 0", "tap piece: the player must be between 0 and 3"},
        {"tap piece 0 -1", "tap piece: the piece: '-1' is not a whole number"},
        {"tap 10", "tap X Y takes two numbers"},
        {"tap 10 y", "tap Y: 'y' is not a whole number"},
        {"tap 10 9000", "tap Y must be between 0 and 8192"},
        {"key", "key takes one key: key back, p, s, t, erase or enter"},
        {"key escape", "key must be back, p, s, t, erase or enter, not 'escape'"},
        {"type", "type needs the text to type"},
        {"roll", "roll takes one number"},
        {"roll 7", "roll must be between 1 and 6"},
        {"roll 0", "roll must be between 1 and 6"},
        {"roll six", "roll: 'six' is not a whole number"},
        {"roll 6 6", "roll takes one number"},
        {"wait", "wait takes one number of seconds"},
        {"wait -1", "wait: '-1' is not a number of seconds from 0 to 86400"},
        {"wait 1e9", "wait: '1e9' is not a number of seconds from 0 to 86400"},
        {"wait nan", "wait: 'nan' is not a number of seconds from 0 to 86400"},
        {"until", "until needs a text to wait for"},
        {"until \"GAME OVER", "until: the quoted text has no end"},
        {"until \"GAME OVER\" soon", "until: 'soon' is not a number of seconds from 0 to 86400"},
        {"until \"\" 5", "until needs a text to wait for"},
        {"frames", "frames takes one number"},
        {"frames 1.5", "frames: '1.5' is not a whole number"},
        {"state now", "state takes nothing more"},
        {"screenshot", "screenshot needs a file name"},
        {"greyscale", "greyscale needs a file name"},
        {"ad",
         "ad takes a slot and an answer (ad "
         "admob-banner|admob-interstitial|an-banner|an-interstitial load|fail) or close"},
        {"ad admob-video load",
         "ad: the slot must be admob-banner, admob-interstitial, an-banner or an-interstitial, not "
         "'admob-video'"},
        {"ad an-banner show", "ad: the answer must be load or fail, not 'show'"},
        {"online", "online takes online create 2|3|4, online join CODE, online start, online again or "
         "online decline"},
        {"online create", "online takes online create 2|3|4, online join CODE, online start, online again or "
         "online decline"},
        {"online create 5", "online create must be between 2 and 4"},
        {"online start now", "online takes online create 2|3|4, online join CODE, online start, online again or "
         "online decline"},
        {"online join K7M2P0",
         "online join: 'K7M2P0' is no room code (6 of 23456789ABCDEFGHJKMNPQRSTUVWXYZ)"},
    };
    for (const Row& row : rows) EXPECT_EQ(ReasonOf(row.line), row.reason) << row.line;
}

// The control names come from the list given to AuthoringVocabulary. "piece" has no special
// meaning there, so "piece 0 0" is looked up whole as a control name, while two numbers still make
// a pixel tap.
TEST(ScriptReader, TheAuthoringSceneHasItsOwnControlsAndNoGameCommands) {
    const ScriptVocabulary authoring = AuthoringVocabulary({"Grid", "Marker0"});
    EXPECT_EQ(CommandOf<NamedTapCommand>("tap Grid", authoring).name, "Grid");
    EXPECT_EQ(CommandOf<PixelTapCommand>("tap 5 6", authoring).y, 6);
    EXPECT_EQ(ReasonOf("tap play", authoring), "tap: no control is called 'play'");
    EXPECT_EQ(ReasonOf("tap piece 0 0", authoring), "tap: no control is called 'piece 0 0'");
    EXPECT_EQ(ReasonOf("tap", authoring), "tap needs a control or X Y");
    // The expected message names just the first word, cut at the first space: "toggle theme dark"
    // must be reported as 'toggle'.
    for (const char* line : {"toggle theme dark", "roll 6", "ad close", "online start"})
        EXPECT_EQ(
            ReasonOf(line, authoring),
            "unknown command '" + std::string(line).substr(0, std::string(line).find(' ')) + "'")
            << line;
}

TEST(ScriptReader, AnyBytesAreACommandNothingOrAOneLineReason) {
    // The reader is fed whatever a line of a file holds: any byte but the line break.
    const auto expectOneLineReason = [](std::string_view line) {
        const ScriptLine read = ReadScriptLine(line, GAME);
        // Either other outcome is accepted as it is. A reason must not contain a line break,
        // because a script run reports each error as one line.
        if (const auto* error = std::get_if<ScriptError>(&read)) {
            EXPECT_FALSE(error->reason.empty());
            EXPECT_EQ(error->reason.find('\n'), std::string::npos) << error->reason;
        }
    };
    std::string line;
    for (int i = 0; i < 4096; ++i) {
        // 131 is odd, so it shares no factor with 256 and any 256 steps in a row produce every
        // byte value once, starting from 7 at i = 0.
        const char byte = static_cast<char>((i * 131 + 7) % 256);
        line.push_back(byte == '\n' ? '\r' : byte);
        // The extra spaces break the bytes into words, so that more than the command word gets
        // read.
        if (i % 13 == 0) line.push_back(' ');
        expectOneLineReason(line);
        // The line is longer than i at each step, so the view starts at byte i and covers a short
        // tail: 2 bytes at i = 0 and 317 at i = 4095. This varies the first word, which stays the
        // same in the whole line once a space has ended it.
        expectOneLineReason(std::string_view(line).substr(static_cast<std::size_t>(i) % line.size()));
    }
}

TEST(ScriptReader, ALineLongerThanAnyCommandIsNone) {
    // The two bytes of "# " and the filling add up to exactly MOST_LINE_BYTES, the longest line
    // still read. One more x is refused although the line is still a comment, so the length counts
    // before the content.
    const std::string longest = "# " + std::string(MOST_LINE_BYTES - 2, 'x');
    EXPECT_TRUE(std::holds_alternative<NoCommand>(ReadScriptLine(longest, GAME)));
    EXPECT_EQ(ReasonOf(longest + "x"), "the line is longer than 65536 bytes");
}

}  // namespace
}  // namespace ludo
