#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/strand.hpp>
#include <array>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace ludo::loadtest {

using LoadClock = std::chrono::steady_clock;

inline constexpr int SEATS = 4;

// One room of the load: its four bots share a strand, so what they share needs no lock. Every
// request a bot sends is answered by one batch of events, which ends with a turn, a roll that
// awaits a move, or the match's end; the request's latency is the time until the last of the
// four has the batch's end.
class LoadRoom {
public:
    LoadRoom(boost::asio::io_context& io, int index)
        : strand(boost::asio::make_strand(io)), index(index) {}

    // A bot sends a request after the `batch`-th end it saw; it is answered by the next.
    void Requested(int batch) { requests[batch + 1] = {LoadClock::now(), 0}; }
    // A bot has seen the `batch`-th end.
    void BatchEnded(int batch) {
        const auto found = requests.find(batch);
        if (found == requests.end() || ++found->second.seen < SEATS) return;
        latencies.push_back(
            std::chrono::duration<float>(LoadClock::now() - found->second.sent).count());
        requests.erase(found);
    }

    boost::asio::strand<boost::asio::io_context::executor_type> strand;
    int index;
    std::string code;
    std::array<std::string, SEATS> tokens;
    int joined = 0;  // bots seated
    long long rolls = 0;
    int failures = 0;
    int done = 0;  // bots that saw the end, or stopped where they were told to
    bool over = false;
    std::vector<float> latencies;  // seconds

private:
    struct Request {
        LoadClock::time_point sent;
        int seen = 0;
    };
    std::map<int, Request> requests;
};

}  // namespace ludo::loadtest
