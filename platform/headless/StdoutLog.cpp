#include <cstdio>

#include "platform/headless/MemoryLog.h"

namespace platform {

void StdoutLog::Write(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);  // read as it is written, also through a pipe
}

}  // namespace platform
