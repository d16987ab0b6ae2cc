// ludo-loadtest: rooms of four bots playing whole matches against one ludo-server on
// 127.0.0.1 as fast as it answers, with the figures of the run.

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "app/cli/Option.h"
#include "app/cli/Program.h"
#include "server/loadtest/LoadRun.h"
#include "server/loadtest/Workers.h"

namespace {

namespace cli = ludo::cli;
using ludo::loadtest::LatencyPercentile;
using ludo::loadtest::LoadFigures;
using ludo::loadtest::LoadOptions;

// Of the failures listed, the open-file limit reaches main as a reason in place of figures; the
// others are judged from the figures after they are printed.
const cli::Program PROGRAM = {
    .name = "ludo-loadtest",
    .summary =
        "Opens R rooms of four bot clients on a ludo-server at 127.0.0.1:PORT, fills them a few\n"
        "at a time, starts them all once every room is seated, and plays every match to its end\n"
        "as fast as the server answers. Prints the latency from a request to the last bot's\n"
        "event (p50, p99), and with --server-pid the server's resident memory and CPU.\n"
        "--stop-after-rolls N stops each room mid-match and writes its tokens; --resume takes\n"
        "them up again (after the server was killed and restarted) and plays on to the end.",
    .failure =
        "a bot was refused or cut off, a match did not end within --seconds, or the\n"
        "open-file limit is below the connections",
};

// Lays the figures out for a reader, working out the rates. Each division is guarded, so a run
// without rooms, rolls or elapsed time shows 0 there. Latencies are scaled from seconds to
// milliseconds, and CPU a roll to microseconds: 2.5 s over 50000 rolls is 50.0 us.
std::string Text(const LoadFigures& f) {
    char text[1024];
    // 20000 kB idle and 24000 kB seated with 100 rooms give 40.0 kB a room, and a quarter of it,
    // 10.00 kB, a connection. Without a server pid both readings are 0, and so is this.
    const double kbPerRoom =
        f.rooms > 0 ? static_cast<double>(f.serverPeakKb - f.serverIdleKb) / f.rooms : 0.0;
    // The conversions must match the types in LoadFigures, such as %zu for requests and %ld for
    // the kB fields. snprintf cuts longer text off at the buffer's size and still terminates it.
    std::snprintf(text, sizeof text,
                  "rooms %d (%d connections): %d finished, %d stopped, %d bots failed%s\n"
                  "rolls %lld, requests timed %zu, in %.2f s (%.0f requests a second)\n"
                  "request to the last bot's event: p50 %.3f ms, p99 %.3f ms, max %.3f ms\n"
                  "server resident: %ld kB idle, %ld kB with every room seated: %.1f kB a room, "
                  "%.2f kB a connection\n"
                  "server CPU: %.2f s, %.1f us a roll\n",
                  f.rooms, f.rooms * 4, f.finished, f.stopped, f.failed,
                  f.timedOut ? " (timed out)" : "", f.rolls, f.requests, f.seconds,
                  f.seconds > 0 ? static_cast<double>(f.requests) / f.seconds : 0.0,
                  LatencyPercentile(f.latencies, 0.50) * 1e3,
                  LatencyPercentile(f.latencies, 0.99) * 1e3,
                  LatencyPercentile(f.latencies, 1.0) * 1e3, f.serverIdleKb, f.serverPeakKb,
                  kbPerRoom, kbPerRoom / 4, f.serverCpuSeconds,
                  f.rolls > 0 ? f.serverCpuSeconds / static_cast<double>(f.rolls) * 1e6 : 0.0);
    return text;
}

// Gives the measured values and leaves rates such as requests a second to the consumer. The
// latency counts are reduced to three percentiles in milliseconds, 1.0 being the maximum.
std::string Json(const LoadFigures& f) {
    return nlohmann::json{{"rooms", f.rooms},
                          {"finished", f.finished},
                          {"stopped", f.stopped},
                          {"failed", f.failed},
                          {"timedOut", f.timedOut},
                          {"rolls", f.rolls},
                          {"requests", f.requests},
                          {"seconds", f.seconds},
                          {"p50Ms", LatencyPercentile(f.latencies, 0.50) * 1e3},
                          {"p99Ms", LatencyPercentile(f.latencies, 0.99) * 1e3},
                          {"maxMs", LatencyPercentile(f.latencies, 1.0) * 1e3},
                          {"serverIdleKb", f.serverIdleKb},
                          {"serverPeakKb", f.serverPeakKb},
                          {"serverCpuSeconds", f.serverCpuSeconds}}
               .dump() +
           "\n";
}

}  // namespace

