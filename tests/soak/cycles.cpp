// ludo-cycles: Play, a few turns and Home, again and again, through the headless game's own
// script runner. After every Home nothing of the match may be left (no pending step of it, no
// more tweens, sequences or scene objects than on the first selection screen), and resident
// memory must stay flat across the cycles. Under LeakSanitizer the end of the run also shows
// that nothing leaked.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <string>
#include <variant>
#include <vector>

#include "app/cli/GameFolder.h"
#include "app/cli/Option.h"
#include "app/cli/Program.h"
#include "app/game/Deployment.h"
#include "core/GameWords.h"
#include "platform/scene/Scene.h"
#include "tests/soak/CrashReport.h"
#include "tests/soak/ScriptedSession.h"

namespace {

namespace cli = ludo::cli;
using nlohmann::json;

const cli::Program CYCLES = {
    .name = "ludo-cycles",
    .summary =
        "Play, a few turns and Home, --cycles times, through `ludo --headless`'s script runner,\n"
        "modes, player counts and colours taken in turn. After every Home no step or tween of\n"
        "the match is left; resident memory of the first and the last hundred cycles (a quarter\n"
        "of a shorter run) must agree within 3 %.",
    .failure = "something of a match outlived Home, memory grew, or a cycle could not be played",
};

constexpr int TURNS = 4;
constexpr double MEMORY_TOLERANCE = 0.03;
// The most cycles averaged at each end of the run; shorter runs use fewer.
constexpr int MEMORY_WINDOW = 100;

// Resident memory in kB, as the kernel counts it.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    // The file counts in pages and its second number is the resident part: with pages of 4096
    // bytes, 2500 pages are 10000 kB.
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

bool Any(const json& list) {
    for (const json& entry : list)
        if (entry.value("clickable", false)) return true;
    return false;
}

// What must be back to where it was after every Home.
struct Leftovers {
    std::size_t tweens = 0;
    std::size_t sequences = 0;
    std::size_t objects = 0;

    static Leftovers Of(ludo::GameApp& app) {
        // The count without a scope takes in the pending steps of everything, not of one match
        // alone.
        return {app.Tweens().RunningCount(), app.Scheduler().PendingCount(),
                app.Scene().ObjectCount()};
    }
};

// One session serves all the cycles, so whatever a match leaves behind stays and adds up instead
// of vanishing with its game.
class Cycles {
public:
    explicit Cycles(const ludo::GameSetup& setup) : session_(setup) {}

    // Nothing when the cycle held, else why not.
    std::optional<std::string> Cycle(long cycle) {
        // The baseline is taken once, after one frame and before any match. Taken anew in each
        // cycle, it would grow along with a slow leak and hide it.
        if (cycle == 0) {
            if (auto fault = Send("frames 1")) return fault;
            baseline_ = Leftovers::Of(session_.App());
        }
        // The three remainders step separately, so the combination repeats every 12 cycles: cycle
        // 5 takes mode 1, count 2 and colour 1. A remainder must stay within its table of words.
        for (const std::string& line :
             {"toggle " + ludo::MODE_WORDS.ControlName(ludo::MODE_WORDS.entries[cycle % 2].value),
              "toggle " + ludo::COUNT_WORDS.ControlName(ludo::COUNT_WORDS.entries[cycle % 3].value),
              "toggle " + ludo::COLOR_WORDS.ControlName(ludo::COLOR_WORDS.entries[cycle % 4].value),
              std::string("tap play"),
              std::string("frames 1")})
            if (auto fault = Send(line)) return fault;
        if (session_.State()["screen"] != "game") return "Play started no match";
        // Kept while the match runs: after Home this number is what its leftover steps are asked
        // for by.
        const std::uint32_t match = session_.App().Game().Logic().MatchScope();
        for (int turn = 0; turn < TURNS; ++turn)
            if (auto fault = Turn()) return fault;
        // Home only asks; the tap on leave confirms. The frame after each tap lets it take effect
        // before the next line or check.
        for (const char* line : {"tap home", "frames 1", "tap leave", "frames 1"})
            if (auto fault = Send(line)) return fault;

        ludo::GameApp& app = session_.App();
        const json state = session_.State();
        if (state["screen"] != "selection" || !state["panels"].empty())
            return "Home did not lead back to the selection screen: " + state.dump();
        // Asked by scope before the totals are compared, so the report can say that the steps were
        // this match's own. The totals then catch what belongs to no scope.
        if (const std::size_t left = app.Scheduler().PendingCount(match))
            return std::to_string(left) + " steps of the match outlived Home";
        const Leftovers now = Leftovers::Of(app);
        // The counts must be equal, not just no higher: a match that took something of the
        // selection screen with it is a fault too.
        if (now.tweens != baseline_.tweens || now.sequences != baseline_.sequences ||
            now.objects != baseline_.objects)
            return "after Home " + Describe(now) + ", on the first selection screen " +
                   Describe(baseline_);
        return std::nullopt;
    }

private:
    static std::string Describe(const Leftovers& left) {
        return std::to_string(left.tweens) + " tweens, " + std::to_string(left.sequences) +
               " pending sequences and " + std::to_string(left.objects) + " scene objects";
    }

