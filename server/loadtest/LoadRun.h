#pragma once

#include <boost/asio/io_context.hpp>
#include <functional>
#include <map>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/loadtest/BotClient.h"
#include "server/loadtest/LoadRoom.h"

namespace ludo::loadtest {

struct LoadOptions {
    int port = 0;
    int rooms = 100;
    int threads = 1;
    int seconds = 900;             // the whole run's limit
    int roomsPerSource = 4;        // rooms whose bots share a source address
    int connecting = 64;           // rooms being filled at once
    int stopAfterRolls = 0;        // stop every room at the first turn after this many rolls
    std::filesystem::path tokens;  // written when stopping, read when resuming
    bool resume = false;
    int serverPid = 0;  // read the server's memory and CPU from /proc
    bool json = false;
    int workers = 1;    // processes the rooms are shared among
    int thinkMs = 0;    // each bot's pause before a request
    int firstRoom = 0;  // this process's first room of the run
    // Called once every room of this process is seated, before the matches start.
    std::function<void()> gate;
};

// Latencies counted in steps of LATENCY_STEP seconds.
inline constexpr double LATENCY_STEP = 1e-5;
using LatencyCounts = std::map<long long, long long>;
// The latency below which `fraction` of the counted ones lie.
double LatencyPercentile(const LatencyCounts& counts, double fraction);

// What a run measured.
struct LoadFigures {
    int rooms = 0;
    int finished = 0;  // matches played to their end
    int stopped = 0;   // rooms stopped as asked
    int failed = 0;    // bots that failed
    long long rolls = 0;
    std::size_t requests = 0;
    double seconds = 0.0;                     // from the start signal to the last bot done
    LatencyCounts latencies;                  // request to the last bot's event
    long serverIdleKb = 0, serverPeakKb = 0;  // resident, before the first bot and with all seated
    double serverCpuSeconds = 0.0;            // while the matches were played
    bool timedOut = false;
};

// R rooms of four bots against one server on 127.0.0.1: filled a few at a time, started once
// every room is seated (so all connections stand at once), and played to their end.
class LoadRun {
public:
    explicit LoadRun(const LoadOptions& options);
    // The figures, or why the run could not start.
    std::variant<LoadFigures, std::string> Run();

private:
    void FillNext();
    void OnSeated();
    void OnDone();
    void StartMatches();
    boost::asio::ip::address SourceOf(int room) const;

    LoadOptions options_;
    boost::asio::io_context io_;
    std::vector<std::unique_ptr<LoadRoom>> rooms_;
    std::vector<std::shared_ptr<BotClient>> starters_;
    std::mutex mutex_;
    int nextRoom_ = 0;
    int seatedRooms_ = 0;
    int doneBots_ = 0;
    LoadFigures figures_;
    LoadClock::time_point started_{};
};

}  // namespace ludo::loadtest
