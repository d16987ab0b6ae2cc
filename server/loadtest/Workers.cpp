/*
 * Splits a run among forked processes and merges what they measure. Each child runs a LoadRun
 * whose gate reports "s" on one pipe and waits for "g" on the other, so the parent can hold the
 * matches back until the rooms of every worker are seated. The child then sends its figures as
 * JSON and exits, which ends the stream the parent is reading. The server's memory and CPU are
 * read by the parent alone.
 */
#include "server/loadtest/Workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "server/loadtest/ProcessFigures.h"

namespace ludo::loadtest {

namespace {

using nlohmann::json;

struct Worker {
    pid_t pid = -1;
    int up = -1;    // what the worker says: "s" once seated, then its figures
    int down = -1;  // "g": start the matches
};

// A pipe may take only part of the text in one write, so this goes on from where the last write
// stopped.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Returns at end of file, which comes once no process holds the pipe's write end.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[65536];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

// A failed run becomes an object with the single key "error", which RunWorkers looks for. The
// latencies go as [step, count] pairs, since JSON keys cannot be numbers.
json FiguresJson(const std::variant<LoadFigures, std::string>& outcome) {
    if (const auto* reason = std::get_if<std::string>(&outcome)) return {{"error", *reason}};
    const LoadFigures& f = std::get<LoadFigures>(outcome);
    json counts = json::array();
    for (const auto& [step, count] : f.latencies) counts.push_back({step, count});
    return {{"rooms", f.rooms},     {"finished", f.finished}, {"stopped", f.stopped},
            {"failed", f.failed},   {"rolls", f.rolls},       {"requests", f.requests},
            {"seconds", f.seconds}, {"timedOut", f.timedOut}, {"latencies", counts}};
}

// Runs in the child: its share of the rooms, gated by the parent; never returns.
[[noreturn]] void RunShare(LoadOptions options, int up, int down) {
    // With no pid, the child's LoadRun takes no readings of the server.
    options.serverPid = 0;
    options.gate = [up, down] {
        char go = 0;
        if (!WriteAll(up, "s") || ::read(down, &go, 1) != 1) ::_exit(1);
    };
    LoadRun run(options);
    // _exit, unlike exit, leaves alone the exit handlers and unflushed stdio buffers the child
    // inherited from its parent.
    const json figures = FiguresJson(run.Run());
    ::_exit(WriteAll(up, figures.dump()) ? 0 : 1);
}

}  // namespace

std::variant<LoadFigures, std::string> RunWorkers(const LoadOptions& options) {
    if (options.workers <= 1) {
        LoadRun run(options);
        return run.Run();
    }
    LoadFigures total;
    if (options.serverPid > 0) total.serverIdleKb = ResidentKb(options.serverPid);
    std::vector<Worker> workers(static_cast<std::size_t>(options.workers));
    int first = 0;
    for (int w = 0; w < options.workers; ++w) {
        LoadOptions share = options;
        share.workers = 1;
        // The remainder goes one room each to the first workers: 10 rooms among 4 give 3, 3, 2 and
        // 2, with firstRoom 0, 3, 6 and 8.
        share.rooms =
            options.rooms / options.workers + (w < options.rooms % options.workers ? 1 : 0);
        share.firstRoom = first;
        first += share.rooms;
        int up[2], down[2];
        if (::pipe(up) != 0 || ::pipe(down) != 0) return std::string("cannot make a pipe");
        const pid_t pid = ::fork();
        if (pid < 0) return std::string("cannot start a worker");
        if (pid == 0) {
            ::close(up[0]);
            ::close(down[1]);
            RunShare(share, up[1], down[0]);
        }
        ::close(up[1]);
        ::close(down[0]);
        // The parent has just closed its copy of up[1]; while it stayed open, ReadAll would never
        // see the end of the worker's figures.
        workers[static_cast<std::size_t>(w)] = {pid, up[0], down[1]};
    }
    bool seated = true;
    for (const Worker& worker : workers) {
        char word = 0;
        // A run that fails before its gate sends JSON first, so the byte read is '{' rather than
        // 's'.
        seated = seated && ::read(worker.up, &word, 1) == 1 && word == 's';
    }
    // Taken while the workers wait at their gates, so the memory includes every seated room and
    // the CPU count starts before play.
    if (options.serverPid > 0) {
        total.serverPeakKb = ResidentKb(options.serverPid);
        total.serverCpuSeconds = CpuSeconds(options.serverPid);
    }
    for (const Worker& worker : workers) WriteAll(worker.down, "g");
    std::string fault = seated ? "" : "a worker could not seat its rooms";
    for (const Worker& worker : workers) {
        // Read to the end before waitpid: a worker whose figures overfill the pipe blocks until
        // they are read, and would never exit.
        const json figures = json::parse(ReadAll(worker.up), nullptr, false);
        ::close(worker.up);
        ::close(worker.down);
        int status = 0;
        ::waitpid(worker.pid, &status, 0);
        if (figures.is_discarded() || figures.contains("error")) {
            if (fault.empty())
                fault = figures.is_discarded() ? "a worker ended without its figures"
                                               : figures["error"].get<std::string>();
            continue;
        }
        total.rooms += figures["rooms"].get<int>();
        total.finished += figures["finished"].get<int>();
        total.stopped += figures["stopped"].get<int>();
        total.failed += figures["failed"].get<int>();
        total.rolls += figures["rolls"].get<long long>();
        total.requests += figures["requests"].get<std::size_t>();
        // The workers play side by side, so the longest time stands for the run, while counts are
        // summed. Latencies merge step by step, which lets percentiles be taken over all of them.
        total.seconds = std::max(total.seconds, figures["seconds"].get<double>());
        total.timedOut = total.timedOut || figures["timedOut"].get<bool>();
        for (const json& count : figures["latencies"])
            total.latencies[count[0].get<long long>()] += count[1].get<long long>();
    }
    if (!fault.empty()) return fault;
    if (options.serverPid > 0)
        total.serverCpuSeconds = CpuSeconds(options.serverPid) - total.serverCpuSeconds;
    return total;
}

}  // namespace ludo::loadtest
