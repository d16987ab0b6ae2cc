#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace ludo {

// What one run of the simulator is asked to do.
struct SimOptions {
    static constexpr std::uint64_t MAX_MATCHES = 1'000'000'000'000;
    static constexpr int MAX_THREADS = 1024;

    std::uint64_t matches = 10'000;
    int players = 4;
    std::uint64_t seed = 1;
    int threads = 1;  // the parser defaults it to one per core
    bool json = false;
    std::optional<std::filesystem::path> dataDir;  // the folder holding PositionsData/
    bool help = false;
    bool version = false;
};

// Why the command line cannot be used, as one line without the program name.
struct ArgumentError {
    std::string reason;
};

// Arguments after the program name. Options take their value as the next argument or after
// '=' ("--matches 50", "--matches=50"); a later option overrides an earlier one.
std::variant<SimOptions, ArgumentError> ParseSimArguments(std::span<const std::string_view> args);

// The usage text printed by --help.
std::string SimUsage();

}  // namespace ludo