// Reads and checks the options, runs the load, prints the figures and turns them into an exit
// code.
int main(int argc, char** argv) {
    // `connecting` has no option and keeps its default; firstRoom and gate are set by RunWorkers
    // for its children.
    LoadOptions options;
    // The entries are tied to the fields of `options`, which must therefore outlive the table. The
    // lower bounds matter: --rooms-per-source starts at 1 because SourceOf divides by it, and
    // --stop-after-rolls and --server-pid start at 1 because 0 in those fields means not asked
    // for.
    const std::vector<cli::Option> table = {
        cli::Required(cli::WholeNumber("--port", "PORT", "the server's port on 127.0.0.1",
                                       options.port, 1, 65535)),
        cli::WholeNumber("--rooms", "R", "rooms of four bots (default 100)", options.rooms, 1,
                         100'000),
        cli::WholeNumber("--threads", "T", "the bots' io threads of each worker (default 1)",
                         options.threads, 1, 256),
        cli::WholeNumber("--workers", "W",
                         "processes the rooms are shared among, each under its own\n"
                         "open-file limit (default 1)",
                         options.workers, 1, 64),
        cli::WholeNumber("--seconds", "S", "the whole run's limit (default 900)", options.seconds,
                         1, 86'400),
        cli::WholeNumber("--rooms-per-source", "N",
                         "rooms whose bots connect from one address of 127.1.0.0/16\n(default 4)",
                         options.roomsPerSource, 1, 1'000'000),
        cli::WholeNumber(
            "--stop-after-rolls", "N",
            "stop every room at its first turn after N rolls and write\nthe tokens (--tokens)",
            options.stopAfterRolls, 1, 1'000'000),
        cli::File("--tokens", "FILE",
                  "where --stop-after-rolls writes and --resume reads\nthe rooms' tokens",
                  options.tokens, ".json"),
        cli::Switch("--resume", "take the rooms of --tokens up again and play them to the end",
                    options.resume),
        cli::WholeNumber("--server-pid", "PID", "read the server's memory and CPU from /proc",
                         options.serverPid, 1, 1 << 30),
        cli::WholeNumber("--think-ms", "MS",
                         "each bot's pause before a request, as a person's (default 0:\n"
                         "as fast as the server answers)",
                         options.thinkMs, 0, 60'000),
        cli::Switch("--json", "print one JSON object instead of the text", options.json),
    };
    // A value here is the exit code to end with at once; without one, the options are filled in
    // and the run goes on.
    if (const auto stop = cli::ReadCommandLine(PROGRAM, table, argc, argv)) return *stop;
    if (options.resume && options.tokens.empty())
        return cli::Fail(PROGRAM, cli::EXIT_BAD_ARGUMENTS, "--resume needs --tokens FILE");

    // Each worker gets a copy of the same options, so several would overwrite one another's token
    // file, and on resume each would take up every room in it.
    if (options.workers > 1 && (options.resume || !options.tokens.empty()))
        return cli::Fail(PROGRAM, cli::EXIT_BAD_ARGUMENTS,
                         "--tokens and --resume run in one worker");
    const auto outcome = ludo::loadtest::RunWorkers(options);
    // A string in place of the figures means the run gave no usable result, so nothing but the
    // reason is reported.
    if (const auto* reason = std::get_if<std::string>(&outcome))
        return cli::Fail(PROGRAM, cli::EXIT_FAILED, *reason);
    const LoadFigures& figures = std::get<LoadFigures>(outcome);
    // Printed before the run is judged, so that a failed or timed-out run still shows what it
    // measured.
    const int printed = cli::PrintResult(PROGRAM, options.json ? Json(figures) : Text(figures));
    if (printed != cli::EXIT_DONE) return printed;
    // The sum catches rooms that ended neither way: with 100 rooms, 97 finished and 2 stopped, one
    // is unaccounted for, and the run fails even if no bot did.
    const bool whole = figures.failed == 0 && !figures.timedOut &&
                       figures.finished + figures.stopped == figures.rooms;
    if (!whole) return cli::Fail(PROGRAM, cli::EXIT_FAILED, "not every room ended as asked");
    return cli::EXIT_DONE;
}
