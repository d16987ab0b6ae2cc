/*
 * Goes through a table of options in order and words a refusal for the first one given, so only
 * one is named.
 */
#include "app/web/PageOptions.h"

namespace ludo {

std::optional<std::string> NotForThePage(const LudoOptions& options) {
    // A size has no empty value to test for: it counts as given when it differs from these
    // defaults.
    const LudoOptions defaults;
    const std::pair<const char*, bool> given[] = {
        {"--authoring", options.authoring},
        {"--screenshot", !options.screenshot.empty()},
        {"--script", !options.script.empty()},
        {"--data", !options.data.empty()},
        {"--assets", !options.assets.empty()},
        {"--config", !options.config.empty()},
        {"--settings", !options.settings.empty()},
        {"--save", !options.save.empty()},
        {"--size", options.width != defaults.width || options.height != defaults.height},
        {"--fullscreen", options.fullscreen},
    };
    for (const auto& [name, isGiven] : given)
        if (isGiven) return std::string(name) + " is not for the page";
    return std::nullopt;
}

}  // namespace ludo
