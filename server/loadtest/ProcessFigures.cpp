/*
 * Reads a process's resident memory and CPU time from the text files under /proc.
 */
#include "server/loadtest/ProcessFigures.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace ludo::loadtest {

long ResidentKb(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    // stol skips the padding before the number and stops at the unit after it.
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return 0;
}

double CpuSeconds(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The fields after the command, which may hold spaces, in parentheses.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0.0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long long user = 0, system = 0;
    // Counting starts at 3 because the pid and the command are fields 1 and 2. Fields 14 and 15
    // are clock ticks: 250 + 50 at 100 a second make 3.0 s.
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) user = std::stoll(field);
        if (i == 15) {
            system = std::stoll(field);
            break;
        }
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace ludo::loadtest
