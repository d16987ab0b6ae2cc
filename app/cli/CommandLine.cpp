/*
 * Walks the arguments once from left to right, matching each to an option and handing its value to
 * that option's store function, which writes the target or returns a reason. The first fault ends
 * the walk, and targets stored before it keep their values. Required options are checked only
 * after the whole walk, so --help works without them.
 */
#include "app/cli/CommandLine.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace ludo::cli {

std::variant<Request, ArgumentError> ParseArguments(std::span<const Option> options,
                                                    std::span<const std::string_view> args) {
    std::vector<bool> given(options.size(), false);
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> inlineValue;
        // Only the first '=' splits, so "--check=a=b" gives the name "--check" and the value
        // "a=b".
        if (const std::size_t eq = name.find('='); name.starts_with("--") && eq != name.npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }

        const auto option = std::find_if(options.begin(), options.end(),
                                         [name](const Option& o) { return o.name == name; });
        const bool answered = name == "--help" || name == "--version";
        if (option == options.end() && !answered) {
            if (name.starts_with("-")) return ArgumentError{"unknown option " + Quoted(name)};
            return ArgumentError{"unexpected argument " + Quoted(name)};
        }
        // The order matters: for --help and --version the iterator may be the end, so it must not
        // be dereferenced.
        if (answered || option->valueName.empty()) {
            if (inlineValue) return ArgumentError{std::string(name) + " takes no value"};
            if (name == "--help") return Request::Help;
            if (name == "--version") return Request::Version;
        }

        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (!option->valueName.empty()) {
            if (i + 1 == args.size()) return ArgumentError{std::string(name) + " needs a value"};
            // The next argument is taken as the value even when it starts with a dash.
            value = args[++i];
        }
        if (auto reason = option->store(value)) return ArgumentError{std::move(*reason)};
        given[static_cast<std::size_t>(option - options.begin())] = true;
    }
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].required && !given[i])
            return ArgumentError{options[i].name + " " + options[i].valueName + " is required"};
    return Request::Run;
}

}  // namespace ludo::cli
