/*
 * Takes a script through a scene one line at a time: a line is read, turned into a command and
 * carried out, and its outcome may carry a message, an exit status, both or neither. The target is
 * offered a command first and the runner handles what it declines. Time passes only in the
 * commands that run frames, and a quit seen there is kept in quit_ until the line is finished.
 */
#include "app/headless/ScriptRunner.h"

#include <cmath>
#include <string>

namespace ludo {

namespace {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Spelled out for compilers without class template argument deduction for aggregates (clang 14).
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// Rounds to the nearest frame rather than down, since a quotient such as 29.999 would otherwise
// lose a frame. 0.5 s gives 30 frames; 0.005 s gives 0.3 and so none.
long FramesIn(double seconds) { return std::lround(seconds / ScriptTarget::FRAME_SECONDS); }

// The next line of `in` without its line break, false at the end. A line longer than
// MOST_LINE_BYTES is read one byte past that and no further: it ends the run anyway.
bool ReadLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf& bytes = *in.rdbuf();
    for (int c = bytes.sbumpc(); c != std::char_traits<char>::eof(); c = bytes.sbumpc()) {
        if (c == '\n') return true;
        line.push_back(static_cast<char>(c));
        if (line.size() > MOST_LINE_BYTES) return true;
    }
    // A last line without a line break still counts. An empty line that has its break returned
    // true above, so blank lines do not end the run.
    return !line.empty();
}

}  // namespace

ScriptRunner::ScriptRunner(ScriptTarget& target, TranscriptLog& log, FrameCapture& capture,
                           ScriptVocabulary vocabulary, std::FILE* out, std::FILE* err)
    : target_(target),
      log_(log),
      capture_(capture),
      vocabulary_(std::move(vocabulary)),
      out_(out),
      err_(err) {}

int ScriptRunner::Run(std::istream& in) {
    std::string line;
    while (ReadLine(in, line))
        if (const std::optional<int> status = RunLine(line)) return *status;
    return SCRIPT_DONE;
}

std::optional<int> ScriptRunner::RunLine(std::string_view line) {
    ++lineNumber_;
    const ScriptLine read = ReadScriptLine(line, vocabulary_);
    std::optional<int> status;
    if (const auto* error = std::get_if<ScriptError>(&read)) {
        status = Report(Outcome::End(SCRIPT_MALFORMED, error->reason));
    } else if (const auto* command = std::get_if<ScriptCommand>(&read)) {
        status = Report(Execute(*command));
    }
    target_.Settle();
    std::fflush(out_);
    // A status from the command itself wins over a quit. QuitRequested also catches a quit that
    // came without a frame, which quit_ does not record.
    if (!status && (quit_ || target_.QuitRequested())) status = SCRIPT_DONE;
    return status;
}

// Message and status are independent: a note has only a message, and a timed-out until has only a
// status because RunUntil prints its own line.
std::optional<int> ScriptRunner::Report(const Outcome& outcome) {
    if (!outcome.message.empty())
        std::fprintf(err_, "script:%ld: %s\n", lineNumber_, outcome.message.c_str());
    return outcome.exitStatus;
}

Outcome ScriptRunner::Execute(const ScriptCommand& command) {
    // Asked first, so a scene can claim a command even if it is handled below; an empty optional
    // passes it on.
    if (std::optional<Outcome> own = target_.Perform(command)) return std::move(*own);
    return std::visit(
        Overloaded{
            [&](const NamedTapCommand& tap) {
                std::variant<platform::Vec2, Outcome> located = target_.Locate(tap);
                if (auto* world = std::get_if<platform::Vec2>(&located)) return Tap(*world);
                return std::get<Outcome>(std::move(located));
            },
            [&](const PixelTapCommand& tap) { return PixelTap(tap); },
            [&](const KeyCommand& key) {
                target_.Input().PressKey(key.key);
                return Outcome::Done();
            },
            [&](const TypeCommand& type) {
                target_.Input().Type(type.text);
                return Outcome::Done();
            },
            [&](const WaitCommand& wait) { return RunFrames(FramesIn(wait.seconds)); },
            [&](const UntilCommand& until) { return RunUntil(until); },
            [&](const FramesCommand& frames) { return RunFrames(frames.frames); },
            [&](const StateCommand&) {
                const std::string state = target_.StateLine();
                std::fwrite(state.data(), 1, state.size(), out_);
                std::fputc('\n', out_);
                return Outcome::Done();
            },
            [&](const ScreenshotCommand& screenshot) {
                if (std::optional<std::string> fault =
                        capture_.Save(target_, screenshot.file, screenshot.grey))
                    return Outcome::End(SCRIPT_FAILED, std::move(*fault));
                return Outcome::Done();
            },
            // The game's own commands, which this scene does not know.
            [&](const auto&) {
                // Overload resolution prefers the exact lambdas above, so only types without one
                // arrive here. A new command type left unhandled would still compile.
                return Outcome::End(SCRIPT_MALFORMED, "not a command of this scene");
            },
        },
        command);
}

Outcome ScriptRunner::Tap(platform::Vec2 world) {
    target_.Input().Tap(world);
    return Outcome::Done();
}

Outcome ScriptRunner::PixelTap(const PixelTapCommand& tap) {
    const int width = target_.Width();
    const int height = target_.Height();
    // Pixels count from 0, so on a screen 800 wide x 799 is accepted and x 800 ends the run.
    if (tap.x >= width || tap.y >= height)
        return Outcome::End(SCRIPT_MALFORMED, "tap: pixel " + std::to_string(tap.x) + ", " +
                                                  std::to_string(tap.y) + " is outside the " +
                                                  std::to_string(width) + "x" +
                                                  std::to_string(height) + " screen");
    // The centre of the pixel, as a pointer pressed there.
    const platform::Vec2 pixel{static_cast<float>(tap.x) + 0.5f, static_cast<float>(tap.y) + 0.5f};
    return Tap(target_.View().PixelToWorld(pixel, width, height));
}

Outcome ScriptRunner::RunFrames(long frames) {
    for (long i = 0; i < frames; ++i) {
        target_.Frame();
        // Checked after each frame so that no further frame runs past the quit; RunLine then ends
        // the run with SCRIPT_DONE.
        if (target_.QuitRequested()) {
            quit_ = true;
            break;
        }
    }
    return Outcome::Done();
}

Outcome ScriptRunner::RunUntil(const UntilCommand& until) {
    // Watching starts before the first frame, so text written by earlier lines of the script does
    // not count.
    log_.Watch(until.text);
    const long frames = FramesIn(until.seconds);
    for (long i = 0; i < frames && !log_.Seen(); ++i) {
        target_.Frame();
        if (target_.QuitRequested()) {
            quit_ = true;
            return Outcome::Done();
        }
    }
    if (log_.Seen()) return Outcome::Done();
    // Pushes the transcript out before the message, so the two keep their order when they share a
    // terminal.
    std::fflush(out_);
    std::fprintf(err_, "until: timed out: %s\n", until.text.c_str());
    return Outcome::End(SCRIPT_TIMED_OUT, "");
}

}  // namespace ludo
