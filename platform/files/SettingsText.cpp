/*
 * Turns a flat JSON object of integers into a key-to-int map and back. Reading goes through
 * ParseJson for the syntax and IntOf for each value, and gives a whole map or nothing.
 */
#include "platform/files/SettingsText.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "platform/json/JsonReading.h"

namespace platform {

std::optional<SettingsValues> ParseSettingsText(std::string_view text) {
    const std::variant<nlohmann::json, std::string> document = ParseJson(text);
    const auto* object = std::get_if<nlohmann::json>(&document);
    if (!object || !object->is_object()) return std::nullopt;
    SettingsValues values;
    for (const auto& [key, value] : object->items()) {
        const std::optional<int> number = IntOf(value);
        // One unfit value, such as 1.5, "3" or null, rejects the whole text, so a caller never
        // gets a partly filled map.
        if (!number) return std::nullopt;
        values.emplace(key, *number);
    }
    return values;
}

std::string SettingsText(const SettingsValues& values) {
    // Starting from an object makes an empty map come out as {}, which parses back, rather than
    // null, which would be refused.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values) document[key] = value;
    return document.dump(2) + "\n";
}

}  // namespace platform