    // Any status is a fault here, even that of a regular quit, since no line of a cycle is meant
    // to end the run.
    std::optional<std::string> Send(const std::string& line) {
        if (const std::optional<int> status = session_.Run(line))
            return "`" + line + "` ended the run with exit status " + std::to_string(*status) +
                   ": " + session_.Noted();
        return std::nullopt;
    }

    // The die tapped if it waits for a tap, then a piece if one is offered; the computer plays
    // its turns in the waits.
    std::optional<std::string> Turn() {
        if (Any(session_.State()["diceObjects"]))
            for (const char* line : {"tap die", "wait 1.5"})
                if (auto fault = Send(line)) return fault;
        // Read again, because the tap on the die and the wait after it may have brought up pieces
        // to choose from.
        const json state = session_.State();
        // The first piece offered is taken and no wait follows. When this is the last turn, Home
        // comes straight after the tap, while the move may still be under way.
        for (const json& piece : state["pieces"])
            if (piece.value("clickable", false))
                return Send("tap piece " + std::to_string(piece["player"].get<int>()) + " " +
                            std::to_string(piece["piece"].get<int>()));
        // With no piece to tap, time passes so that the computer or the steps still pending can
        // carry the match on.
        return Send("wait 2.5");
    }

    ludo::soak::ScriptedSession session_;
    Leftovers baseline_;
};

// The range must lie within the values and the count must not be zero. The start value 0L makes
// the sum a long; a plain 0 would add up in int.
double Mean(const std::vector<long>& values, std::size_t from, std::size_t count) {
    const auto begin = values.begin() + static_cast<long>(from);
    return static_cast<double>(std::accumulate(begin, begin + static_cast<long>(count), 0L)) /
           static_cast<double>(count);
}

}  // namespace

int main(int argc, char** argv) {
    long cycles = 1000;
    std::uint64_t seed = 1;
    std::filesystem::path data;
    const std::vector<cli::Option> options = {
        cli::WholeNumber("--cycles", "N", "how many matches to start and leave (default 1000)",
                         cycles, 1L, 1'000'000L),
        cli::WholeNumber("--seed", "N", "the dice's numbers (default 1)", seed, std::uint64_t{0},
                         UINT64_MAX),
        cli::Folder("--data", "the game's data folder (default: found above the program)", data),
    };
    // A value here means that the program is to end at once with that exit status.
    if (const auto stop = cli::ReadCommandLine(CYCLES, options, argc, argv)) return *stop;
    const auto folder = cli::ResolveFolder("--data", data, "data", argv[0]);
    if (const auto* none = std::get_if<cli::NoFolder>(&folder))
        return cli::Fail(CYCLES, cli::EXIT_FAILED, none->reason);

    ludo::GameSetup setup;
    setup.data = std::get<std::filesystem::path>(folder);
    setup.deployment = ludo::ReadDeployment(setup.data / "config.json").deployment;
    setup.seed = seed;
    long cycle = 1;  // counted from 1, as reports name them
    // The reporter gets a reference, so it reads the number of the cycle that runs when the crash
    // comes; the variable therefore lives in main, outside the loop. A crash in cycle 57 names
    // "ludo-cycles --cycles 57" as its replay.
    ludo::soak::ReportCrashes("ludo-cycles: crashed in cycle", "ludo-cycles --cycles", cycle);
    std::vector<long> resident;
    {
        Cycles run(setup);
        for (; cycle <= cycles; ++cycle) {
            // Cycle counts from 0, for its baseline and its remainders, while reports count from
            // 1.
            if (const std::optional<std::string> fault = run.Cycle(cycle - 1))
                return cli::Fail(CYCLES, cli::EXIT_FAILED,
                                 "cycle " + std::to_string(cycle) + ": " + *fault);
            // Measured at the same point of each cycle, back on the selection screen, so that the
            // figures can be compared.
            resident.push_back(ResidentKilobytes());
        }
    }

    // A quarter of the run, but at least 1 and at most 100 cycles: 1000 cycles give 100, 40 give
    // 10, 3 give 1. The lower limit keeps Mean from dividing by zero.
    const std::size_t window =
        std::min<std::size_t>(MEMORY_WINDOW, std::max<std::size_t>(1, resident.size() / 4));
    const double first = Mean(resident, 0, window);
    const double last = Mean(resident, resident.size() - window, window);
    // Growth is relative to the first window: from 10000 kB to 10400 kB it is 0.04, printed as
    // +4.0 % and beyond the tolerance.
    const double growth = (last - first) / first;
    char memory[200];
    std::snprintf(memory, sizeof memory,
                  "resident memory: %.0f kB over the first %zu cycles, %.0f kB over the last "
                  "%zu (%+.1f %%)",
                  first, window, last, window, 100.0 * growth);
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer holds freed memory back for a while: its figure says nothing of ours.
    const bool checked = false;
#else
    const bool checked = true;
#endif
    // The size of the change counts, not its direction, so memory that shrinks by more than 3 %
    // fails as well.
    if (checked && std::abs(growth) > MEMORY_TOLERANCE)
        return cli::Fail(CYCLES, cli::EXIT_FAILED, memory);
    return cli::PrintResult(CYCLES, "ludo-cycles: " + std::to_string(cycles) +
                                        " cycles, nothing of a match outlived Home; " + memory +
                                        (checked ? "" : ", not checked under AddressSanitizer") +
                                        "\n");
}
