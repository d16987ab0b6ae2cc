#pragma once

#include <cstdio>
#include <istream>
#include <optional>
#include <string_view>

#include "app/headless/FrameCapture.h"
#include "app/headless/ScriptReader.h"
#include "app/headless/ScriptTarget.h"
#include "app/headless/TranscriptLog.h"

namespace ludo {

// Runs a script on a target, line by line as it comes, so a program can drive the game through
// pipes: write a line, read what it printed. Game time passes only in wait, until and frames,
// in frames of 1/60 s; taps and keys land in the next frame; toggles, the dice's hook and the
// ads act at once. The transcript (the debug log, state lines) goes to `out`, flushed after
// every command once the files it changed are on the disk (ScriptTarget::Settle); notes and
// the line that ends a run go to `err`.
class ScriptRunner {
public:
    ScriptRunner(ScriptTarget& target, TranscriptLog& log, FrameCapture& capture,
                 ScriptVocabulary vocabulary, std::FILE* out, std::FILE* err);

    // Every line of `in` until its end (SCRIPT_DONE), a quit, or the line that ends the run.
    int Run(std::istream& in);
    // The next line; its exit status when the run ends there.
    std::optional<int> RunLine(std::string_view line);

private:
    Outcome Execute(const ScriptCommand& command);
    Outcome Tap(platform::Vec2 world);
    Outcome PixelTap(const PixelTapCommand& tap);
    Outcome RunFrames(long frames);
    Outcome RunUntil(const UntilCommand& until);
    std::optional<int> Report(const Outcome& outcome);

    ScriptTarget& target_;
    TranscriptLog& log_;
    FrameCapture& capture_;
    ScriptVocabulary vocabulary_;
    std::FILE* out_;
    std::FILE* err_;
    long lineNumber_ = 0;
    bool quit_ = false;
};

}  // namespace ludo
