/*
 * Plays rooms of bots over one io_context. FillNext opens a room with its seat 0 bot, whose
 * codeReady event brings the other seats; OnSeated then fills the next room, and the last one
 * seated calls StartMatches. A resumed run skips the seating and rebuilds its rooms from the token
 * file. OnDone stops the io_context after the last bot, and Run, once its threads have joined,
 * adds the rooms' counters up without a lock. While the threads run, mutex_ guards nextRoom_,
 * seatedRooms_ and doneBots_.
 */
#include "server/loadtest/LoadRun.h"

#include <sys/resource.h>

#include <algorithm>
#include <boost/asio/steady_timer.hpp>
#include <fstream>
#include <thread>

#include "server/loadtest/ProcessFigures.h"

namespace ludo::loadtest {

namespace asio = boost::asio;
using nlohmann::json;

namespace {}  // namespace

// Walks the steps in ascending order until more than `wanted` latencies are counted, and answers
// with that step's upper edge. With {3: 1, 7: 1} and 0.5, wanted is 1; step 3 brings below to 1,
// step 7 to 2, so the result is 8 steps, 0.00008 s.
double LatencyPercentile(const LatencyCounts& counts, double fraction) {
    long long total = 0;
    for (const auto& [step, count] : counts) total += count;
    const auto wanted = static_cast<long long>(fraction * static_cast<double>(total));
    long long below = 0;
    for (const auto& [step, count] : counts) {
        below += count;
        if (below > wanted) return static_cast<double>(step + 1) * LATENCY_STEP;
    }
    // A fraction of 1.0 makes wanted equal to the total, which below cannot exceed, so the highest
    // step is the answer here: the maximum.
    return counts.empty() ? 0.0 : static_cast<double>(counts.rbegin()->first + 1) * LATENCY_STEP;
}

LoadRun::LoadRun(const LoadOptions& options) : options_(options) {}

// Counts rooms across the whole run through firstRoom, so workers go on from one another's
// addresses. With 4 rooms a source, room 1016 has source 254, which gives host 1 and middle 1:
// 127.1.1.1.
asio::ip::address LoadRun::SourceOf(int room) const {
    // 127.1.0.1 and on, skipping the last octet's 0 and 255; all of it is loopback.
    const int source = (options_.firstRoom + room) / options_.roomsPerSource;
    const unsigned host = static_cast<unsigned>(source % 254 + 1);
    const unsigned middle = static_cast<unsigned>(source / 254);
    return asio::ip::make_address_v4((127u << 24) | (1u << 16) | ((middle & 0xFF) << 8) | host);
}

std::variant<LoadFigures, std::string> LoadRun::Run() {
    // Every connection is a file.
    rlimit files{};
    // A process may raise its soft limit up to the hard one without privileges. 100 rooms of four
    // need 400 + 64 = 464 descriptors.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        if (files.rlim_cur < static_cast<rlim_t>(options_.rooms) * SEATS + 64)
            return "the open-file limit (" + std::to_string(files.rlim_cur) + ") is below " +
                   std::to_string(options_.rooms * SEATS) + " connections; raise it (ulimit -Hn)";
    }
    if (options_.resume) {
        std::ifstream in(options_.tokens);
        // With exceptions off, a missing or malformed file gives a discarded value instead of a
        // throw.
        const json saved = json::parse(in, nullptr, false);
        if (saved.is_discarded() || !saved.contains("rooms"))
            return "cannot read the rooms' tokens from " + options_.tokens.string();
        for (const json& room : saved["rooms"]) {
            auto& made = rooms_.emplace_back(
                std::make_unique<LoadRoom>(io_, static_cast<int>(rooms_.size())));
            made->code = room["code"];
            for (int seat = 0; seat < SEATS; ++seat) made->tokens[seat] = room["tokens"][seat];
        }
    } else {
        for (int i = 0; i < options_.rooms; ++i)
            rooms_.push_back(std::make_unique<LoadRoom>(io_, i));
    }
    figures_.rooms = static_cast<int>(rooms_.size());
    // Sized before any thread runs: FillNext writes its own slot without the lock, so the vector
    // must not grow then. On resume the slots stay null.
    starters_.resize(rooms_.size());
    if (options_.serverPid > 0) figures_.serverIdleKb = ResidentKb(options_.serverPid);

