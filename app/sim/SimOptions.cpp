#include "app/sim/SimOptions.h"

#include <algorithm>
#include <array>
#include <thread>

namespace ludo {

namespace {

constexpr std::array<cli::ExitMeaning, 1> MORE_STATUSES = {
    {{EXIT_RULE_BROKEN, "a match broke a rule of the game, or a room's log does not replay"}}};

}  // namespace

const cli::Program SIM_PROGRAM = {
    .name = "ludo-sim",
    .summary =
        "Plays whole matches bot against bot, every wait run at once, and prints their\n"
        "statistics. The rules kernel plays them on a match record alone; the game engine\n"
        "plays them through the game's own pieces, dice and timed sequences. The same seed\n"
        "plays the same matches on both. The dice are counted too, and their free draws\n"
        "tested against a fair die (chi-square, 5 degrees of freedom).",
    .failure = "no data folder, an unusable position file, or the figures cannot be written",
    .moreStatuses = MORE_STATUSES,
};

int SimOptions::DefaultThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp<unsigned>(cores, 1, MAX_THREADS));
}

std::vector<cli::Option> SimOptionTable(SimOptions& options) {
    return {
        cli::WholeNumber<std::uint64_t>("--matches", "N", "matches to play (default 10000)",
                                        options.matches, 1, SimOptions::MAX_MATCHES),
        cli::WholeNumber("--players", "P", "players per match: 2, 3 or 4 (default 4)",
                         options.players, 2, 4),
        cli::WholeNumber<std::uint64_t>(
            "--seed", "S",
            "seed of the run; the same seed gives the same figures whatever the\n"
            "thread count (default 1)",
            options.seed, 0, UINT64_MAX),
        cli::WholeNumber("--threads", "T", "threads to play on (default: one per core)",
                         options.threads, 1, SimOptions::MAX_THREADS),
        cli::Switch("--json", "print one JSON object instead of the table", options.json),
        cli::Choice("--engine",
                    "what plays the matches: the rules kernel alone or the whole game\n"
                    "(default kernel)",
                    options.engine, {"kernel", "game"}),
        cli::Folder("--data",
                    "the data folder holding PositionsData/ (default: found next to the\n"
                    "program or in a folder above it)",
                    options.dataDir),
#ifdef LUDO_SIM_VERIFY
        cli::File("--verify", "FILE",
                  "replays a finished room's log (the server's finished/CODE-HASH.json)\n"
                  "with the rules kernel instead of playing matches: every roll must come\n"
                  "out of the revealed seed as logged, or it names the first that does not",
                  options.verifyFile, ".json"),
#endif
    };
}

}  // namespace ludo
