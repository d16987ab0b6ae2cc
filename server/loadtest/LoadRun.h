#pragma once

#include <boost/asio/io_context.hpp>
#include <atomic>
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
    int seconds = 900;         // the whole run's limit
    int roomsPerSource = 4;    // rooms whose bots share a source address
    int connecting = 64;       // rooms being filled at once
    int stopAfterRolls = 0;    // stop every room at the first turn after this many rolls
    std::filesystem::path tokens;  // written when stopping, read when resuming
    bool resume = false;
    int serverPid = 0;         // read the server's memory and CPU from /proc
    bool json = false;
};

// What a run measured.
struct LoadFigures {
    int rooms = 0;
    int finished = 0;   // matches played to their end
    int stopped = 0;    // rooms stopped as asked
    int failed = 0;     // bots that failed
    long long rolls = 0;
    std::size_t requests = 0;
    double seconds = 0.0;  // from the start signal to the last bot done
    double p50 = 0.0, p99 = 0.0, max = 0.0;  // seconds, request to the last bot's event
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
    std::atomic<bool> playing_ = false;
};

}  // namespace ludo::loadtest
