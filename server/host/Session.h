#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "server/host/FloodGate.h"
#include "server/protocol/ClientMessage.h"
#include "server/protocol/Protocol.h"
#include "server/room/SeatLink.h"

namespace ludo::server {

class RoomHost;
class Server;

// One client's connection: its WebSocket, its own read loop (one message read, checked and
// handled before the next) and its own write queue, so a slow client holds up nobody else.
// Everything it does runs on its strand.
class Session final : public SeatLink, public std::enable_shared_from_this<Session> {
public:
    Session(boost::asio::ip::tcp::socket socket, Server& server);

    void Run();
    void Send(std::shared_ptr<const std::string> message) override;
    void Drop(std::shared_ptr<const std::string> last) override;
    bool HearsRematch() const override { return version_ >= protocol::REMATCH_VERSION; }

private:
    void OnAccept(const boost::beast::error_code& error);
    void Read();
    void OnRead(const boost::beast::error_code& error);
    void Handle(std::string_view text);
    void HandleHello(const protocol::Hello& hello);
    void HandleCreate(const protocol::Create& create);
    void HandleJoin(const protocol::Join& join);
    void TakeSeatIn(const std::shared_ptr<RoomHost>& host);
    // Play again, or not, after the match of this connection's room.
    void HandleRematch(const protocol::Rematch& rematch);
    // Start, roll or move: whether the room took it.
    bool HandleInRoom(const protocol::ClientMessage& message);
    bool Seated() const;
    void Refuse(const protocol::ProtocolError& error);
    // Lets the seat go: the connection is closing.
    void Leave();
    void Enqueue(std::shared_ptr<const std::string> message, bool thenClose);
    void Write();
    void Note(std::string_view event);

    boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
    boost::beast::flat_buffer buffer_;
    std::deque<std::shared_ptr<const std::string>> queue_;
    Server& server_;
    std::string peer_;     // address:port, for the log
    std::string address_;  // the address alone, which rooms are counted by
    FloodGate flood_;
    bool helloed_ = false;
    int version_ = 0;  // of the hello
    bool closing_ = false;
    bool closeAfterWrites_ = false;
    std::string name_;
    std::string tokenHash_;
    std::shared_ptr<RoomHost> room_;
    int seat_ = -1;
};

}  // namespace ludo::server
