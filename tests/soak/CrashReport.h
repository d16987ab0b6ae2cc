#pragma once

#include <string>

namespace ludo::soak {

// From now on a crash (a signal, a failed assertion, a sanitizer's report) first writes one
// line to standard error, "<what> <step>; replay: <replay> <step>", with the number `step`
// holds then: which step of a long run crashed, and the command that runs it up to there.
void ReportCrashes(std::string what, std::string replay, const long& step);

}  // namespace ludo::soak
