#pragma once

#include <cstdio>
#include <sstream>
#include <string>

#include "app/headless/FrameCapture.h"
#include "app/headless/ScriptRunner.h"
#include "app/headless/ScriptedGame.h"
#include "app/headless/TranscriptLog.h"
#include "tests/support/ShippedData.h"

namespace ludo::testsupport {

// What a script printed and how its run ended.
struct ScriptRun {
    int status = 0;
    std::string out;
    std::string err;
};

// A stream that collects what is written to it.
class CapturedStream {
public:
    CapturedStream() : stream_(open_memstream(&buffer_, &size_)) {}
    ~CapturedStream() {
        if (stream_) std::fclose(stream_);
        std::free(buffer_);
    }
    CapturedStream(const CapturedStream&) = delete;
    CapturedStream& operator=(const CapturedStream&) = delete;

    std::FILE* Stream() const { return stream_; }
    std::string Text() {
        std::fflush(stream_);
        return std::string(buffer_, size_);
    }

private:
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* stream_;
};

// The script run as `ludo --headless` runs it, on the shipped data and pictures.
inline ScriptRun RunGameScript(const std::string& script, GameSetup setup = {}) {
    CapturedStream out;
    CapturedStream err;
    ScriptRun run;
    {
        TranscriptLog log(out.Stream());
        FrameCapture capture(SOURCE_FOLDER / "assets", "", log);
        if (setup.data.empty()) setup.data = SHIPPED_DATA;
        ScriptedGame game(setup, log);
        ScriptRunner runner(game.Target(), log, capture, GameVocabulary(), out.Stream(),
                            err.Stream());
        std::istringstream in(script);
        run.status = runner.Run(in);
    }
    run.out = out.Text();
    run.err = err.Text();
    return run;
}

}  // namespace ludo::testsupport
