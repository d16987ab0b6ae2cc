/*
 * Sends each log line with its newline to standard error in one flushed write, ignoring failure.
 */
#include "app/cli/StderrLog.h"

#include <cstdio>
#include <string>

#include "app/cli/Output.h"

namespace ludo::cli {

void StderrLog::Write(std::string_view line) { WriteWhole(stderr, std::string(line) + "\n"); }

}  // namespace ludo::cli
