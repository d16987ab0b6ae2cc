/*
 * Writes log lines to a stdio stream and remembers whether a watched text has appeared.
 */
#include "app/headless/TranscriptLog.h"

namespace ludo {

void TranscriptLog::Write(std::string_view line) {
    if (clock_) std::fprintf(out_, "[%.3f] ", clock_());
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fputc('\n', out_);
    // A match sticks: later lines without the text leave seen_ set until Watch is called again.
    if (watching_ && line.find(watched_) != std::string_view::npos) seen_ = true;
}

void TranscriptLog::Watch(std::string text) {
    watched_ = std::move(text);
    watching_ = true;
    seen_ = false;
}

}  // namespace ludo
