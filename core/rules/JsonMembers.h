#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/services/Excerpt.h"

namespace ludo::rules {

// A member's name as the readers' messages quote it: 'turn' (a long one cut short).
inline std::string Quoted(std::string_view name) {
    std::string quoted(1, '\'');
    quoted.append(platform::Excerpt(name)).push_back('\'');
    return quoted;
}

// Why `json` is not an object of exactly `members` (`what` names such an object), or nothing.
inline std::optional<std::string> ExactMembers(const nlohmann::json& json,
                                               std::span<const std::string_view> members,
                                               std::string_view what) {
    if (!json.is_object()) return std::string(what) + " is a JSON object";
    for (const auto& [name, value] : json.items())
        if (std::find(members.begin(), members.end(), name) == members.end())
            return "unknown member " + Quoted(name);
    for (const std::string_view name : members)
        if (!json.contains(name)) return "no " + Quoted(name);
    return std::nullopt;
}

}  // namespace ludo::rules
