#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "app/cli/Option.h"

namespace ludo::cli {

// Why the command line cannot be used, as one line without the program name.
struct ArgumentError {
    std::string reason;
};

// What the command line asks for: a run, or the answer to --help or --version.
enum class Request { Run, Help, Version };

// Reads the arguments after the program name into the targets of `options`. A value follows
// its option as the next argument or after '=' ("--matches 50", "--matches=50"); a later option
// overrides an earlier one. --help and --version, which every program has, end the reading at
// once; a run needs every required option.
std::variant<Request, ArgumentError> ParseArguments(std::span<const Option> options,
                                                    std::span<const std::string_view> args);

}  // namespace ludo::cli
