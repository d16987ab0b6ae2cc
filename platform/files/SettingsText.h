#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Settings by key, as a settings file holds them.
using SettingsValues = std::map<std::string, int, std::less<>>;

// The values of a settings file's text: a JSON object whose every value is an integer that
// fits an int. Nothing when the text is anything else.
std::optional<SettingsValues> ParseSettingsText(std::string_view text);

// The text of a settings file holding `values`; ParseSettingsText reads it back the same.
std::string SettingsText(const SettingsValues& values);

}  // namespace platform
