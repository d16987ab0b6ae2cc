#include "app/sim/SimOptions.h"

#include <algorithm>
#include <charconv>
#include <thread>

namespace ludo {

namespace {

std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text).push_back('\'');
    return quoted;
}

// A whole decimal number in [low, high], or the reason it is not one.
std::variant<std::uint64_t, ArgumentError> ParseCount(std::string_view option,
                                                      std::string_view text, std::uint64_t low,
                                                      std::uint64_t high) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    if (text.empty() || fault == std::errc::invalid_argument || stop != end)
        return ArgumentError{std::string(option) + ": " + Quoted(text) + " is not a whole number"};
    if (fault == std::errc::result_out_of_range || value < low || value > high)
        return ArgumentError{std::string(option) + " must be between " + std::to_string(low) +
                             " and " + std::to_string(high)};
    return value;
}

int DefaultThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp<unsigned>(cores, 1, SimOptions::MAX_THREADS));
}

}  // namespace

std::variant<SimOptions, ArgumentError> ParseSimArguments(std::span<const std::string_view> args) {
    SimOptions options;
    options.threads = DefaultThreads();
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view option = args[i];
        std::optional<std::string_view> inlineValue;
        if (const std::size_t eq = option.find('='); option.starts_with("--") && eq != option.npos) {
            inlineValue = option.substr(eq + 1);
            option = option.substr(0, eq);
        }

        if (option == "--help" || option == "--version" || option == "--json") {
            if (inlineValue) return ArgumentError{std::string(option) + " takes no value"};
            if (option == "--help") options.help = true;
            if (option == "--version") options.version = true;
            if (option == "--json") options.json = true;
            continue;
        }
        if (option != "--matches" && option != "--players" && option != "--seed" &&
            option != "--threads" && option != "--data") {
            if (option.starts_with("-")) return ArgumentError{"unknown option " + Quoted(option)};
            return ArgumentError{"unexpected argument " + Quoted(option)};
        }

        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return ArgumentError{std::string(option) + " needs a value"};
        }

        if (option == "--data") {
            if (value.empty()) return ArgumentError{"--data needs a folder"};
            options.dataDir = std::filesystem::path(value);
            continue;
        }
        std::uint64_t low = 1;
        std::uint64_t high = SimOptions::MAX_MATCHES;
        if (option == "--players") {
            low = 2;
            high = 4;
        } else if (option == "--seed") {
            low = 0;
            high = UINT64_MAX;
        } else if (option == "--threads") {
            high = SimOptions::MAX_THREADS;
        }
        const auto parsed = ParseCount(option, value, low, high);
        if (const auto* error = std::get_if<ArgumentError>(&parsed)) return *error;
        const std::uint64_t number = std::get<std::uint64_t>(parsed);
        if (option == "--matches") options.matches = number;
        if (option == "--players") options.players = static_cast<int>(number);
        if (option == "--seed") options.seed = number;
        if (option == "--threads") options.threads = static_cast<int>(number);
    }
    return options;
}

std::string SimUsage() {
    return "Usage: ludo-sim [--matches N] [--players 2|3|4] [--seed S] [--threads T] [--json]\n"
           "                [--data DIR] [--help] [--version]\n"
           "\n"
           "Plays whole matches bot against bot, every wait run at once, through the game's own\n"
           "rules, and prints their statistics.\n"
           "\n"
           "  --matches N   matches to play (default 10000)\n"
           "  --players P   players per match: 2, 3 or 4 (default 4)\n"
           "  --seed S      seed of the run; the same seed gives the same figures whatever the\n"
           "                thread count (default 1)\n"
           "  --threads T   threads to play on (default: one per core)\n"
           "  --json        print one JSON object instead of the table\n"
           "  --data DIR    the data folder holding PositionsData/ (default: found next to the\n"
           "                program or in a folder above it)\n"
           "  --help        print this text\n"
           "  --version     print the version\n"
           "\n"
           "Exit status: 0 done, 1 unusable position files, 2 bad arguments, 3 a match broke a\n"
           "rule of the game.\n";
}

}  // namespace ludo
