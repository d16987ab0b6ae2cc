#pragma once

#include <filesystem>

#include "platform/services/Resources.h"

namespace ludo {

// ludo-sim --verify: replays the finished room's log in `file` on the routes of the data
// folder and prints what agreed; the exit status (EXIT_RULE_BROKEN naming the first roll or
// move that does not replay).
int VerifyRoomLog(const std::filesystem::path& file, const platform::Resources& data,
                  const std::filesystem::path& dataFolder);

}  // namespace ludo
