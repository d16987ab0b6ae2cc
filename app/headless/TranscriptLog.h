#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "platform/services/Log.h"

namespace ludo {

// The debug log of a headless run: every line goes to the output as it is written, unchanged,
// or after the game time as "[12.350] ". It also watches for a text, for `until`.
class TranscriptLog final : public platform::Log {
public:
    explicit TranscriptLog(std::FILE* out) : out_(out) {}

    // Prefixes every line with the time this clock reads, in seconds.
    void ShowTimes(std::function<double()> clock) { clock_ = std::move(clock); }

    void Write(std::string_view line) override;

    // From now on, notes whether a line containing `text` is written.
    void Watch(std::string text);
    bool Seen() const { return seen_; }

private:
    std::FILE* out_;
    std::function<double()> clock_;
    std::string watched_;
    bool watching_ = false;
    bool seen_ = false;
};

}  // namespace ludo