    if (options_.resume) {
        // Resumed matches are already under way, so the clock and the server's readings are taken
        // before the first bot connects.
        StartMatches();
        for (std::size_t i = 0; i < rooms_.size(); ++i)
            for (int seat = 0; seat < SEATS; ++seat) {
                BotPlan plan{{asio::ip::make_address("127.0.0.1"),
                              static_cast<unsigned short>(options_.port)},
                             SourceOf(static_cast<int>(i)),
                             0,
                             true,
                             options_.thinkMs / 1000.0};
                std::make_shared<BotClient>(*rooms_[i], seat, plan,
                                            BotEvents{[] {}, [] {}, [this] { OnDone(); }})
                    ->Start();
            }
    } else {
        // Starts `connecting` chains; each room seated calls FillNext again, which keeps about
        // that many rooms in filling until none is left.
        for (int i = 0; i < std::min(options_.connecting, options_.rooms); ++i) FillNext();
    }

    // Armed before the bots run, so the limit covers the seating too. The pending timer also keeps
    // run() from returning for lack of work, which is why OnDone has to stop the io_context
    // itself.
    asio::steady_timer limit(io_, std::chrono::seconds(options_.seconds));
    limit.async_wait([this](const boost::system::error_code& error) {
        if (error) return;
        figures_.timedOut = true;
        io_.stop();
    });
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread runs the io_context as well.
    for (int i = 1; i < options_.threads; ++i) threads.emplace_back([this] { io_.run(); });
    io_.run();
    for (std::thread& thread : threads) thread.join();

    figures_.seconds = std::chrono::duration<double>(LoadClock::now() - started_).count();
    // Until here serverCpuSeconds holds the reading StartMatches took; the difference is the CPU
    // used since.
    if (options_.serverPid > 0)
        figures_.serverCpuSeconds = CpuSeconds(options_.serverPid) - figures_.serverCpuSeconds;
    json saved = {{"rooms", json::array()}};
    for (const auto& room : rooms_) {
        // The cast drops the fraction: 0.000257 s is 25.7 steps and is counted under step 25.
        for (const float latency : room->latencies)
            ++figures_.latencies[static_cast<long long>(latency / LATENCY_STEP)];
        figures_.requests += room->latencies.size();
        figures_.rolls += room->rolls;
        figures_.failed += room->failures;
        // A room that is neither over nor fully stopped goes into neither count, which main
        // notices as a shortfall against `rooms`.
        if (room->over)
            ++figures_.finished;
        else if (options_.stopAfterRolls > 0 && room->done == SEATS)
            ++figures_.stopped;
        saved["rooms"].push_back({{"code", room->code}, {"tokens", room->tokens}});
    }
    if (options_.stopAfterRolls > 0 && !options_.tokens.empty()) {
        std::ofstream out(options_.tokens);
        out << saved.dump() << "\n";
        if (!out) return "cannot write the rooms' tokens to " + options_.tokens.string();
    }
    return figures_;
}

void LoadRun::FillNext() {
    int index = 0;
    {
        const std::lock_guard lock(mutex_);
        if (nextRoom_ >= options_.rooms) return;
        index = nextRoom_++;
    }
    LoadRoom& room = *rooms_[static_cast<std::size_t>(index)];
    const BotPlan plan{
        {asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(options_.port)},
        SourceOf(index),
        options_.stopAfterRolls,
        false,
        options_.thinkMs / 1000.0};
    BotEvents events;
    events.done = [this] { OnDone(); };
    events.seated = [this] { OnSeated(); };
    // The copy of events is taken before codeReady is set, so the joining bots report seated and
    // done but do not bring in bots of their own.
    events.codeReady = [&room, plan, events] {
        for (int seat = 1; seat < SEATS; ++seat)
            std::make_shared<BotClient>(room, seat, plan, events)->Start();
    };
    starters_[static_cast<std::size_t>(index)] = std::make_shared<BotClient>(room, 0, plan, events);
    starters_[static_cast<std::size_t>(index)]->Start();
}

void LoadRun::OnSeated() {
    bool all = false;
    {
        const std::lock_guard lock(mutex_);
        all = ++seatedRooms_ == options_.rooms;
    }
    // Called after the lock is released, since FillNext locks the same mutex, which is not
    // recursive.
    FillNext();
    if (all) StartMatches();
}

void LoadRun::StartMatches() {
    // The gate may block until the other workers are seated, so the readings and the clock come
    // after it and leave the wait out.
    if (options_.gate) options_.gate();
    if (options_.serverPid > 0) {
        figures_.serverPeakKb = ResidentKb(options_.serverPid);
        figures_.serverCpuSeconds = CpuSeconds(options_.serverPid);
    }
    started_ = LoadClock::now();
    for (const auto& starter : starters_)
        if (starter) starter->StartMatch();
}

void LoadRun::OnDone() {
    const std::lock_guard lock(mutex_);
    if (++doneBots_ == static_cast<int>(rooms_.size()) * SEATS) io_.stop();
}

}  // namespace ludo::loadtest
