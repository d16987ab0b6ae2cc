// ludo-sim: whole matches bot against bot, on the rules kernel or through the game, with their
// statistics; or a tournament of the computer players' levels.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <filesystem>
#include <string>
#include <variant>

#include "app/cli/GameFolder.h"
#include "app/cli/Program.h"
#include "board/BoardCheck.h"
#include "board/BoardData.h"
#include "app/sim/SimOptions.h"
#include "app/sim/SimReport.h"
#include "app/sim/Simulation.h"
#include "app/sim/Tournament.h"
#include "app/sim/TournamentReport.h"
#include "platform/files/FolderResources.h"
#ifdef LUDO_SIM_VERIFY
#include "app/sim/VerifyRoomLog.h"
#endif

namespace {

// Characters between the brackets of the bar.
constexpr int PROGRESS_WIDTH = 40;

namespace cli = ludo::cli;

int Fail(int status, const std::string& reason) {
    return cli::Fail(ludo::SIM_PROGRAM, status, reason);
}
// A bar on standard error, redrawn in place.
void DrawProgress(std::uint64_t done, std::uint64_t total) {
    // `total` must not be 0, and `done` must not exceed it, or the bar would no longer fit its
    // width.
    const double fraction = static_cast<double>(done) / static_cast<double>(total);
    // Rounds down, so the bar is full only when all matches are done: 50 of 200 gives 10 '#' and
    // 30 '.', and 25%.
    const int filled = static_cast<int>(fraction * PROGRESS_WIDTH);
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.resize(PROGRESS_WIDTH, '.');
    // The carriage return goes back to the start of the line and no newline follows, so the next
    // call draws over this one.
    std::fprintf(stderr, "\r[%s] %3d%% %llu/%llu", bar.c_str(), static_cast<int>(fraction * 100),
                 static_cast<unsigned long long>(done), static_cast<unsigned long long>(total));
    std::fflush(stderr);
}

void ClearProgress() {
    // Overwrites the line with 80 spaces, 40 for the bar and 40 for the brackets, percentage and
    // counts, and leaves the cursor at its start.
    std::fprintf(stderr, "\r%*s\r", PROGRESS_WIDTH + 40, "");
    std::fflush(stderr);
}

// The board of a match of `players` from the data folder, or the exit status of its fault.
std::variant<ludo::BoardData, int> LoadBoard(const platform::FolderResources& resources,
                                             const std::filesystem::path& dataDir, int players) {
    auto board = ludo::LoadBoardData(resources, players);
    // Fail's status becomes the int alternative, which the callers look for and return as their
    // own.
    if (const auto* error = std::get_if<ludo::PositionFileError>(&board))
        return Fail(cli::EXIT_FAILED, cli::DataFault(error->Message(), dataDir));
    return std::get<ludo::BoardData>(std::move(board));
}

int RunTournament(const ludo::SimOptions& options, const platform::FolderResources& resources,
                  const std::filesystem::path& dataDir, bool showProgress) {
    // Both boards are loaded before the first match, so a fault in either data set shows at once
    // and not after a long series of matches.
    auto two = LoadBoard(resources, dataDir, 2);
    if (const int* status = std::get_if<int>(&two)) return *status;
    auto four = LoadBoard(resources, dataDir, 4);
    if (const int* status = std::get_if<int>(&four)) return *status;
    // No real count has this value, so the first report is drawn even when it is 0.
    std::uint64_t shown = UINT64_MAX;
    // The Expert's budgets against Normal and the rolls per millisecond are not options: they keep
    // the plan's defaults, 1, 5 and 20 ms for the budgets.
    ludo::TournamentPlan plan;
    plan.matches = options.matches;
    plan.seed = options.seed;
    plan.threads = options.threads;
    plan.thinkMilliseconds = options.thinkMilliseconds;
    const ludo::Tournament tournament = ludo::RunTournament(
        std::get<ludo::BoardData>(two), std::get<ludo::BoardData>(four), plan,
        [&](std::uint64_t done, std::uint64_t total) {
            // While the calling thread waits for the others the same count can be reported again;
            // such repeats are not redrawn.
            if (!showProgress || done == shown) return;
            DrawProgress(done, total);
            shown = done;
        });
    // The bar goes before the result is printed, since both may share one terminal.
    if (showProgress) ClearProgress();
    const ludo::TournamentReport report{tournament};
    return cli::PrintResult(ludo::SIM_PROGRAM, options.json ? report.Json() : report.Text());
}

int RunMatches(const ludo::SimOptions& options, const platform::FolderResources& resources,
               const std::filesystem::path& dataDir, bool showProgress) {
    auto board = LoadBoard(resources, dataDir, options.players);
    if (const int* status = std::get_if<int>(&board)) return *status;
    const ludo::Lineup lineup{options.bots, false,
                              ludo::bots::SearchBudget::ForMilliseconds(options.thinkMilliseconds)};
    // As in RunTournament, a value that no count reaches, so the first report is drawn.
    std::uint64_t shown = UINT64_MAX;
    const ludo::SimOutcome outcome = ludo::RunSimulation(
        std::get<ludo::BoardData>(board), options.matches, options.seed, options.threads,
        options.engine, lineup, [&](std::uint64_t done) {
            if (!showProgress || done == shown) return;
            DrawProgress(done, options.matches);
            shown = done;
        });
    if (showProgress) ClearProgress();
    // Here a broken rule comes back in the outcome, whereas a tournament throws. It is checked
    // before the report is built because the totals then cover only part of the matches.
    if (outcome.violation)
        return Fail(ludo::EXIT_RULE_BROKEN, "match " +
                                                std::to_string(outcome.violation->matchIndex) +
                                                " of seed " + std::to_string(options.seed) +
                                                " broke a rule: " + outcome.violation->what);
    const ludo::SimReport report{outcome.totals, options.seed, options.threads, outcome.seconds,
                                 lineup};
    return cli::PrintResult(ludo::SIM_PROGRAM, options.json ? report.Json() : report.Text());
}

}  // namespace

