/*
 * Picks the desktop settings store: a file in the per-user folder or, when no path can be had, a
 * memory store that lasts for the run, with the reason logged so the loss is not silent.
 */
#include "app/game/UserFiles.h"
#include "app/game/UserSettings.h"
#include "platform/files/FileSettingsStore.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/sdl/SettingsPath.h"

namespace ludo {

std::unique_ptr<platform::SettingsStore> UserSettings(platform::Log& log) {
    const platform::SettingsPlace place =
        platform::SettingsFilePath(USER_ORGANISATION, USER_APPLICATION);
    if (place.file.empty()) {
        log.Write("The sound setting is not kept: " + place.error);
        return std::make_unique<platform::MemorySettingsStore>();
    }
    return std::make_unique<platform::FileSettingsStore>(place.file, log);
}

}  // namespace ludo
