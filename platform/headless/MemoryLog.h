#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Log.h"

namespace platform {

// Keeps every line, for tests and transcripts.
class MemoryLog final : public Log {
public:
    void Write(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// Drops every line.
class NullLog final : public Log {
public:
    void Write(std::string_view) override {}
};

// Writes each line to standard output.
class StdoutLog final : public Log {
public:
    void Write(std::string_view line) override;
};

}  // namespace platform