// Settles the options, the data folder and its contents before playing, and returns at the first
// step that fails. The order matters: the conflict check needs the options filled in, and both the
// verification and the matches need the folder.
int main(int argc, char** argv) {
    ludo::SimOptions options;
    const auto table = ludo::SimOptionTable(options);
    // A value here is the exit status to end with; without one the options are filled in and the
    // program goes on.
    if (const auto stop = cli::ReadCommandLine(ludo::SIM_PROGRAM, table, argc, argv)) return *stop;
    if (const auto conflict = ludo::SimOptionsConflict(options))
        return Fail(cli::EXIT_BAD_ARGUMENTS, *conflict);

    const auto folder = cli::ResolveFolder("--data", options.dataDir, "data", argv[0]);
    if (const auto* none = std::get_if<cli::NoFolder>(&folder))
        return Fail(cli::EXIT_FAILED, none->reason);
    const std::filesystem::path& dataDir = std::get<std::filesystem::path>(folder);
    const platform::FolderResources resources(dataDir);
    if (const auto refusal = ludo::BoardFolderRefusal(resources))
        return Fail(cli::EXIT_FAILED, cli::DataFault(*refusal, dataDir));
#ifdef LUDO_SIM_VERIFY
    // Verifying replaces playing: with a file given, the other modes are not reached.
    if (!options.verifyFile.empty())
        return ludo::VerifyRoomLog(options.verifyFile, resources, dataDir);
#endif

    try {
        // The bar is drawn only when standard error is a terminal, so a redirected log does not
        // fill with redrawn lines.
        const bool showProgress = isatty(STDERR_FILENO) == 1;
        if (options.tournament) return RunTournament(options, resources, dataDir, showProgress);
        return RunMatches(options, resources, dataDir, showProgress);
    } catch (const std::runtime_error& broken) {
        return Fail(ludo::EXIT_RULE_BROKEN, broken.what());
    } catch (const std::exception& error) {
        return Fail(cli::EXIT_FAILED, error.what());
    }
}
