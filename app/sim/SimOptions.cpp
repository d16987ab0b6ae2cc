/*
 * Defines the simulator's command line: its description, its options and the checks between them.
 * SimOptionTable ties each option to a field of one SimOptions, where reading the arguments stores
 * the values. Each option checks its own value as it is read; what depends on several fields is
 * left to SimOptionsConflict, which therefore has to run after all options are read.
 */
#include "app/sim/SimOptions.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <thread>

#include "app/sim/Lineup.h"
#include "core/GameWords.h"

namespace ludo {

namespace {

constexpr std::array<cli::ExitMeaning, 1> MORE_STATUSES = {
    {{EXIT_RULE_BROKEN, "a match broke a rule of the game, or a room's log does not replay"}}};

// A level for each player, "expert,normal,normal,normal".
cli::Option Levels(std::string name, std::string help, std::vector<bots::BotLevel>& target) {
    // Takes target by reference, so the options must outlive the table, and name by copy, because
    // the return below moves the original away.
    auto store = [&target, name](std::string_view text) -> cli::StoreResult {
        std::vector<bots::BotLevel> levels;
        for (std::size_t start = 0;;) {
            // Without a further comma the word runs to the end of the text. "hard,easy" gives a
            // comma at 4, then 9, the text's size, which ends the loop. After a trailing comma, as
            // in "hard,", an empty word is still read, so it goes through ReadChoice like the
            // others.
            const std::size_t comma = std::min(text.find(',', start), text.size());
            const auto read =
                cli::ReadChoice(name, text.substr(start, comma - start), LEVEL_WORDS.Words());
            // A word that does not read ends the parse with its reason, before target is touched.
            if (const auto* reason = std::get_if<std::string>(&read)) return *reason;
            // ReadChoice gives the word's index, so LEVEL_WORDS and BOT_LEVELS must keep the same
            // order.
            levels.push_back(bots::BOT_LEVELS[std::get<std::size_t>(read)]);
            if (comma == text.size()) break;
            start = comma + 1;
        }
        // Replaces the whole list, so an option given twice keeps the last one's levels instead of
        // joining both.
        target = std::move(levels);
        return std::nullopt;
    };
    return {std::move(name), "LEVEL,...", std::move(help), std::move(store)};
}

}  // namespace

const cli::Program SIM_PROGRAM = {
    .name = "ludo-sim",
    .summary =
        "Plays whole matches bot against bot, every wait run at once, and prints their\n"
        "statistics. The rules kernel plays them on a match record alone; the game engine\n"
        "plays them through the game's own pieces, dice and timed sequences. The same seed\n"
        "plays the same matches on both. The dice are counted too, and their free draws\n"
        "tested against a fair die (chi-square, 5 degrees of freedom). On the kernel each\n"
        "player can be a computer player of its own level; --tournament measures the\n"
        "levels against each other.",
    .failure = "no data folder, an unusable position file, or the figures cannot be written",
    .moreStatuses = MORE_STATUSES,
};

int SimOptions::DefaultThreads() {
    // The standard lets this be 0 when the number of cores is unknown; the clamp turns that into
    // one thread and caps large machines at MAX_THREADS.
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp<unsigned>(cores, 1, MAX_THREADS));
}

// The defaults quoted in the help texts are plain words, while the values come from SimOptions'
// initializers, so a changed default has to be changed in both places. The engine's words stand in
// the order of SimEngine.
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
        Levels("--bots",
               "each player's computer player, player 0's first, one a player: easy,\n"
               "normal, hard or expert (default: every player normal); the kernel\n"
               "engine only",
               options.bots),
        cli::WholeNumber("--think", "MS",
                         "milliseconds an expert thinks over a decision, as work measured on\n"
                         "one core of the development machine, so a seed replays alike\n"
                         "(default 5)",
                         options.thinkMilliseconds, 1, SimOptions::MAX_THINK_MILLISECONDS),
        cli::Switch("--tournament",
                    "every level against three normal players and against one, the expert\n"
                    "at 1, 5 and 20 ms, then the levels against each other, seats rotated,\n"
                    "--matches matches each; prints the first places with their 95 %\n"
                    "intervals (--players and --bots do not apply)",
                    options.tournament),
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

std::optional<std::string> SimOptionsConflict(const SimOptions& options) {
    // True only if some player is not Normal: an empty list and "normal,normal,normal,normal" both
    // give false, so the game engine accepts either.
    const bool levels = !Lineup{options.bots, false, {}}.AllNormal();
    // The checks run in order and the first conflict is the one reported. This one and the next
    // ask whether --bots was given at all, so even a list of normal players is refused.
    if (!options.verifyFile.empty() && (options.tournament || !options.bots.empty()))
        return "--verify replays a room's log: leave out --bots and --tournament";
    if (options.tournament && !options.bots.empty())
        return "--tournament chooses the players itself: leave out --bots";
    if (options.engine == SimEngine::Game && (levels || options.tournament))
        return "the game engine plays the game's rule only: levels need --engine kernel";
    // LevelOf indexes the list by entry, so a list shorter than the players would be read past its
    // end. Three levels with the default four players are refused here; an empty list passes, as
    // it stands for every player Normal.
    if (!options.bots.empty() && static_cast<int>(options.bots.size()) != options.players)
        return "--bots names " + std::to_string(options.bots.size()) + " players, --players " +
               std::to_string(options.players) + ": give one level a player";
    return std::nullopt;
}

}  // namespace ludo
