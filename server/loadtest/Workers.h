#pragma once

#include <string>
#include <variant>

#include "server/loadtest/LoadRun.h"

namespace ludo::loadtest {

// The run shared among `options.workers` processes, each with its share of the rooms (and so
// of the open files a process may have): all of them seat their rooms, then every match starts
// at once, and their figures are added up.
std::variant<LoadFigures, std::string> RunWorkers(const LoadOptions& options);

}  // namespace ludo::loadtest
