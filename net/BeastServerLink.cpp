/*
 * Carries text messages over one WebSocket at a time, with the caller's thread and the network
 * thread meeting only at a posted task or the locked inbox. Opening runs as a chain of handlers:
 * delay, name lookup, TCP connect, handshake, then a read that starts the next read. Each handler
 * holds its own Handle and compares it with current_ first, so one that outlives its connection
 * does nothing. A failure along the chain goes through Drop, which clears current_ and delivers
 * the reason as a Closed arrival.
 */
#include "net/BeastServerLink.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>

namespace ludo::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

namespace {

constexpr std::chrono::seconds CONNECT_TIMEOUT{10};
// Silent this long, the server is asked whether it is there (half of it), then given up.
constexpr std::chrono::seconds IDLE_TIMEOUT{30};
// Far above any message of the protocol.
constexpr std::size_t MOST_MESSAGE_BYTES = 64 * 1024;

// Negative and NaN both fail the comparison and become no delay; 1.5 stays a second and a half.
std::chrono::steady_clock::duration Delay(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds > 0.0 ? seconds : 0.0));
}

}  // namespace

struct BeastServerLink::Connection {
    explicit Connection(asio::io_context& io) : ws(io), delay(io) {}
    websocket::stream<beast::tcp_stream> ws;
    asio::steady_timer delay;
    beast::flat_buffer buffer;
    // The front text is the one being written and stays here until its write ends.
    std::deque<std::string> outbox;
    bool open = false;
};

// The thread is the last member declared, so it starts when all that its handlers use has been
// built. The work guard keeps run() from returning while nothing is pending.
BeastServerLink::BeastServerLink(ServerAddress address)
    : address_(std::move(address)),
      work_(asio::make_work_guard(io_)),
      resolver_(io_),
      thread_([this] { io_.run(); }) {}

// The connection's socket closes as its last handler goes with the stopped context.
BeastServerLink::~BeastServerLink() {
    // Stopping makes run() return without waiting for pending reads or timers, and the join waits
    // out a handler still running, which uses this object.
    work_.reset();
    io_.stop();
    thread_.join();
}

void BeastServerLink::Open(double delaySeconds) {
    asio::post(io_, [this, delaySeconds] {
        CloseCurrent();
        current_ = std::make_shared<Connection>(io_);
        const Handle connection = current_;
        connection->delay.expires_after(Delay(delaySeconds));
        connection->delay.async_wait([this, connection](const boost::system::error_code& error) {
            // A timer that has already expired can no longer be cancelled and arrives without an
            // error, so the Handle is compared too.
            if (!error && connection == current_) Connect(connection);
        });
    });
}

void BeastServerLink::Send(std::string text) {
    asio::post(io_, [this, text = std::move(text)]() mutable {
        // A text sent before the handshake is done, or after the connection ended, is dropped and
        // not kept for the next one.
        if (!current_ || !current_->open) return;
        current_->outbox.push_back(std::move(text));
        // A stream allows one write at a time. Size 1 means none was under way; with a second text
        // the size is 2, and the handler of the first write goes on to it.
        if (current_->outbox.size() == 1) Write(current_);
    });
}

void BeastServerLink::Close() {
    asio::post(io_, [this] { CloseCurrent(); });
}

void BeastServerLink::Take(std::vector<Arrival>& arrivals) {
    arrivals.clear();
    // An arrival that comes just after this look is taken by the next call.
    if (!delivered_.load(std::memory_order_acquire)) return;
    const std::lock_guard lock(mutex_);
    arrivals.swap(inbox_);
    // Cleared under the lock, so it cannot wipe out the flag of an arrival delivered after the
    // swap.
    delivered_.store(false, std::memory_order_release);
}

// True if something is in the inbox, false if the time ran out; the arrivals stay there for Take.
bool BeastServerLink::WaitForArrival(double seconds) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, Delay(seconds), [this] { return !inbox_.empty(); });
}

void BeastServerLink::Connect(const Handle& connection) {
    if (address_.secure)
        return Drop(connection, "this build reaches the server at a ws:// address only (its "
                                "link speaks no TLS)");
    resolver_.async_resolve(
        address_.host, address_.port,
        [this, connection](const beast::error_code& error,
                           const asio::ip::tcp::resolver::results_type& found) {
            // Asked before the error, since closing a connection cancels its lookup, and that
            // error is not to be reported.
            if (connection != current_) return;
            if (error)
                return Drop(connection, "cannot find " + address_.host + ": " + error.message());
            beast::tcp_stream& tcp = beast::get_lowest_layer(connection->ws);
            // One limit for the whole connect, however many addresses the lookup found.
            tcp.expires_after(CONNECT_TIMEOUT);
            tcp.async_connect(found, [this, connection](const beast::error_code& error,
                                                        const asio::ip::tcp::endpoint&) {
                if (connection != current_) return;
                if (error) return Drop(connection, "cannot connect: " + error.message());
                Handshake(connection);
            });
        });
}

