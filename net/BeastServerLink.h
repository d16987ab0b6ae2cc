#pragma once

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "net/ServerAddress.h"
#include "net/ServerLink.h"

namespace ludo::net {

// The link over Boost.Beast's WebSocket, on a thread of its own that does all its reading and
// writing; the game's thread only posts to it and takes what it delivered. A connection the
// game closed or replaced delivers nothing more.
class BeastServerLink final : public ServerLink {
public:
    explicit BeastServerLink(ServerAddress address);
    ~BeastServerLink() override;
    BeastServerLink(const BeastServerLink&) = delete;
    BeastServerLink& operator=(const BeastServerLink&) = delete;

    void Open(double delaySeconds) override;
    void Send(std::string text) override;
    void Close() override;
    void Take(std::vector<Arrival>& arrivals) override;
    bool WaitForArrival(double seconds) override;

private:
    struct Connection;
    using Handle = std::shared_ptr<Connection>;

    // On the link's own thread.
    void Connect(const Handle& connection);
    void Handshake(const Handle& connection);
    void Read(const Handle& connection);
    void Write(const Handle& connection);
    // The connection ends with `why`, said once and only while it is the current one.
    void Drop(const Handle& connection, std::string why);
    void CloseCurrent();
    void Deliver(Arrival arrival);

    ServerAddress address_;
    boost::asio::io_context io_;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
    boost::asio::ip::tcp::resolver resolver_;
    Handle current_;  // the link's thread only

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Arrival> inbox_;
    std::atomic<bool> delivered_{false};  // inbox_ holds something: a frame looks without locking
    std::thread thread_;
};

}  // namespace ludo::net
