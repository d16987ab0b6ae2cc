// ludo-monkey: random events from a seed through the headless game's own script runner, in
// both modes and on every screen, checking after each that nothing is stuck.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <variant>

#include "app/cli/GameFolder.h"
#include "app/cli/Option.h"
#include "app/cli/Program.h"
#include "tests/soak/CrashReport.h"
#include "tests/soak/Monkey.h"

namespace {

namespace cli = ludo::cli;

// A run that saw less than this much of the game fails when it did not see all of it.
constexpr long EVENTS_FOR_COVERAGE = 20'000;

const cli::Program MONKEY = {
    .name = "ludo-monkey",
    .summary =
        "Random taps (anywhere, and on every control the state lists), back keys, waits, ad\n"
        "answers and rolls, from a seed, through `ludo --headless`'s script runner. Some\n"
        "matches it plays out, tapping the dice and pieces offered. After every event: on the\n"
        "game screen a die or piece can be tapped or a step is pending, the rules hold, and a\n"
        "match played out ends within its time. A failure names the seed and the event; the\n"
        "same seed replays it.",
    .failure = "an event found the game stuck or broken, or a run saw too little of the game",
};

}  // namespace

int main(int argc, char** argv) {
    // These four hold the defaults. The options below write into them while the command line is
    // read, so they are declared first and read only afterwards.
    std::uint64_t seed = 1;
    long events = 100'000;
    std::filesystem::path data;
    std::filesystem::path trace;
    const std::vector<cli::Option> options = {
        cli::WholeNumber("--seed", "N",
                         "the seed of the events and of every life's dice (default 1)", seed,
                         std::uint64_t{0}, UINT64_MAX),
        cli::WholeNumber("--events", "N", "how many events (default 100000)", events, 1L,
                         1'000'000'000L),
        cli::Folder("--data", "the game's data folder (default: found above the program)", data),
        cli::File("--trace", "FILE.ludo",
                  "writes every line sent, each life headed by the seed that replays it with\n"
                  "ludo --headless",
                  trace, ".ludo"),
    };
    // A value here is the exit code to stop with at once, before the data folder is looked for or
    // an event is sent.
    if (const auto stop = cli::ReadCommandLine(MONKEY, options, argc, argv)) return *stop;
    // The path stays empty unless --data was given, and then argv[0] tells where the search
    // starts.
    const auto folder = cli::ResolveFolder("--data", data, "data", argv[0]);
    if (const auto* none = std::get_if<cli::NoFolder>(&folder))
        return cli::Fail(MONKEY, cli::EXIT_FAILED, none->reason);

    // The NoFolder case has returned above, so this std::get finds a path and cannot throw.
    ludo::soak::Monkey monkey(seed, std::get<std::filesystem::path>(folder), trace);
    // The text stops after "--events" so that the number of the failing event can follow it: seed
    // 7 failing at event 1234 gives "ludo-monkey --seed 7 --events 1234", a run that ends at the
    // failure.
    const std::string replay = "ludo-monkey --seed " + std::to_string(seed) + " --events";
    // This comes after the monkey is built, because it needs the monkey's step counter, and before
    // Run, so that a crash during any event is reported with its number.
    ludo::soak::ReportCrashes("ludo-monkey: seed " + std::to_string(seed) + " crashed at event",
                              replay, monkey.StepRef());
    const std::optional<ludo::soak::MonkeyFailure> failure = monkey.Run(events);
    if (failure) {
        std::fprintf(stderr, "ludo-monkey: seed %llu, event %ld: %s\n  the last lines sent:\n",
                     static_cast<unsigned long long>(seed), failure->step,
                     failure->reason.c_str());
        for (const std::string& line : monkey.Recent())
            std::fprintf(stderr, "    %s\n", line.c_str());
        std::fprintf(stderr, "  replay: %s %ld\n", replay.c_str(), failure->step);
        return cli::EXIT_FAILED;
    }
    std::string seen;
    for (const auto& [name, count] : monkey.Seen())
        seen += "  " + name + ": " + std::to_string(count) + "\n";
    const std::string summary = "seed " + std::to_string(seed) + ", " + std::to_string(events) +
                                " events";
    // Short runs are let off, since chance may keep them from some part of the game: 19,999 events
    // pass with names missing, 20,000 do not.
    if (events >= EVENTS_FOR_COVERAGE && !monkey.Missing().empty()) {
        std::string missing;
        // The separator goes before each name but the first, so one missing name prints without a
        // comma.
        for (const std::string& name : monkey.Missing())
            missing += (missing.empty() ? "" : ", ") + name;
        std::fprintf(stderr, "ludo-monkey: %s never saw: %s; it saw:\n%s", summary.c_str(),
                     missing.c_str(), seen.c_str());
        return cli::EXIT_FAILED;
    }
    return cli::PrintResult(MONKEY,
                            "ludo-monkey: " + summary + ", nothing stuck; it saw:\n" + seen);
}
