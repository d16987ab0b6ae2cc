#pragma once

namespace ludo::loadtest {

// Another process's resident memory in kB, and the CPU it has used in seconds (user and
// system), from /proc; 0 when it cannot be read.
long ResidentKb(int pid);
double CpuSeconds(int pid);

}  // namespace ludo::loadtest
