/*
 * Adds the newline before taking the lock, then writes and flushes under it, so concurrent lines
 * do not mix.
 */
#include "server/host/ServerLog.h"

#include <cstdio>
#include <string>

namespace ludo::server {

void ServerLog::Write(std::string_view line) {
    std::string whole(line);
    whole.push_back('\n');
    const std::lock_guard lock(mutex_);
    std::fwrite(whole.data(), 1, whole.size(), stdout);
    std::fflush(stdout);
}

}  // namespace ludo::server
