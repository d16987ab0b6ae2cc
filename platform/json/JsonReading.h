#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// JSON from outside the program (a file, a save, a stored setting), and the one way its readers
// say what is wrong with it: a member by its name in single quotes ('turn', a long one cut
// short), a place in the text by its line and column, counted from 1 as an editor shows them.

// The document, or why the text is none: "empty", "not JSON at line 2, column 16", "cut short
// at line 1, column 71" (the text ends inside its JSON) or "a number too large to read".
std::variant<nlohmann::json, std::string> ParseJson(std::string_view text);

// A member's name as a message quotes it: 'turn', or 'ads.fillSeconds' for a member of a member.
std::string MemberName(std::string_view name);

// Why `json` is not an object of exactly `members` (`what` names such an object), or nothing:
// "unknown member 'moves'", "missing member 'turn'".
std::optional<std::string> ExactMembers(const nlohmann::json& json,
                                        std::span<const std::string_view> members,
                                        std::string_view what);

// The value as an int, when it is a whole number that fits one.
std::optional<int> IntOf(const nlohmann::json& value);

}  // namespace platform
