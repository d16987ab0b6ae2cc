/*
 * Builds the options a command line is matched against, each with a store function that checks the
 * text where needed and then writes the caller's variable. The functions hold references to those
 * variables, so the variables must outlive the option. A refused text leaves its target untouched
 * and comes back as a one-line reason. The two readers at the end turn text into a number or a
 * list index and give their reasons in the same way.
 */
#include "app/cli/Option.h"

#include <charconv>
#include <system_error>

namespace ludo::cli {

std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text).push_back('\'');
    return quoted;
}

Option Switch(std::string name, std::string help, bool& target) {
    // The text passed in is ignored: being called at all means the switch was given.
    return {std::move(name), "", std::move(help), [&target](std::string_view) -> StoreResult {
                target = true;
                return std::nullopt;
            }};
}

Option Folder(std::string name, std::string help, std::filesystem::path& target) {
    // The name is copied into the function because the original is moved into the option below.
    auto store = [&target, name](std::string_view text) -> StoreResult {
        if (text.empty()) return name + " needs a folder";
        target = text;
        return std::nullopt;
    };
    return {std::move(name), "DIR", std::move(help), std::move(store)};
}

Option File(std::string name, std::string valueName, std::string help,
            std::filesystem::path& target, std::string extension) {
    auto store = [&target, name, extension](std::string_view text) -> StoreResult {
        if (text.empty()) return name + " needs a file name";
        if (!text.ends_with(extension))
            return name + " must end in " + extension + ", not " + Quoted(text);
        target = text;
        return std::nullopt;
    };
    return {std::move(name), std::move(valueName), std::move(help), std::move(store)};
}

Option Required(Option option) {
    option.required = true;
    return option;
}

Option Size(std::string name, std::string help, int& width, int& height, int maxSide) {
    auto store = [&width, &height, name, maxSide](std::string_view text) -> StoreResult {
        const std::size_t x = text.find('x');
        // A side stays unset unless it parses: "800x600" gives 800 and 600, while "800x600x2"
        // splits at the first x and fails on "600x2".
        std::optional<std::uint64_t> sides[2];
        if (x != std::string_view::npos) {
            const std::string_view parts[2] = {text.substr(0, x), text.substr(x + 1)};
            for (int i = 0; i < 2; ++i) {
                const auto read =
                    ReadWholeNumber(name, parts[i], 1, static_cast<std::uint64_t>(maxSide));
                if (const auto* number = std::get_if<std::uint64_t>(&read)) sides[i] = *number;
            }
        }
        if (!sides[0] || !sides[1])
            return name + " must be WxH with sides from 1 to " + std::to_string(maxSide) +
                   ", not " + Quoted(text);
        // Written only after both sides passed, so a bad height never leaves a new width behind;
        // the casts fit because maxSide is an int.
        width = static_cast<int>(*sides[0]);
        height = static_cast<int>(*sides[1]);
        return std::nullopt;
    };
    return {std::move(name), "WxH", std::move(help), std::move(store)};
}

std::variant<std::uint64_t, std::string> ReadWholeNumber(std::string_view option,
                                                         std::string_view text, std::uint64_t low,
                                                         std::uint64_t high) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    // Parsing must reach the end of the text, so "12a" is refused. A number too large for 64 bits
    // still has its digits consumed, so it gets the range message instead.
    if (text.empty() || fault == std::errc::invalid_argument || stop != end)
        return std::string(option) + ": " + Quoted(text) + " is not a whole number";
    if (fault == std::errc::result_out_of_range || value < low || value > high)
        return std::string(option) + " must be between " + std::to_string(low) + " and " +
               std::to_string(high);
    return value;
}

std::variant<std::size_t, std::string> ReadChoice(std::string_view option, std::string_view text,
                                                  const std::vector<std::string_view>& names) {
    std::string listed;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) return i;
        // The separator depends on the position, so three names read "a, b or c" and two read "a
        // or b".
        listed.append(i == 0 ? "" : i + 1 == names.size() ? " or " : ", ").append(names[i]);
    }
    return std::string(option) + " must be " + listed + ", not " + Quoted(text);
}

}  // namespace ludo::cli
