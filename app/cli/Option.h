#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace ludo::cli {

// Why a value is unusable, or nothing when it was stored.
using StoreResult = std::optional<std::string>;

// One option of a program's command line: how it is written, what --help says of it, and where
// its value goes. A program lists its options in a table bound to its own settings.
struct Option {
    std::string name;       // "--matches"
    std::string valueName;  // "N" in --help; empty for a switch, which takes no value
    std::string help;       // what it does and its default; each '\n' starts an indented line
    // Stores the value (empty for a switch), or says why it is unusable, naming the option.
    std::function<StoreResult(std::string_view value)> store;
    bool required = false;
};

// What was typed, as messages quote it: 'text'.
std::string Quoted(std::string_view text);

Option Switch(std::string name, std::string help, bool& target);

// A folder; `target` stays empty while the option is not given.
Option Folder(std::string name, std::string help, std::filesystem::path& target);

// A file whose name ends in `extension`; `target` stays empty while the option is not given.
Option File(std::string name, std::string valueName, std::string help,
            std::filesystem::path& target, std::string extension);

Option Required(Option option);

// A size "WxH" in pixels, each side from 1 to `maxSide`; `help` ends with its default.
Option Size(std::string name, std::string help, int& width, int& height, int maxSide);

// A whole decimal number from `low` to `high`, or why `text` is none.
std::variant<std::uint64_t, std::string> ReadWholeNumber(std::string_view option,
                                                         std::string_view text, std::uint64_t low,
                                                         std::uint64_t high);

// The position of `text` among `names`, or why it is none of them.
std::variant<std::size_t, std::string> ReadChoice(std::string_view option, std::string_view text,
                                                  const std::vector<std::string_view>& names);

// A whole number from `low` to `high` (neither below zero).
template <class T>
    requires std::is_integral_v<T>
Option WholeNumber(std::string name, std::string valueName, std::string help, T& target, T low,
                   T high) {
    auto store = [&target, low, high, name](std::string_view text) -> StoreResult {
        auto read = ReadWholeNumber(name, text, static_cast<std::uint64_t>(low),
                                    static_cast<std::uint64_t>(high));
        if (auto* reason = std::get_if<std::string>(&read)) return std::move(*reason);
        target = static_cast<T>(std::get<std::uint64_t>(read));
        return std::nullopt;
    };
    return {std::move(name), std::move(valueName), std::move(help), std::move(store)};
}

// One of `names`, stored as its position among them (an enumeration listed in that order).
template <class T>
Option Choice(std::string name, std::string help, T& target, std::vector<std::string_view> names) {
    std::string valueName;
    for (const std::string_view word : names)
        valueName.append(valueName.empty() ? "" : "|").append(word);
    auto store = [&target, names, name](std::string_view text) -> StoreResult {
        auto read = ReadChoice(name, text, names);
        if (auto* reason = std::get_if<std::string>(&read)) return std::move(*reason);
        target = static_cast<T>(std::get<std::size_t>(read));
        return std::nullopt;
    };
    return {std::move(name), std::move(valueName), std::move(help), std::move(store)};
}

}  // namespace ludo::cli
