#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/services/Log.h"
#include "server/protocol/ErrorCode.h"
#include "server/room/RoomSettings.h"
#include "server/room/RoomStore.h"

namespace ludo::server {

class RoomHost;

struct ServerSetup {
    boost::asio::ip::tcp::endpoint listen;
    std::filesystem::path dataDir;
    int threads = 1;
    RoomTiming timing;
    int roomsPerAddress = 8;
};

// The match server: the listener and its io threads, and the rooms by code with the index of
// their seats' tokens. Rooms never touch each other; the index is the one thing they share,
// under a lock of its own that is never held while a room's is taken.
class Server {
public:
    Server(const ServerSetup& setup, const RoutesByPlayers& routes, platform::Log& log);
    ~Server();

    // Takes up every room of the data folder; a file that cannot be taken up is set aside
    // with one line in the log. The rooms taken up.
    int RestoreRooms();
    // Listens and serves on the io threads until SIGINT or SIGTERM.
    void Run();
    boost::asio::ip::tcp::endpoint Endpoint() const { return acceptor_.local_endpoint(); }

    // For the sessions.
    std::variant<std::shared_ptr<RoomHost>, protocol::ProtocolError> CreateRoom(
        const std::string& address, const RoomSettings& settings);
    std::shared_ptr<RoomHost> FindRoom(const std::string& code);
    std::shared_ptr<RoomHost> RoomOfToken(const std::string& tokenHash);
    void IndexToken(const std::string& tokenHash, const std::string& code);
    // For the rooms' hosts: a room over or abandoned gives up its code, tokens and count.
    void Retire(const RoomHost& host, const std::vector<std::string>& tokens);

    const RoomStore& Store() const { return store_; }
    platform::Log& Log() { return log_; }

private:
    void Accept();
    std::shared_ptr<RoomHost> Register(std::unique_ptr<class Room> room);

    ServerSetup setup_;
    const RoutesByPlayers& routes_;
    platform::Log& log_;
    RoomStore store_;
    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;

    std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<RoomHost>> rooms_;
    std::unordered_map<std::string, std::string> tokens_;  // token hash to room code
    std::unordered_map<std::string, int> roomsByAddress_;
};

}  // namespace ludo::server
