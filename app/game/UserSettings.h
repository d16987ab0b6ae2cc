#pragma once

#include <memory>

#include "platform/services/Log.h"
#include "platform/services/SettingsStore.h"

namespace ludo {

// The settings kept in the user's own place: on a desktop, settings.json in the game's
// per-user folder (kept for the run, said in one line of `log`, when there is none); in a
// page, the browser's storage. Each build has the one its platform keeps.
std::unique_ptr<platform::SettingsStore> UserSettings(platform::Log& log);

}  // namespace ludo
