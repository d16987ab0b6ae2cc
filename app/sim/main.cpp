// ludo-sim: whole matches bot against bot, every wait run at once, with their statistics.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "app/sim/BoardData.h"
#include "app/sim/SimOptions.h"
#include "app/sim/SimReport.h"
#include "app/sim/Simulation.h"
#include "app/cli/GameFolder.h"
#include "platform/services/Resources.h"

namespace {

constexpr int EXIT_BAD_DATA = 1;
constexpr int EXIT_BAD_ARGUMENTS = 2;
constexpr int EXIT_RULE_BROKEN = 3;
constexpr int PROGRESS_WIDTH = 40;

namespace fs = std::filesystem;

int Fail(int status, const std::string& reason) {
    std::fprintf(stderr, "ludo-sim: %s\n", reason.c_str());
    return status;
}

// A bar on standard error, redrawn in place.
void DrawProgress(std::uint64_t done, std::uint64_t total) {
    const double fraction = static_cast<double>(done) / static_cast<double>(total);
    const int filled = static_cast<int>(fraction * PROGRESS_WIDTH);
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.resize(PROGRESS_WIDTH, '.');
    std::fprintf(stderr, "\r[%s] %3d%% %llu/%llu", bar.c_str(), static_cast<int>(fraction * 100),
                 static_cast<unsigned long long>(done), static_cast<unsigned long long>(total));
    std::fflush(stderr);
}

void ClearProgress() {
    std::fprintf(stderr, "\r%*s\r", PROGRESS_WIDTH + 40, "");
    std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto parsed = ludo::ParseSimArguments(args);
    if (const auto* error = std::get_if<ludo::ArgumentError>(&parsed))
        return Fail(EXIT_BAD_ARGUMENTS, error->reason);
    const ludo::SimOptions& options = std::get<ludo::SimOptions>(parsed);
    if (options.help) {
        std::fputs(ludo::SimUsage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("ludo-sim " LUDO_VERSION);
        return 0;
    }

    std::optional<fs::path> dataDir = options.dataDir;
    if (!dataDir)
        if (const auto folder = ludo::cli::FindGameFolder(argc > 0 ? argv[0] : nullptr))
            dataDir = *folder / "data";
    if (!dataDir)
        return Fail(EXIT_BAD_DATA,
                    "no data folder with PositionsData/ next to the program or above it; "
                    "name one with --data DIR");
    const platform::FolderResources resources(*dataDir);
    const auto board = ludo::LoadBoardData(resources, options.players);
    if (const auto* error = std::get_if<ludo::PositionFileError>(&board))
        return Fail(EXIT_BAD_DATA, error->Message() + " (data folder " + dataDir->string() + ")");

    try {
        const bool showProgress = isatty(STDERR_FILENO) == 1;
        std::uint64_t shown = UINT64_MAX;
        const ludo::SimOutcome outcome = ludo::RunSimulation(
            std::get<ludo::BoardData>(board), options.matches, options.seed, options.threads,
            [&](std::uint64_t done) {
                if (!showProgress || done == shown) return;
                DrawProgress(done, options.matches);
                shown = done;
            });
        if (showProgress) ClearProgress();
        if (outcome.violation)
            return Fail(EXIT_RULE_BROKEN, "match " + std::to_string(outcome.violation->matchIndex) +
                                              " of seed " + std::to_string(options.seed) +
                                              " broke a rule: " + outcome.violation->what);
        const ludo::SimReport report{outcome.totals, options.seed, options.threads,
                                     outcome.seconds};
        std::fputs((options.json ? report.Json() : report.Text()).c_str(), stdout);
    } catch (const std::exception& error) {
        return Fail(EXIT_BAD_DATA, error.what());
    }
    return 0;
}
