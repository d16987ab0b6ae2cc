/*
 * Gives a page its settings store, which keeps them in the browser's local storage.
 */
#include "app/game/UserSettings.h"
#include "platform/web/LocalStorageSettings.h"

namespace ludo {

std::unique_ptr<platform::SettingsStore> UserSettings(platform::Log& log) {
    return std::make_unique<platform::LocalStorageSettings>(log);
}

}  // namespace ludo
