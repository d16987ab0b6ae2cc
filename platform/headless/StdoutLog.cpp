#include <cstdio>

#include "platform/headless/MemoryLog.h"

namespace platform {

void StdoutLog::Write(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace platform