void BeastServerLink::Handshake(const Handle& connection) {
    beast::tcp_stream& tcp = beast::get_lowest_layer(connection->ws);
    // Small messages go out at once instead of waiting to be joined with later ones.
    tcp.socket().set_option(asio::ip::tcp::no_delay(true));
    // From the handshake on the WebSocket keeps its own time.
    tcp.expires_never();
    websocket::stream_base::timeout timeouts =
        websocket::stream_base::timeout::suggested(beast::role_type::client);
    timeouts.handshake_timeout = CONNECT_TIMEOUT;
    timeouts.idle_timeout = IDLE_TIMEOUT;
    timeouts.keep_alive_pings = true;
    connection->ws.set_option(timeouts);
    connection->ws.read_message_max(MOST_MESSAGE_BYTES);
    connection->ws.async_handshake(
        address_.host + ":" + address_.port, address_.path,
        [this, connection](const beast::error_code& error) {
            if (connection != current_) return;
            if (error) return Drop(connection, "no WebSocket handshake: " + error.message());
            // Opened is delivered before the first read starts, so it comes ahead of every message
            // of this connection.
            connection->open = true;
            Deliver({Arrival::Kind::Opened, {}});
            Read(connection);
        });
}

void BeastServerLink::Read(const Handle& connection) {
    connection->ws.async_read(
        connection->buffer, [this, connection](const beast::error_code& error, std::size_t) {
            if (connection != current_) return;
            if (error == websocket::error::closed) {
                const websocket::close_reason& reason = connection->ws.reason();
                std::string why = "the server closed the connection";
                // A close frame may carry no code, and then the plain sentence stands. With code
                // 1001 and the reason "restart" it ends in " (1001: restart)".
                if (reason.code != websocket::close_code::none) {
                    why.append(" (").append(std::to_string(reason.code));
                    if (!reason.reason.empty())
                        why.append(": ").append(reason.reason.data(), reason.reason.size());
                    why.append(")");
                }
                return Drop(connection, why);
            }
            if (error) return Drop(connection, "the connection broke: " + error.message());
            Deliver({Arrival::Kind::Message, beast::buffers_to_string(connection->buffer.data())});
            // The reader appends to the buffer, so without this the next message would arrive with
            // this one in front of it.
            connection->buffer.consume(connection->buffer.size());
            Read(connection);
        });
}

void BeastServerLink::Write(const Handle& connection) {
    // The buffer only points at the string, which must stay in place until the handler runs;
    // adding to the back of a deque does not move it.
    connection->ws.async_write(asio::buffer(connection->outbox.front()),
                               [this, connection](const beast::error_code& error, std::size_t) {
                                   if (connection != current_) return;
                                   if (error)
                                       return Drop(connection,
                                                   "the connection broke: " + error.message());
                                   connection->outbox.pop_front();
                                   if (!connection->outbox.empty()) Write(connection);
                               });
}

void BeastServerLink::Drop(const Handle& connection, std::string why) {
    if (connection != current_) return;
    // Closing first makes the pending handlers stale, so nothing of this connection can follow its
    // Closed arrival.
    CloseCurrent();
    Deliver({Arrival::Kind::Closed, std::move(why)});
}

void BeastServerLink::CloseCurrent() {
    if (!current_) return;
    // The resolver is shared by successive connections, but only the current one can have a lookup
    // that still matters.
    resolver_.cancel();
    current_->delay.cancel();
    beast::error_code ignored;
    // Pending reads and writes now end with an error, and their Handles keep the Connection alive
    // until the last handler is gone.
    beast::get_lowest_layer(current_->ws).socket().close(ignored);
    current_.reset();
}

void BeastServerLink::Deliver(Arrival arrival) {
    {
        const std::lock_guard lock(mutex_);
        inbox_.push_back(std::move(arrival));
        delivered_.store(true, std::memory_order_release);
    }
    // Notified after the lock is let go, so a woken WaitForArrival does not run straight into it.
    arrived_.notify_all();
}

}  // namespace ludo::net
