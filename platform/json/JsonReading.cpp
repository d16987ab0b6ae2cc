/*
 * Wraps the JSON parser so that bad input comes back as a short message instead of an exception,
 * and checks the shape and numbers of what was parsed. ParseJson turns the parser's byte position
 * into a line and column through PlaceOf. ExactMembers and IntOf then work on the parsed value,
 * and ExactMembers quotes names through MemberName.
 */
#include "platform/json/JsonReading.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/services/Excerpt.h"

namespace platform {

namespace {

// Line and column of a byte offset.
std::string PlaceOf(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::variant<nlohmann::json, std::string> ParseJson(std::string_view text) {
    if (text.empty()) return std::string("empty");
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts from 1 the byte it stopped at, one past the end when the text
        // stopped before the JSON did.
        const std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
        const std::string place = PlaceOf(text, offset);
        if (offset >= text.size()) return "cut short at " + place;
        return "not JSON at " + place;
    } catch (const nlohmann::json::out_of_range&) {
        // Well formed, but a number beyond a double.
        return std::string("a number too large to read");
    }
}

std::string MemberName(std::string_view name) {
    std::string quoted(1, '\'');
    quoted.append(Excerpt(name)).push_back('\'');
    return quoted;
}

std::optional<std::string> ExactMembers(const nlohmann::json& json,
                                        std::span<const std::string_view> members,
                                        std::string_view what) {
    if (!json.is_object()) return std::string(what) + " is a JSON object";
    // Unknown members are reported before missing ones, so a misspelt name shows as itself and not
    // as the absence of the right one. Passing both loops means the two sets of names are equal.
    for (const auto& [name, value] : json.items())
        if (std::find(members.begin(), members.end(), name) == members.end())
            return "unknown member " + MemberName(name);
    for (const std::string_view name : members)
        if (!json.contains(name)) return "missing member " + MemberName(name);
    return std::nullopt;
}

std::optional<int> IntOf(const nlohmann::json& value) {
    // The unsigned case comes first because is_number_integer also holds for unsigned values. Read
    // as a signed 64-bit number, 18446744073709551615 would turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return {};
        return static_cast<int>(number);
    }
    // A number written with a fraction or an exponent is held as floating point, so 3.0 and 1e2
    // are refused although their values are whole.
    if (!value.is_number_integer()) return {};
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return {};
    return static_cast<int>(number);
}

}  // namespace platform
