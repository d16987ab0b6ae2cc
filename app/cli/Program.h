#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/cli/Option.h"

namespace ludo::cli {

// Exit statuses every program shares; a program may add its own above them.
constexpr int EXIT_DONE = 0;
constexpr int EXIT_FAILED = 1;  // a run-time failure: a file, the data, the output
constexpr int EXIT_BAD_ARGUMENTS = 2;

struct ExitMeaning {
    int status = 0;
    std::string_view meaning;
};

// What --help says of a program beside its options.
struct Program {
    std::string_view name;     // "ludo-sim", the first word of every message
    std::string_view summary;  // what it does; each '\n' starts a line
    std::string_view failure;  // what ends it with EXIT_FAILED
    std::span<const ExitMeaning> moreStatuses{};
};

// Usage, summary, the options (with --help and --version) and the exit statuses.
std::string HelpText(const Program& program, std::span<const Option> options);

// The start of every program's main. Reads the command line into the targets of `options` and
// answers --help, --version and bad arguments itself: their exit status, or nothing when the
// program should run.
std::optional<int> ReadCommandLine(const Program& program, std::span<const Option> options,
                                   int argc, char** argv);

// Runs a program's main body. An allocation that fails anywhere in it ends the program with
// one line on standard error and EXIT_FAILED, never an abort.
int RunProgram(const Program& program, const std::function<int()>& body);

// Writes "name: reason" as one line on standard error; returns `status`.
int Fail(const Program& program, int status, std::string_view reason);
// The same line for a fault the program goes on after.
void Warn(const Program& program, std::string_view reason);

// Writes the program's result to standard output, flushed and checked: EXIT_DONE, or
// EXIT_FAILED with one line saying why it could not be written.
int PrintResult(const Program& program, std::string_view text);

}  // namespace ludo::cli
