/*
 * Accepts connections and keeps track of open rooms: by code in rooms_, by token hash in tokens_
 * and as a count per creator's address in roomsByAddress_, all three guarded by mutex_. Rooms
 * enter through Register when restored or through CreateRoom, and leave when their RoomHost calls
 * Retire. That call comes with the room's own lock held, so no method here calls into a host while
 * holding mutex_. The constructor already binds the port; Run starts accepting and blocks until a
 * signal stops it.
 */
#include "server/host/Server.h"

#include <boost/asio/signal_set.hpp>
#include <boost/asio/strand.hpp>
#include <chrono>
#include <thread>

#include "server/host/RoomHost.h"
#include "server/host/Session.h"
#include "server/room/Room.h"
#include "server/room/RoomCode.h"

namespace ludo::server {

namespace asio = boost::asio;
using protocol::ErrorCode;
using protocol::ProtocolError;

Server::Server(const ServerSetup& setup, const RoutesByPlayers& routes, platform::Log& log)
    : setup_(setup),
      routes_(routes),
      log_(log),
      store_(setup.dataDir),
      io_(setup.threads),
      acceptor_(io_) {
    // These overloads throw on failure, so an address that cannot be bound ends construction.
    acceptor_.open(setup_.listen.protocol());
    acceptor_.set_option(asio::socket_base::reuse_address(true));
    acceptor_.bind(setup_.listen);
    acceptor_.listen(asio::socket_base::max_listen_connections);
}

Server::~Server() = default;

int Server::RestoreRooms() {
    const auto started = std::chrono::steady_clock::now();
    int restored = 0;
    for (const RoomStore::StoredRoom& stored : store_.Rooms()) {
        auto room = Room::Restore(stored.text, routes_, RoomClock::now(), setup_.timing, log_);
        if (auto* reason = std::get_if<std::string>(&room)) {
            // A journal that cannot be restored costs only its own room: it is set aside and
            // logged, and the loop goes on.
            const auto fault = store_.SetAside(stored.file);
            log_.Write("room journal " + stored.file.string() + " cannot be taken up (" + *reason +
                       "); " + (fault ? *fault : "set aside as " + stored.file.string() + ".bad"));
            continue;
        }
        // A match whose last turn was written as it ended is finished by this first call.
        const std::shared_ptr<RoomHost> host = Register(std::move(std::get<0>(room)));
        // The hashes come back by value, so the room's lock is free again when Issued takes it.
        for (const std::string& token :
             host->With([](Room&r, RoomTime) { return r.TokenHashes(); })) {
            host->Issued(token);
            IndexToken(token, host->Code());
        }
        ++restored;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    log_.Write("restored " + std::to_string(restored) + " rooms in " + std::to_string(seconds) +
               " s");
    return restored;
}

std::shared_ptr<RoomHost> Server::Register(std::unique_ptr<Room> room) {
    auto host = std::make_shared<RoomHost>(io_, std::move(room), *this);
    // Must come before the first With on the host, since that call may retire the room and Retire
    // lowers the count raised here.
    const std::lock_guard lock(mutex_);
    rooms_[host->Code()] = host;
    ++roomsByAddress_[host->Address()];
    return host;
}

std::variant<std::shared_ptr<RoomHost>, ProtocolError> Server::CreateRoom(
    const std::string& address, const RoomSettings& settings) {
    std::string code;
    {
        const std::lock_guard lock(mutex_);
        if (roomsByAddress_[address] >= setup_.roomsPerAddress)
            return ProtocolError{ErrorCode::TooManyRooms,
                                 address + " has " + std::to_string(setup_.roomsPerAddress) +
                                     " open rooms, as many as one address may"};
        // Drawn and reserved under the same lock, so two callers cannot get the same code.
        // FindRoom returns null for a reserved code, just as for an unknown one.
        do code = DrawRoomCode();
        while (rooms_.contains(code));
        rooms_[code] = nullptr;  // reserved while the room is made
    }
    auto host = std::make_shared<RoomHost>(
        io_, std::make_unique<Room>(code, address, settings, routes_, setup_.timing, log_), *this);
    const std::lock_guard lock(mutex_);
    rooms_[code] = host;
    ++roomsByAddress_[address];
    return host;
}

std::shared_ptr<RoomHost> Server::FindRoom(const std::string& code) {
    const std::lock_guard lock(mutex_);
    const auto found = rooms_.find(code);
    return found == rooms_.end() ? nullptr : found->second;
}

std::shared_ptr<RoomHost> Server::RoomOfToken(const std::string& tokenHash) {
    const std::lock_guard lock(mutex_);
    const auto token = tokens_.find(tokenHash);
    if (token == tokens_.end()) return nullptr;
    const auto room = rooms_.find(token->second);
    return room == rooms_.end() ? nullptr : room->second;
}

void Server::IndexToken(const std::string& tokenHash, const std::string& code) {
    const std::lock_guard lock(mutex_);
    tokens_[tokenHash] = code;
}

void Server::Retire(const RoomHost& host, const std::vector<std::string>& tokens) {
    const std::lock_guard lock(mutex_);
    // The caller must hold a shared_ptr to the host: this drops the map's own, and host is still
    // read below.
    rooms_.erase(host.Code());
    for (const std::string& token : tokens) {
        const auto found = tokens_.find(token);
        if (found != tokens_.end() && found->second == host.Code()) tokens_.erase(found);
    }
    // An address's entry goes with its last room, so a count of 2 drops to 1 and stays, while 1
    // drops to 0 and is erased.
    if (--roomsByAddress_[host.Address()] <= 0) roomsByAddress_.erase(host.Address());
}

void Server::Accept() {
    // Each socket gets its own strand, so handlers run on that socket's executor never overlap,
    // though several threads may run io_.
    acceptor_.async_accept(asio::make_strand(io_), [this](const boost::system::error_code& error,
                                                          asio::ip::tcp::socket socket) {
        if (!error) {
            // Events are small and each is awaited: none may wait for the next to fill a packet.
            boost::system::error_code ignored;
            socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            std::make_shared<Session>(std::move(socket), *this)->Run();
        }
        // Accepts again after a failed accept too; once the signal handler has closed the
        // acceptor, the chain ends.
        if (acceptor_.is_open()) Accept();
    });
}

void Server::Run() {
    asio::signal_set signals(io_, SIGINT, SIGTERM);
    signals.async_wait([this](const boost::system::error_code&, int signal) {
        log_.Write(std::string("stopping on ") + (signal == SIGINT ? "SIGINT" : "SIGTERM"));
        acceptor_.close();
        io_.stop();
    });
    log_.Write("listening on " + Endpoint().address().to_string() + ":" +
               std::to_string(Endpoint().port()));
    Accept();
    std::vector<std::thread> threads;
    // The calling thread runs io_ as well, so with 4 threads only three are started here.
    for (int i = 1; i < setup_.threads; ++i) threads.emplace_back([this] { io_.run(); });
    io_.run();
    for (std::thread& thread : threads) thread.join();
}

}  // namespace ludo::server
