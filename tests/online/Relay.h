#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace ludo::testsupport {

// A TCP relay on 127.0.0.1 between the game and the server, which a test cuts: every
// connection through it closed on both sides at once, as a network that drops them. It takes
// new connections all the while, so a game that comes back reaches the server again (or the
// server started again on another port, once the relay is pointed at it).
class Relay {
public:
    explicit Relay(int serverPort) : serverPort_(serverPort) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback(0);
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 16) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    ~Relay() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        CloseAll();
        ::close(listener_);
    }
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    int Port() const { return port_; }
    // Closes every connection through the relay now.
    void Cut() {
        const std::lock_guard lock(mutex_);
        CloseAll();
    }
    // New connections go to the server on `serverPort` from now on.
    void PointAt(int serverPort) {
        const std::lock_guard lock(mutex_);
        serverPort_ = serverPort;
    }
    int Connections() {
        const std::lock_guard lock(mutex_);
        return accepted_;
    }

private:
    static sockaddr_in Loopback(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    void CloseAll() {
        for (const auto& [game, server] : pairs_) {
            ::shutdown(game, SHUT_RDWR);
            ::shutdown(server, SHUT_RDWR);
            ::close(game);
            ::close(server);
        }
        pairs_.clear();
    }

    void Run() {
        while (!stop_) {
            std::vector<pollfd> watched{{listener_, POLLIN, 0}};
            {
                const std::lock_guard lock(mutex_);
                for (const auto& [game, server] : pairs_) {
                    watched.push_back({game, POLLIN, 0});
                    watched.push_back({server, POLLIN, 0});
                }
            }
            if (::poll(watched.data(), watched.size(), 20) <= 0) continue;
            const std::lock_guard lock(mutex_);
            if (watched[0].revents & POLLIN) Accept();
            for (std::size_t i = 1; i < watched.size(); ++i)
                if (watched[i].revents != 0) Forward(watched[i].fd);
        }
    }

    void Accept() {
        const int game = ::accept(listener_, nullptr, nullptr);
        if (game < 0) return;
        const int server = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = Loopback(serverPort_);
        if (::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(game);
            ::close(server);
            return;
        }
        pairs_.emplace_back(game, server);
        ++accepted_;
    }

    // Bytes from `from` to its other end; an end that closed closes the pair.
    void Forward(int from) {
        for (std::size_t k = 0; k < pairs_.size(); ++k) {
            const auto [game, server] = pairs_[k];
            if (from != game && from != server) continue;
            const int to = from == game ? server : game;
            char buffer[16384];
            const ssize_t got = ::recv(from, buffer, sizeof buffer, 0);
            bool open = got > 0;
            for (ssize_t sent = 0; open && sent < got;) {
                const ssize_t wrote =
                    ::send(to, buffer + sent, static_cast<std::size_t>(got - sent), MSG_NOSIGNAL);
                open = wrote > 0;
                sent += wrote > 0 ? wrote : 0;
            }
            if (open) return;
            ::close(game);
            ::close(server);
            pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(k));
            return;
        }
    }

    int serverPort_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::pair<int, int>> pairs_;
    int accepted_ = 0;
    std::thread thread_;
};

}  // namespace ludo::testsupport
