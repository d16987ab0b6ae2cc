/*
 * Converts settings between a map and JSON text, refusing the whole text if one value does not
 * fit.
 */
#include "platform/files/SettingsText.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

bool IsInt(const nlohmann::json& value) {
    // Asked first, since a number above the int64 range would change when read as one; 2147483648
    // is refused here.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT_MAX;
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= INT_MIN && number <= INT_MAX;
}

}  // namespace

std::optional<SettingsValues> ParseSettingsText(std::string_view text) {
    // The false turns exceptions off: bad text gives a discarded value, which is not an object.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    SettingsValues values;
    for (const auto& [key, value] : document.items()) {
        if (!IsInt(value)) return std::nullopt;
        values.emplace(key, value.get<int>());
    }
    return values;
}

std::string SettingsText(const SettingsValues& values) {
    // Starts as an object so that an empty map writes {}, not null, which would not read back.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values) document[key] = value;
    return document.dump(2) + "\n";
}

}  // namespace platform
