#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless/FrameCapture.h"
#include "app/headless/ScriptRunner.h"
#include "app/headless/ScriptedGame.h"
#include "app/headless/TranscriptLog.h"

namespace ludo::soak {

// The game as `ludo --headless` runs it, fed one script line at a time by a program instead of
// a file: the same scripted game, runner and transcript. What a line printed is kept until the
// next line, so a long run holds no transcript.
class ScriptedSession {
public:
    explicit ScriptedSession(const GameSetup& setup);
    ScriptedSession(const ScriptedSession&) = delete;
    ScriptedSession& operator=(const ScriptedSession&) = delete;

    // Runs one line: the exit status when the run ends there (SCRIPT_DONE after a quit).
    std::optional<int> Run(std::string_view line);
    // The state line, as the `state` command prints it.
    nlohmann::json State();
    // What the last line wrote to the transcript, and to standard error.
    std::string Printed() const { return out_.Text(); }
    std::string Noted() const { return err_.Text(); }

    GameApp& App() { return game_.App(); }

private:
    // A stream into a fixed buffer, written from its start again for every line.
    class Buffer {
    public:
        Buffer();
        ~Buffer();
        Buffer(const Buffer&) = delete;
        Buffer& operator=(const Buffer&) = delete;

        std::FILE* Stream() const { return stream_; }
        void Restart() { std::rewind(stream_); }
        std::string Text() const;

    private:
        static constexpr std::size_t SIZE = 1 << 20;
        std::vector<char> bytes_;
        std::FILE* stream_;
    };

    Buffer out_;
    Buffer err_;
    TranscriptLog log_;
    FrameCapture capture_;
    ScriptedGame game_;
    ScriptRunner runner_;
};

}  // namespace ludo::soak
